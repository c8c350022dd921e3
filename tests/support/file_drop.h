// A real drop handle (HDROP) as the shell hands it to a window with WM_DROPFILES: a DROPFILES
// header and the paths, each ended by a zero, the list ended by one more.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// Owned by the caller until it is handed to a window, which frees it with DragFinish.
HDROP MakeFileDrop(const std::vector<std::string>& paths);
