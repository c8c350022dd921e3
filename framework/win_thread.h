// Worker threads: a procedure and its parameter run on a thread of their own; the returned
// object owns the thread's handle (closing it does not stop the thread).
#pragma once
#include <windows.h>

#include <memory>

#include "common/scoped_handles.h"

using AFX_THREADPROC = UINT (*)(LPVOID parameter);

class CWinThread {
public:
    CWinThread(HANDLE thread, DWORD threadId) : m_hThread(thread), m_nThreadID(threadId) {}

    ScopedHandle m_hThread;
    DWORD m_nThreadID;
};

// Starts `procedure(parameter)` at `priority`; with CREATE_SUSPENDED in `createFlags` the
// thread waits for ResumeThread. The procedure's result is the thread's exit code. Null when
// the thread could not be started.
std::unique_ptr<CWinThread> AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter,
                                           int priority = THREAD_PRIORITY_NORMAL,
                                           UINT stackSize = 0, DWORD createFlags = 0,
                                           LPSECURITY_ATTRIBUTES security = nullptr);
