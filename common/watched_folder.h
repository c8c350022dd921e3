// Names of the subfolders and files that the system keeps inside a watched folder. Each writes
// into a 260-byte buffer and returns false when the path does not fit.
#pragma once

bool PrintedFolderPath(const char* folderPath, char* buffer);     // <folder>\印刷済み
bool ErrorFolderPath(const char* folderPath, char* buffer);       // <folder>\Error
bool ManagementFolderPath(const char* folderPath, char* buffer);  // <folder>\管理
bool ComputerNameFilePath(const char* folderPath, char* buffer);  // <folder>\管理\ComputerName.ini
