// The benchmark's files: a fresh folder of its own for one run, and whole-file reads and
// writes of the probe's records and the arriving files.
#pragma once
#include <string>

// A folder in the temp folder, made fresh for one run and removed with all it holds at the end.
class BenchRoot {
public:
    BenchRoot();
    ~BenchRoot();
    BenchRoot(const BenchRoot&) = delete;
    BenchRoot& operator=(const BenchRoot&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The whole content of `path`; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// Replaces `path` with `content`; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& content);
// True when a file or folder of this name is there.
bool PathExists(const std::string& path);
