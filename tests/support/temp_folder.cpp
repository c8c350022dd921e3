/*
 * TempFolder names a folder in the temp path after the process and a counter, clears anything left
 * under that name, and creates it. Its destructor removes the tree again. The free functions are
 * the file helpers that tests use on such folders.
 */
#include "tests/support/temp_folder.h"

#include <windows.h>

#include <fstream>
#include <sstream>

TempFolder::TempFolder(const char* prefix)
{
    // This is shared by every instance in the process and is incremented atomically, so folders
    // made at once by different threads get different names.
    static LONG counter = 0;
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    char name[MAX_PATH];
    // For example, base "C:\temp\", prefix "ovt", process 1234 and counter 1 give
    // "C:\temp\ovt1234_1". There is no separator between the prefix and the process id.
    wsprintfA(name, "%s%s%lu_%ld", base, prefix, GetCurrentProcessId(),
              InterlockedIncrement(&counter));
    path_ = name;
    // A folder under the same name may still exist from an earlier process that had the same id,
    // so it is emptied before use.
    RemoveTree(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() { RemoveTree(path_); }

bool WriteFileBytes(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

std::string ReadFileBytes(const std::string& path, bool* ok)
{
    std::ifstream in(path, std::ios::binary);
    // `ok` reports only whether the file opened. A file that opens but is empty also gives an
    // empty result.
    if (ok) *ok = static_cast<bool>(in);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool FileExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void RemoveTree(const std::string& path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // These entries are skipped, or the recursion would walk back into this folder and its
            // parent.
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            // Read-only files and folders are cleared first, or DeleteFileA and RemoveDirectoryA
            // would refuse them.
            SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(search, &found));
        // The search handle is closed before this folder is removed, because the open search would
        // keep the removal from succeeding.
        FindClose(search);
    }
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryA(path.c_str());
}
