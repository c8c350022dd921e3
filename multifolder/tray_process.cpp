/*
 * Opens the process for limited query, requires it to be still running, then compares its image
 * file name with the tray program's, letters lowered; any failed step answers false.
 */
#include "multifolder/tray_process.h"

#include "common/program_names.h"
#include "common/scoped_handles.h"
#include "common/sjis_text.h"

bool IsTrayMonitorProcess(DWORD id)
{
    ScopedHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    if (!process.IsValid()) return false;
    DWORD exitCode = 0;
    if (!::GetExitCodeProcess(process.Get(), &exitCode) || exitCode != STILL_ACTIVE) return false;
    char image[MAX_PATH] = "";
    DWORD size = sizeof image;
    if (!::QueryFullProcessImageNameA(process.Get(), 0, image, &size)) return false;
    return LowerAsciiLetters(FileNamePart(image)) == LowerAsciiLetters(kTrayProgramFile);
}
