// Files dropped on a settings window, and where each goes in a watched folder.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "common/sjis_text.h"

// The full path of every file of the drop, in the drop's order.
std::vector<std::string> DroppedFilePaths(HDROP drop);

// A dropped file and its place in the watched folder: "<folder>\<base name><extension>".
struct DropTarget {
    PathParts source;  // split at whole Shift-JIS characters
    std::string folder;
    std::string path;
};
DropTarget MakeDropTarget(const std::string& folder, const std::string& sourcePath);

// The ANSI file functions take at most 259 bytes; a longer target is refused, never cut.
bool DropTargetFits(const DropTarget& target);

// Copies the dropped file to its target, replacing a file of that name. With no folder the
// target would be "\<name>", the root of the current drive: the copy fails instead, as for a
// folder that does not exist (ERROR_PATH_NOT_FOUND).
bool CopyToDropTarget(const std::string& sourcePath, const DropTarget& target);

// The text of the box that refuses a target path over the limit.
std::string DropPathTooLongText(const DropTarget& target);
