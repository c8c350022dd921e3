/*
 * Turns a shell drop into paths, and each path into a target in the watched folder made of the
 * folder, the source's base name and its extension; a copy replaces any file of that name.
 */
#include "shared_dialogs/dropped_files.h"

#include "common/settings_schema.h"

std::vector<std::string> DroppedFilePaths(HDROP drop)
{
    std::vector<std::string> paths;
    // Index 0xFFFFFFFF asks for the number of files instead of a name.
    UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        UINT length = ::DragQueryFileA(drop, i, nullptr, 0);
        // The length excludes the terminator, so one extra byte holds it, and resize trims back to
        // the length actually copied.
        std::string path(length + 1, '\0');
        path.resize(::DragQueryFileA(drop, i, &path[0], length + 1));
        paths.push_back(path);
    }
    return paths;
}

DropTarget MakeDropTarget(const std::string& folder, const std::string& sourcePath)
{
    DropTarget target;
    target.source = SplitPath(sourcePath.c_str());
    target.folder = folder;
    target.path = folder + "\\" + target.source.baseName + target.source.extension;
    return target;
}

bool DropTargetFits(const DropTarget& target) { return target.path.size() < schema::kPathSize; }

bool CopyToDropTarget(const std::string& sourcePath, const DropTarget& target)
{
    if (target.folder.empty()) {
        ::SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    return ::CopyFileA(sourcePath.c_str(), target.path.c_str(), FALSE) != FALSE;
}

std::string DropPathTooLongText(const DropTarget& target)
{
    return "ファイル名: " + target.source.baseName + target.source.extension +
           " は監視フォルダーにコピーするとパスが 259 バイトを超えるため印刷できません。\n\n"
           "ファイル名を短くするか、監視フォルダーのパスを短くしてください。";
}
