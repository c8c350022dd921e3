/*
 * Builds paths inside a watched folder by joining the folder, a backslash and a fixed name within
 * 260 bytes; ComputerNameFilePath joins twice, going through the management folder.
 */
#include "common/watched_folder.h"

#include "common/bounded_text.h"
#include "common/settings_schema.h"

static bool JoinPath(const char* folder, const char* name, char* buffer)
{
    // The chain stops at the first copy or append that returns false, and then gives false.
    return CopyText(buffer, schema::kPathSize, folder) &&
           AppendText(buffer, schema::kPathSize, "\\") &&
           AppendText(buffer, schema::kPathSize, name);
}

bool PrintedFolderPath(const char* folderPath, char* buffer)
{
    return JoinPath(folderPath, schema::kPrintedFolderName, buffer);
}

bool ErrorFolderPath(const char* folderPath, char* buffer)
{
    return JoinPath(folderPath, schema::kErrorFolderName, buffer);
}

bool ManagementFolderPath(const char* folderPath, char* buffer)
{
    return JoinPath(folderPath, schema::kManagementFolderName, buffer);
}

bool ComputerNameFilePath(const char* folderPath, char* buffer)
{
    char management[schema::kPathSize];
    // The management path is built in a local buffer first, so a path that is already too long
    // fails before the file name is added.
    return ManagementFolderPath(folderPath, management) &&
           JoinPath(management, schema::kComputerNameFileName, buffer);
}
