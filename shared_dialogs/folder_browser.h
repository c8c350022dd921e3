// The shell's folder browser for choosing a watched folder.
#pragma once
#include <windows.h>

constexpr char kWatchedFolderBrowserTitle[] = "監視フォルダーを選択します。";

// Shows the browser over `owner` (file-system folders only) and writes the chosen folder into
// `path260`. False when cancelled or when the item has no file-system path.
bool BrowseForWatchedFolder(HWND owner, char* path260);
