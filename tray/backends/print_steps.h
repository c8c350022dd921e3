// Steps that several print back-ends share: the settings file, the notes about one file, and
// the configured wait before a print.
#pragma once
#include <string>

#include "common/page_range.h"

// "<settings folder>\<fileName>" for the tray monitor; empty when it does not fit.
std::string TraySettingsFolderFile(const char* fileName);

// The settings file Ovelin.ini.
std::string TraySettingsFile();

// A note about one file: its full path stands in the folder field with no file name; code -1
// makes an information line. Returns what WriteLog returns.
int WriteFileNote(const char* path, const char* printer, const char* message,
                  long long size, int code);

// The "Wait" key of a back-end's section, 0 to 600 seconds: above 600 or negative shows the range
// warning and waits not at all; 1 to 600 notes "印刷まで %d 秒間待機 ・・・" and sleeps.
void WaitBeforePrint(const char* section, const char* key, const char* path,
                     const char* printer);

// "実行中です。": the program was running already.
void ShowAlreadyRunningBox();

// The full path of the folder's device-mode file when that file exists, else empty.
std::string ExistingDevModePath(int folderNumber);

// The folder's pages for the built-in tool ("PrintOptPageNumber", 127 bytes kept).
PageRange FolderPageRange(int folderNumber);
