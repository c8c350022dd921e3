/*
 * Starts a program with CreateProcessA and keeps only its process handle and id. It ends the
 * program by waiting for it, or by force when the wait runs out. PollUntil repeats a check, with a
 * fixed pause between tries, until the check holds or the time is up.
 */
#include "bench/bench_program.h"

namespace {

constexpr DWORD kForcedEndMs = 5000;

}  // namespace

bool BenchProgram::Start(const std::string& commandLine, const std::string& folder)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return false;
    // The thread handle is never used, so it is closed at once.
    CloseHandle(info.hThread);
    process_.Reset(info.hProcess);
    id_ = info.dwProcessId;
    return true;
}

void BenchProgram::End(DWORD graceMs)
{
    if (!process_.IsValid()) return;
    if (WaitForSingleObject(process_.Get(), graceMs) != WAIT_OBJECT_0) {
        TerminateProcess(process_.Get(), 1);
        // The forced end is waited for only up to kForcedEndMs. The handle is released either way.
        WaitForSingleObject(process_.Get(), kForcedEndMs);
    }
    process_.Reset();
}

bool BenchProgram::Ended() const { return WaitForSingleObject(process_.Get(), 0) == WAIT_OBJECT_0; }

bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs, DWORD pollMs)
{
    const ULONGLONG start = GetTickCount64();
    // `done` is asked before the first pause, so a check that already holds costs no sleep.
    while (!done()) {
        if (GetTickCount64() - start >= timeoutMs) return false;
        Sleep(pollMs);
    }
    return true;
}
