// A fresh folder in the Wine prefix's temp folder for one test, removed with its contents.
#pragma once
#include <string>

class TempFolder {
public:
    explicit TempFolder(const char* prefix = "ovt");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// Writes `content` to `path`, replacing it. False on failure.
bool WriteFileBytes(const std::string& path, const std::string& content);
// Whole content of `path`, or empty with `ok` false.
std::string ReadFileBytes(const std::string& path, bool* ok = nullptr);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Removes a folder and everything below it.
void RemoveTree(const std::string& path);
