// The watch threads for real: thread procedures started on threads of their own, real folders
// changed from another process, the processing mutex and the settings windows found by title.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "common/settings_schema.h"
#include "common/system_text.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "tests/engine/engine_fixture.h"
#include "tray/engine/watch_loop.h"
#include "tray/engine/watch_thread.h"

namespace {

std::atomic<int> g_printedMessages[2];
std::atomic<int> g_closeRequests;

LRESULT CALLBACK CountingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_FILE_PRINTED && lParam == 0 && wParam < 2) ++g_printedMessages[wParam];
    if (message == WM_CLOSE) {  // counted, and the window stays
        ++g_closeRequests;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A hidden top-level window with the title by which a watch thread finds it.
class TitledWindow {
public:
    explicit TitledWindow(const char* title)
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = CountingWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "OvelinEngineTestWindow";
        RegisterClassA(&windowClass);
        window_ = CreateWindowA("OvelinEngineTestWindow", title, WS_OVERLAPPEDWINDOW, 0, 0, 10, 10,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~TitledWindow() { DestroyWindow(window_); }
    HWND get() const { return window_; }

private:
    HWND window_;
};

// Pumps this thread's messages until `done` holds or `milliseconds` have passed.
template <typename Condition> bool PumpUntil(Condition done, DWORD milliseconds)
{
    DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        if (done()) return true;
        if (GetTickCount() - start > milliseconds) return false;
        ::Sleep(10);
    }
}

// A folder of a fixed name in the prefix's temp folder, emptied when the test starts.
class WatchedFolder {
public:
    explicit WatchedFolder(const char* name)
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        path_ = std::string(temp) + name;
        RemoveTree(path_);
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// Copies `source` to `target` with another process, as a user or a program would.
bool CopyFromOutside(const std::string& source, const std::string& target)
{
    std::string commandLine = "cmd.exe /c copy /y \"" + source + "\" \"" + target + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return FileExists(target);
}

HANDLE StartWatchThread(int folderNumber, void* application)
{
    return CreateThread(nullptr, 0,
                        reinterpret_cast<LPTHREAD_START_ROUTINE>(kWatchThreadProcs[folderNumber]),
                        application, 0, nullptr);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& part)
{
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

class WatchThreadTest : public EngineTest {};

}  // namespace

TEST_F(WatchThreadTest, ProceduresWithoutApplicationOrFolderEndAtOnce)
{
    int application = 0;
    settings_.Set("監視フォルダー", "path1", "");
    EXPECT_EQ(0u, kWatchThreadProcs[0](nullptr));
    EXPECT_EQ(0u, kWatchThreadProcs[1](&application));
    EXPECT_TRUE(platform_.Boxes().empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(WatchThreadTest, AFolderWhoseHandleCannotBeOpenedEndsTheLoopWithItsBox)
{
    char folderPath[schema::kPathSize], printer[schema::kPathSize] = "P";
    char pdfProgram[schema::kPathSize] = "", imageProgram[schema::kPathSize] = "";
    lstrcpyA(folderPath, File("gone").c_str());
    EXPECT_EQ(0, WatchFolder(nullptr, 3, folderPath, printer, pdfProgram, imageProgram));
    auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("監視フォルダーのハンドルを取得できません。", boxes[0].text);
    EXPECT_EQ("オヴェリン", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type);
}

TEST_F(WatchThreadTest, TwoFoldersAreWatchedAndTheirFilesProcessedOneAtATime)
{
    // The threads never end (nor do they in the program): they stay blocked in their waits
    // until the process ends, so their folders are kept too and cleaned at the next run.
    FakePlatform platform;
    platform.StartRealProcesses(true);
    WatchedFolder first("ovelin_watch_0");
    WatchedFolder second("ovelin_watch_1");
    TempFolder staging;
    ConfigureFolder(0, first.path());
    ConfigureFolder(1, second.path());
    settings_.Set("プリンター", "DefaultPrinter", Printer().c_str());
    settings_.Set("印刷済みファイル", "Debug", "1");
    settings_.Set("印刷済みファイル", "todo", "フォルダーに移動");
    g_printedMessages[0] = 0;
    g_printedMessages[1] = 0;
    TitledWindow settingsWindow(kSettingsWindowTitle);
    TitledWindow multiFolderWindow(kMultiFolderWindowTitle);
    TitledWindow acrobatWindow("Adobe Acrobat Reader DC");
    ASSERT_TRUE(settingsWindow.get() && multiFolderWindow.get() && acrobatWindow.get());
    // Acrobat Reader as the PDF program: its window is closed after every scan.
    settings_.Set("PDF印刷Prog", "path", "C:\\Program Files\\Adobe\\AcroRd32.exe");
    g_closeRequests = 0;

    // A file already there, found by the first scan, which waits while the test holds the
    // processing mutex.
    ASSERT_TRUE(WriteFileBytes(first.File("pre.lnk"), "link"));
    HANDLE held = CreateMutexA(nullptr, TRUE, kProcessingMutexName);
    ASSERT_TRUE(held != nullptr);
    CWinApp application;
    for (int folderNumber : {0, 1}) {
        HANDLE thread = StartWatchThread(folderNumber, &application);
        ASSERT_TRUE(thread != nullptr);
        CloseHandle(thread);
    }

    ASSERT_TRUE(PumpUntil([&] { return HasLine(LogLines(), "読み取り不可なので待機する"); }, 10000));
    for (const char* name : {"a.TMP", "skip.db", "~$lock.docx"})
        ASSERT_TRUE(WriteFileBytes(staging.File(name), "data"));
    ASSERT_TRUE(WriteFileBytes(staging.File("empty.txt"), ""));
    ASSERT_TRUE(WriteFileBytes(staging.File("x.lnk"), "link"));
    ASSERT_TRUE(CopyFromOutside(staging.File("a.TMP"), first.File("a.TMP")));
    ASSERT_TRUE(CopyFromOutside(staging.File("skip.db"), second.File("skip.db")));
    ASSERT_TRUE(CopyFromOutside(staging.File("~$lock.docx"), second.File("~$lock.docx")));
    ASSERT_TRUE(CopyFromOutside(staging.File("x.lnk"), second.File("x.lnk")));
    ASSERT_TRUE(CopyFromOutside(staging.File("empty.txt"), second.File("empty.txt")));
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(0, g_printedMessages[0] + g_printedMessages[1]);  // all wait for the mutex
    ReleaseMutex(held);
    CloseHandle(held);

    EXPECT_TRUE(PumpUntil(
        [&] {
            return FileExists(first.File("Error\\pre.lnk")) && FileExists(first.File("Error\\a.TMP")) &&
                   FileExists(second.File("Error\\x.lnk")) &&
                   FileExists(second.File("Error\\empty.txt")) && g_printedMessages[0] == 2 &&
                   g_printedMessages[1] == 2;
        },
        // Usually done within a second; twice the four files took just over 20 s here.
        60000));
    PumpUntil([] { return false; }, 500);
    EXPECT_EQ(2, g_printedMessages[0]);
    EXPECT_EQ(2, g_printedMessages[1]);
    EXPECT_GE(g_closeRequests, 2);
    EXPECT_TRUE(FileExists(second.File("skip.db")));
    EXPECT_TRUE(FileExists(second.File("~$lock.docx")));

    // Inside the mutex a file's final line is followed by its own "Mutex = OFF" line before
    // any other file's final line.
    std::vector<std::string> sequence;
    for (const auto& line : LogLines()) {
        if (line.find(", フォルダーに移動, ") != std::string::npos) sequence.push_back("final");
        if (line.find("Mutex = OFF") != std::string::npos) sequence.push_back("off");
    }
    ASSERT_EQ(8u, sequence.size());
    for (size_t i = 0; i < sequence.size(); ++i)
        EXPECT_EQ(i % 2 == 0 ? "final" : "off", sequence[i]) << i;
}
