/*
 * Restarts the tray program in a fixed order. The kill command runs first, and if it fails nothing
 * else happens. Then the process-id record is reset to "0", the caller writes the folders, a fixed
 * wait passes, and the tray program is started again minimised.
 */
#include "shared_dialogs/tray_restart.h"

#include "common/child_process.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "framework/ui_helpers.h"

namespace {

constexpr char kKillFailedText[] = "Ovelin.exe を終了できません。";
constexpr char kStartFailedText[] = "Ovelin.exe を実行できません。";

bool StartMinimised(const std::string& commandLine)
{
    // The program is started without waiting for it to end; only whether it started is returned.
    return RunProgram(commandLine, SW_SHOWMINIMIZED, false).started;
}

}  // namespace

bool RestartTrayProgram(const settings::SettingsFile& file, const std::string& killCommand,
                        const std::function<void()>& writeFolders, DWORD waitMs)
{
    if (!killCommand.empty()) {
        if (!StartMinimised(killCommand)) {
            ShowBox(kKillFailedText, kTrayCaption, MB_OK);
            return false;
        }
        file.WriteText(schema::proc::kSection, schema::proc::kId, "0");
    }
    writeFolders();
    {
        // The block scope removes the wait cursor before the tray program is started.
        CWaitCursor busy;  // the user-interface thread sleeps
        SleepFor(waitMs);
    }
    if (!StartMinimised(kTrayProgramFile)) {
        ShowBox(kStartFailedText, kTrayCaption, MB_OK);
        return false;
    }
    return true;
}
