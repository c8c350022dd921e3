// A program that the benchmark starts, measures and ends, and the polled wait that the
// measures use to see what a program has done.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "common/scoped_handles.h"

class BenchProgram {
public:
    BenchProgram() = default;
    ~BenchProgram() { End(0); }
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    // CreateProcessA with the whole command line, run in `folder` (the benchmark's own folder
    // when empty).
    bool Start(const std::string& commandLine, const std::string& folder);
    // Gives the program `graceMs` to end by itself, then ends it by force.
    void End(DWORD graceMs);
    bool Ended() const;

    HANDLE Process() const { return process_.Get(); }
    DWORD Id() const { return id_; }

private:
    ScopedHandle process_;
    DWORD id_ = 0;
};

// Asks `done` every `pollMs` until it holds (true) or `timeoutMs` has passed (false).
bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs, DWORD pollMs = 50);
