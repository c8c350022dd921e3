// CPU time and memory of another process. Wine 8 answers GetProcessTimes for another process
// without the time of its running threads (a thread that spins for a second adds nothing), but
// GetThreadTimes reads each thread's true time; so the CPU figure is the sum over the
// process's threads, with GetProcessTimes beside it for comparison.
#pragma once
#include <windows.h>

#include <map>

// CPU time (kernel plus user, in 100-ns units) of every thread of a process at one moment.
struct CpuSample {
    std::map<DWORD, ULONGLONG> threads;
    ULONGLONG processTimes = 0;  // what GetProcessTimes says
    ULONGLONG Total() const;
};

CpuSample SampleCpu(HANDLE process, DWORD processId);

// CPU used between two samples: a thread that is new in `after` counts whole; `vanished` gets
// the number of threads of `before` that have ended since (their last part is not counted).
ULONGLONG CpuBetween(const CpuSample& before, const CpuSample& after, int* vanished);

// Waits until the process has used no CPU for `quietMs`; the milliseconds waited, or a
// negative value when it was still busy after `timeoutMs`.
double WaitUntilIdle(HANDLE process, DWORD processId, DWORD quietMs, DWORD timeoutMs);

struct MemoryFigures {
    SIZE_T peakWorkingSet = 0;
    SIZE_T peakPrivate = 0;
};

// GetProcessMemoryInfo's peaks; false when it fails.
bool ReadMemory(HANDLE process, MemoryFigures* figures);
