// One watched folder's settings, read from the settings file when its watch thread starts and
// again before every file.
#pragma once
#include "common/settings_schema.h"

struct FolderSettings {
    char folderPath[schema::kPathSize] = "";
    char printer[schema::kPathSize] = "";
    char pdfProgram[schema::kPathSize] = "";
    char printSettings[schema::kPathSize] = "";
    int optionsDisabled = 0;
    char imageProgram[schema::kPathSize] = "";
};

// Fills the buffers (260 bytes each) for `folderNumber`; makes the subfolders and records this
// computer in ComputerName.ini. Returns 1 when the folder is ready (or offline), 0 when it is
// not to be watched.
int LoadFolderSettings(int folderNumber, char* folderPath, char* printer, char* pdfProgram,
                       char* printSettings, int* optionsDisabled, char* imageProgram);
