#include "tray/engine/printed_memory.h"

#include <map>
#include <mutex>
#include <string>

#include "common/settings_schema.h"

namespace {

struct PrintedFile {
    FileIdentity identity;
    bool defaultToRestore;
};

// One memory per folder number. Each folder number has a single watch thread; the lock only
// guards against tests and the rare overlap of a thread's end with another's start.
std::mutex g_lock;
std::map<std::string, PrintedFile> g_printed[schema::kWatchedFolderCount];

bool ValidFolder(int folderNumber)
{
    return folderNumber >= 0 && folderNumber < schema::kWatchedFolderCount;
}

bool SameIdentity(const FileIdentity& a, const FileIdentity& b)
{
    return a.exists && b.exists && a.size == b.size &&
           CompareFileTime(&a.lastWrite, &b.lastWrite) == 0;
}

// Drops entries whose files have gone, so the memory does not grow with files that the user
// removed by hand.
void DropVanished(std::map<std::string, PrintedFile>& printed)
{
    for (auto it = printed.begin(); it != printed.end();) {
        if (GetFileAttributesA(it->first.c_str()) == INVALID_FILE_ATTRIBUTES)
            it = printed.erase(it);
        else
            ++it;
    }
}

}  // namespace

FileIdentity IdentifyFile(const char* path)
{
    FileIdentity identity;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return identity;
    identity.exists = true;
    identity.size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    identity.lastWrite = data.ftLastWriteTime;
    return identity;
}

bool IsPrintedAndUnchanged(int folderNumber, const char* path, const FileIdentity& identity,
                           bool* defaultToRestore)
{
    if (!ValidFolder(folderNumber)) return false;
    std::lock_guard<std::mutex> lock(g_lock);
    auto found = g_printed[folderNumber].find(path);
    if (found == g_printed[folderNumber].end() || !SameIdentity(found->second.identity, identity))
        return false;
    *defaultToRestore = found->second.defaultToRestore;
    return true;
}

void RememberPrintedFile(int folderNumber, const char* path, const FileIdentity& identity,
                         bool defaultToRestore)
{
    if (!ValidFolder(folderNumber) || !identity.exists) return;
    std::lock_guard<std::mutex> lock(g_lock);
    DropVanished(g_printed[folderNumber]);
    g_printed[folderNumber][path] = {identity, defaultToRestore};
}

void ForgetPrintedFile(int folderNumber, const char* path)
{
    if (!ValidFolder(folderNumber)) return;
    std::lock_guard<std::mutex> lock(g_lock);
    g_printed[folderNumber].erase(path);
}

void ForgetAllPrintedFiles()
{
    std::lock_guard<std::mutex> lock(g_lock);
    for (auto& printed : g_printed) printed.clear();
}
