/*
 * Reads another process's CPU time by walking a toolhelp thread snapshot and asking GetThreadTimes
 * for each thread it owns, and reads its memory peaks. SampleCpu builds a per-thread map, which
 * CpuBetween compares across two samples and WaitUntilIdle polls by its total; the GetProcessTimes
 * figure is stored beside the map only for comparison.
 */
#include "bench/process_usage.h"

#include <psapi.h>
#include <tlhelp32.h>

#include "common/scoped_handles.h"

namespace {

// Interval between samples in WaitUntilIdle, so quiet periods and the timeout are only noticed in
// steps of a quarter second.
constexpr DWORD kIdlePollMs = 250;

// A FILETIME as one 64-bit count of 100-ns units.
ULONGLONG Units(const FILETIME& time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return value.QuadPart;
}

// A thread that has ended or cannot be opened yields false, so SampleCpu leaves it out of the map
// instead of storing zero.
bool ThreadCpu(DWORD threadId, ULONGLONG* units)
{
    ScopedHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId));
    FILETIME created, ended, kernel, user;
    if (!thread.IsValid() || !GetThreadTimes(thread.Get(), &created, &ended, &kernel, &user))
        return false;
    *units = Units(kernel) + Units(user);
    return true;
}

}  // namespace

ULONGLONG CpuSample::Total() const
{
    ULONGLONG total = 0;
    for (const auto& thread : threads) total += thread.second;
    return total;
}

CpuSample SampleCpu(HANDLE process, DWORD processId)
{
    CpuSample sample;
    ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    // The snapshot holds the threads of every process, so each entry is filtered by owner; a
    // failed snapshot leaves the map empty.
    for (BOOL more = snapshot.IsValid() && Thread32First(snapshot.Get(), &entry); more;
         more = Thread32Next(snapshot.Get(), &entry)) {
        ULONGLONG units = 0;
        if (entry.th32OwnerProcessID == processId && ThreadCpu(entry.th32ThreadID, &units))
            sample.threads[entry.th32ThreadID] = units;
    }
    FILETIME created, ended, kernel, user;
    if (GetProcessTimes(process, &created, &ended, &kernel, &user))
        sample.processTimes = Units(kernel) + Units(user);
    return sample;
}

ULONGLONG CpuBetween(const CpuSample& before, const CpuSample& after, int* vanished)
{
    ULONGLONG used = 0;
    for (const auto& thread : after.threads) {
        auto earlier = before.threads.find(thread.first);
        used += thread.second - (earlier == before.threads.end() ? 0 : earlier->second);
    }
    *vanished = 0;
    for (const auto& thread : before.threads)
        if (after.threads.count(thread.first) == 0) ++*vanished;
    return used;
}

double WaitUntilIdle(HANDLE process, DWORD processId, DWORD quietMs, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    DWORD quietSince = start;
    ULONGLONG last = SampleCpu(process, processId).Total();
    for (;;) {
        Sleep(kIdlePollMs);
        const DWORD now = GetTickCount();
        const ULONGLONG total = SampleCpu(process, processId).Total();
        if (total != last) {
            last = total;
            quietSince = now;
        } else if (now - quietSince >= quietMs) {
            // Returns the moment the CPU total last changed, not the moment of return: with
            // quietMs 1000 and a last change at 500 ms, it returns 500 at about 1500 ms.
            return static_cast<double>(quietSince - start);
        }
        // The timeout is tested after the quiet test, so a sample that completes the quiet period
        // still counts as idle; unsigned DWORD subtraction keeps working across a GetTickCount
        // wrap.
        if (now - start >= timeoutMs) return -1;
    }
}

bool ReadMemory(HANDLE process, MemoryFigures* figures)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return false;
    figures->peakWorkingSet = counters.PeakWorkingSetSize;
    // PeakPagefileUsage is the peak private commit, stored here as peakPrivate.
    figures->peakPrivate = counters.PeakPagefileUsage;
    return true;
}
