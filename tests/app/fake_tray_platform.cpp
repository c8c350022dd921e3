/*
 * Implements a recording tray platform for tests. Each override adds a short event text to
 * `events`, keeps its arguments and answers from the fields the test has set. When it is built
 * with a FakePlatform, the constructor hooks that platform's events into the same list, so the
 * order of calls across both platforms can be read from one list.
 */
#include "tests/app/fake_tray_platform.h"

#include "common/bounded_text.h"

FakeTrayPlatform::FakeTrayPlatform(FakePlatform& platform)
{
    // The callback captures `this`, so this object must outlive any event the FakePlatform still
    // raises.
    platform.onEvent = [this](const std::string& event) { events.push_back(event); };
}

ProcessWait FakeTrayPlatform::WaitForProcessEnd(DWORD processId, DWORD timeout)
{
    events.push_back("wait " + std::to_string(processId));
    waits.emplace_back(processId, timeout);
    return waitResult;
}

bool FakeTrayPlatform::DefaultPrinter(char* buffer, DWORD size, DWORD* error)
{
    events.push_back("printer");
    if (!printerKnown) {
        *error = printerError;
        return false;
    }
    return CopyText(buffer, size, defaultPrinter.c_str());
}

std::unique_ptr<CWinThread> FakeTrayPlatform::StartWatchThread(int folderNumber, LPVOID parameter)
{
    events.push_back("thread " + std::to_string(folderNumber));
    threads.emplace_back(folderNumber, parameter);
    if (onThreadStart) onThreadStart(folderNumber);
    // The failing folder's attempt is recorded and its hook is run before null is returned, so
    // tests can still see the attempt.
    if (folderNumber == failingThread) return nullptr;
    return std::make_unique<CWinThread>(nullptr, 0);
}

BOOL FakeTrayPlatform::NotifyIcon(DWORD message, NOTIFYICONDATAA* data)
{
    events.push_back("notify " + std::to_string(message));
    notifyCalls.push_back({message, *data});
    // With an empty script every call succeeds; otherwise each call uses up one entry, and a
    // failing entry sets the error code it carries as the last error.
    if (notifyResults.empty()) return TRUE;
    auto result = notifyResults.front();
    notifyResults.pop_front();
    if (result.first) return TRUE;
    ::SetLastError(result.second);
    return FALSE;
}

void FakeTrayPlatform::TrackMenu(HMENU popup, int, int, HWND owner)
{
    events.push_back("menu");
    ::SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    std::vector<MenuItem> items;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        char text[128] = "";
        ::GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        UINT state = ::GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION);
        // An item counts as enabled only when neither its grayed bit nor its disabled bit is set.
        items.push_back({::GetMenuItemID(popup, i), text, (state & (MF_GRAYED | MF_DISABLED)) == 0});
    }
    trackedMenus.push_back(items);
    menuOwners.push_back(owner);
}

std::vector<NotifyCall> FakeTrayPlatform::NotifyCallsOf(DWORD message) const
{
    std::vector<NotifyCall> calls;
    for (const NotifyCall& call : notifyCalls) {
        if (call.message == message) calls.push_back(call);
    }
    return calls;
}
