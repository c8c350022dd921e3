/*
 * Both waits run the same loop: they dispatch every queued message of the calling thread, check
 * the goal, and then sleep in MsgWaitForMultipleObjects with QS_ALLINPUT, so new input also wakes
 * them. The deadline is counted from one GetTickCount start, so handling messages never lengthens
 * the timeout.
 */
#include "tests/support/message_wait.h"

namespace {

// This caps each sleep, so a `done` that changes without any message arriving is still checked at
// least this often.
constexpr DWORD kPollMs = 50;

void HandleMessages()
{
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

// Milliseconds left of `timeoutMs` since `start`; 0 once it has passed.
DWORD Remaining(DWORD start, DWORD timeoutMs)
{
    // Unsigned subtraction gives the right elapsed time even when the tick counter wraps.
    const DWORD elapsed = ::GetTickCount() - start;
    return elapsed >= timeoutMs ? 0 : timeoutMs - elapsed;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        HandleMessages();
        if (done()) return true;
        const DWORD left = Remaining(start, timeoutMs);
        // The sleep is at most what is left, so the loop ends close to the deadline.
        if (left == 0) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, left < kPollMs ? left : kPollMs,
                                    QS_ALLINPUT);
    }
}

bool WaitForHandle(HANDLE handle, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        HandleMessages();
        const DWORD result = ::MsgWaitForMultipleObjects(1, &handle, FALSE,
                                                         Remaining(start, timeoutMs), QS_ALLINPUT);
        if (result == WAIT_OBJECT_0) return true;
        // WAIT_OBJECT_0 + 1 means input arrived. It is dispatched on the next pass, and the wait
        // resumes with the remaining time.
        if (result != WAIT_OBJECT_0 + 1) return false;  // timed out or failed
    }
}
