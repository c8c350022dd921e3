/*
 * Starts a thread on a plain procedure through the C runtime's _beginthreadex: the procedure and
 * its parameter travel on the heap to RunThread, which frees them and calls the procedure.
 * AfxBeginThread wraps the handle and id in a CWinThread.
 */
#include "framework/win_thread.h"

#include <process.h>

namespace {

struct ThreadStart {
    AFX_THREADPROC procedure;
    LPVOID parameter;
};

unsigned __stdcall RunThread(void* argument)
{
    // Copied before the delete, so the block is freed even when the procedure never returns.
    ThreadStart start = *static_cast<ThreadStart*>(argument);
    delete static_cast<ThreadStart*>(argument);
    return start.procedure(start.parameter);
}

}  // namespace

std::unique_ptr<CWinThread> AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter,
                                           int priority, UINT stackSize, DWORD createFlags,
                                           LPSECURITY_ATTRIBUTES security)
{
    auto* start = new ThreadStart{procedure, parameter};
    unsigned threadId = 0;
    // Suspended first, so the priority is in place before the procedure runs.
    auto thread = reinterpret_cast<HANDLE>(
        _beginthreadex(security, stackSize, RunThread, start, CREATE_SUSPENDED, &threadId));
    if (thread == nullptr) {
        delete start;
        return nullptr;
    }
    auto result = std::make_unique<CWinThread>(thread, threadId);
    ::SetThreadPriority(thread, priority);
    // A caller asking for CREATE_SUSPENDED gets the thread still suspended.
    if ((createFlags & CREATE_SUSPENDED) == 0) ::ResumeThread(thread);
    return result;
}
