// The watch threads for real: thread procedures started on threads of their own, real folders
// changed from another process, the processing mutex and the settings windows found by title.
// The test's thread owns those windows, and a watch thread sends to one of them after every
// scan, so every wait of the test handles its messages (tests/support/message_wait.h).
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
#include "tests/support/desktop.h"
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

// Copies `source` to `target` with another process, as a user or a program would; true when
// the copy has ended and the target is there.
bool CopyFromOutside(const std::string& source, const std::string& target)
{
    Program copy;
    return copy.Start("cmd.exe /c copy /y \"" + source + "\" \"" + target + "\" >NUL", "") &&
           copy.WaitForExit(30000) && FileExists(target);
}

HANDLE StartWatchThread(int folderNumber, void* application)
{
    return CreateThread(nullptr, 0,
                        reinterpret_cast<LPTHREAD_START_ROUTINE>(kWatchThreadProcs[folderNumber]),
                        application, 0, nullptr);
}

// Whether a line of `lines` holds `part` and names something in `folder`.
bool HasLine(const std::vector<std::string>& lines, const std::string& part,
             const std::string& folder)
{
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos &&
            line.find("\"" + folder + "\\") != std::string::npos)
            return true;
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

    const char kWaiting[] = "読み取り不可なので待機する";
    ASSERT_TRUE(WaitUntil([&] { return HasLine(LogLines(), kWaiting, first.path()); }, 10000));
    for (const char* name : {"a.TMP", "skip.db", "~$lock.docx"})
        ASSERT_TRUE(WriteFileBytes(staging.File(name), "data"));
    ASSERT_TRUE(WriteFileBytes(staging.File("empty.txt"), ""));
    ASSERT_TRUE(WriteFileBytes(staging.File("x.lnk"), "link"));
    ASSERT_TRUE(CopyFromOutside(staging.File("a.TMP"), first.File("a.TMP")));
    ASSERT_TRUE(CopyFromOutside(staging.File("skip.db"), second.File("skip.db")));
    ASSERT_TRUE(CopyFromOutside(staging.File("~$lock.docx"), second.File("~$lock.docx")));
    ASSERT_TRUE(CopyFromOutside(staging.File("x.lnk"), second.File("x.lnk")));
    ASSERT_TRUE(CopyFromOutside(staging.File("empty.txt"), second.File("empty.txt")));
    // The second folder's thread has met its first file too: both wait for the mutex, and
    // nothing has been processed.
    ASSERT_TRUE(WaitUntil([&] { return HasLine(LogLines(), kWaiting, second.path()); }, 10000));
    EXPECT_EQ(0, g_printedMessages[0] + g_printedMessages[1]);
    ReleaseMutex(held);
    CloseHandle(held);

    // Done in well under a second; the bound leaves room for a loaded machine.
    EXPECT_TRUE(WaitUntil(
        [&] {
            return FileExists(first.File("Error\\pre.lnk")) && FileExists(first.File("Error\\a.TMP")) &&
                   FileExists(second.File("Error\\x.lnk")) &&
                   FileExists(second.File("Error\\empty.txt")) && g_printedMessages[0] == 2 &&
                   g_printedMessages[1] == 2;
        },
        10000));
    // The four files have left the watched folders, so no later scan can take one again.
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

TEST_F(WatchThreadTest, FilesArrivingOverTwoFoldersAtOnceAreEachProcessedWithinTwoSeconds)
{
    // Folders 2 and 3, away from the threads of the test above, which never end. Each file
    // goes to Error at once, with no print program and the pause after it zero (the fake
    // platform's sleep), so its time from arrival to Error is the monitor's own latency.
    WatchedFolder folders[] = {WatchedFolder("ovelin_watch_2"), WatchedFolder("ovelin_watch_3")};
    TempFolder staging;
    ConfigureFolder(2, folders[0].path());
    ConfigureFolder(3, folders[1].path());
    settings_.Set("プリンター", "DefaultPrinter", Printer().c_str());
    settings_.Set("印刷済みファイル", "todo", "フォルダーに移動");
    settings_.Set("PDF印刷Prog", "path", "C:\\Program Files\\Adobe\\AcroRd32.exe");
    TitledWindow multiFolderWindow(kMultiFolderWindowTitle);
    TitledWindow acrobatWindow("Adobe Acrobat Reader DC");
    ASSERT_TRUE(multiFolderWindow.get() && acrobatWindow.get());
    g_closeRequests = 0;
    CWinApp application;
    for (int folderNumber : {2, 3}) {
        HANDLE thread = StartWatchThread(folderNumber, &application);
        ASSERT_TRUE(thread != nullptr);
        CloseHandle(thread);
    }
    // Each thread closes Acrobat Reader after its first scan, its wait for changes armed.
    ASSERT_TRUE(WaitUntil([] { return g_closeRequests >= 2; }, 10000));

    struct Arrival {
        std::string path;        // in Error once processed
        DWORD arrived = 0;
        DWORD processed = 0;     // 0 while not yet
    };
    std::vector<Arrival> arrivals;
    auto notePrinted = [&] {
        bool all = true;
        for (Arrival& arrival : arrivals) {
            if (arrival.processed == 0 && FileExists(arrival.path)) arrival.processed = GetTickCount();
            all = all && arrival.processed != 0;
        }
        return all;
    };
    // Waves of files over both folders; each wave arrives while the one before is still being
    // processed, so files come during scans as well as between them.
    constexpr int kWaves = 4;
    constexpr int kFilesPerFolder = 3;
    for (int wave = 0; wave < kWaves; ++wave) {
        const size_t waveStart = arrivals.size();
        for (int file = 0; file < kFilesPerFolder; ++file)
            for (const WatchedFolder& folder : folders) {
                const std::string name = "w" + std::to_string(wave) + "-" + std::to_string(file) + ".lnk";
                ASSERT_TRUE(WriteFileBytes(staging.File(name), "link"));
                ASSERT_TRUE(MoveFileExA(staging.File(name).c_str(), folder.File(name).c_str(), 0));
                arrivals.push_back({folder.File("Error\\" + name), GetTickCount(), 0});
            }
        ASSERT_TRUE(WaitUntil(
            [&] {
                notePrinted();
                for (size_t i = waveStart; i < arrivals.size(); ++i)
                    if (arrivals[i].processed != 0) return true;
                return false;
            },
            10000));
    }
    ASSERT_TRUE(WaitUntil(notePrinted, 10000));

    std::string late;
    DWORD longest = 0;
    for (const Arrival& arrival : arrivals) {
        const DWORD latency = arrival.processed - arrival.arrived;
        longest = std::max(longest, latency);
        if (latency > 2000) late += " " + arrival.path + ": " + std::to_string(latency) + " ms";
    }
    RecordProperty("longest_latency_ms", static_cast<int>(longest));
    EXPECT_EQ("", late);
}
