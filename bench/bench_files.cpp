#include "bench/bench_files.h"

#include <windows.h>
#include <shellapi.h>

#include <fstream>
#include <iterator>

namespace {

// The shell removes the folder with everything below it; the 10,000 entries of the scan
// folder included.
void RemoveFolder(const std::string& path)
{
    const std::string list = path + '\0';  // the shell's list form ends in two zero bytes
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_NO_UI;
    SHFileOperationA(&operation);
}

}  // namespace

BenchRoot::BenchRoot()
{
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    path_ = std::string(temp) + "ovelin_bench" + std::to_string(GetCurrentProcessId());
    RemoveFolder(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
}

BenchRoot::~BenchRoot() { RemoveFolder(path_); }

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteWholeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

bool PathExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
