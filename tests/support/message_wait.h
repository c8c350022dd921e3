// Waits of a test thread. A thread that owns windows never waits without handling its
// messages: a SendMessage to one of its windows, from another thread (a watch thread closes
// Acrobat Reader's window so after every scan) or from another process, waits for as long as
// that thread does not look at its messages. Every wait here handles the calling thread's
// messages while it waits, so any test thread may use them, with or without windows.
#pragma once
#include <windows.h>

#include <functional>

// Handles this thread's messages until `done` is true (asked at once, after the messages that
// arrive and at least every 50 ms) or `timeoutMs` has passed; true when `done` became true.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs);

// Handles this thread's messages until `handle` (a process, thread or event) is signalled or
// `timeoutMs` has passed; true when it was signalled.
bool WaitForHandle(HANDLE handle, DWORD timeoutMs);
