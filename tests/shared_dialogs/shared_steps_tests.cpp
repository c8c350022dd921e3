// The steps both settings programs share: the tray restart in its order with its two failures,
// the printer list and its failure box, the instance mutex, the stored placement, the folder
// browser and the files of a drop with their target paths.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "shared_dialogs/dropped_files.h"
#include "shared_dialogs/folder_browser.h"
#include "shared_dialogs/instance_mutex.h"
#include "shared_dialogs/printer_list.h"
#include "shared_dialogs/tray_restart.h"
#include "shared_dialogs/window_placement.h"
#include "tests/support/fake_platform.h"
#include "tests/support/file_drop.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

namespace {

// Each test gets its own temp folder with a settings file in it, and the shared steps read and
// write that file directly.
class SharedSteps : public ::testing::Test {
protected:
    std::string Read(const char* section, const char* key)
    {
        char value[schema::kPathSize] = "";
        settings::ReadText(ini_.c_str(), section, key, "<missing>", value, sizeof value);
        return value;
    }

    FakePlatform platform_;
    TempFolder folder_{"shared"};
    std::string ini_ = folder_.File("Ovelin.ini");
};

// ---- the tray restart ----

struct RestartCase {
    const char* name;
    const char* killCommand;
    bool killStarts;
    bool trayStarts;
    bool expectedResult;
    // "folders" marks the moment the callback ran between the starts.
    std::vector<std::string> expectedEvents;  // program starts and the folder writing, in order
    std::vector<DWORD> expectedSleeps;
    const char* expectedId;
    const char* expectedBox;
};

TEST_F(SharedSteps, TrayRestartRunsItsStepsInOrderAndStopsAtEachFailure)
{
    // The kill command either starts, is skipped or fails. On success ID becomes "0"; with no
    // command, ID keeps "812" and the steps go on. A kill that cannot start stops everything
    // before the folders and the 3000 ms sleep. A tray program that cannot start fails only after
    // both.
    const RestartCase cases[] = {
        {"by image name", "taskkill /f /im Ovelin.exe", true, true, true,
         {"start taskkill /f /im Ovelin.exe", "folders", "start Ovelin.exe"}, {3000}, "0",
         nullptr},
        {"no kill command", "", true, true, true, {"folders", "start Ovelin.exe"}, {3000}, "812",
         nullptr},
        {"kill cannot start", "taskkill /f /pid 812", false, true, false,
         {"start taskkill /f /pid 812"}, {}, "812", "Ovelin.exe を終了できません。"},
        {"tray cannot start", "taskkill /f /im Ovelin.exe", true, false, false,
         {"start taskkill /f /im Ovelin.exe", "folders", "start Ovelin.exe"}, {3000}, "0",
         "Ovelin.exe を実行できません。"},
    };
    for (const RestartCase& c : cases) {
        // A new platform per case keeps each case's starts, sleeps and boxes apart.
        FakePlatform platform;
        // Every case starts from ID "812", the value the kill command line uses.
        settings::WriteText(ini_.c_str(), "ProcID", "ID", "812");
        std::vector<std::string> events;
        platform.onEvent = [&](const std::string& event) {
            // Only program starts are kept, so the order compared is the starts and the "folders"
            // mark.
            if (event.rfind("start ", 0) == 0) events.push_back(event);
        };
        platform.ScriptProgram("taskkill", {c.killStarts, 0, nullptr});
        platform.ScriptProgram("Ovelin.exe", {c.trayStarts, 0, nullptr});
        bool result = RestartTrayProgram(
            settings::SettingsFile(ini_), c.killCommand,
            [&] {
                events.push_back("folders");
                // The kill has been started and "ID" cleared before the folders are written.
                EXPECT_EQ(c.killCommand[0] ? "0" : "812", Read("ProcID", "ID")) << c.name;
            },
            3000);
        EXPECT_EQ(c.expectedResult, result) << c.name;
        EXPECT_EQ(c.expectedEvents, events) << c.name;
        EXPECT_EQ(c.expectedSleeps, platform.Sleeps()) << c.name;
        EXPECT_EQ(c.expectedId, Read("ProcID", "ID")) << c.name;
        for (const StartedCommand& started : platform.Started()) {
            // Each program, kill or tray, is started minimized.
            EXPECT_EQ(SW_SHOWMINIMIZED, started.show) << c.name << started.commandLine;
        }
        std::vector<RecordedBox> boxes = platform.Boxes();
        if (c.expectedBox == nullptr) {
            EXPECT_TRUE(boxes.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(1u, boxes.size()) << c.name;
        EXPECT_EQ(c.expectedBox, boxes[0].text) << c.name;
        EXPECT_EQ("オヴェリン", boxes[0].caption) << c.name;
        EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type) << c.name;
        EXPECT_EQ(0, boxes[0].language) << c.name;
        EXPECT_FALSE(boxes[0].appBox) << c.name;
        EXPECT_EQ(nullptr, boxes[0].owner) << c.name;
    }
}

// ---- the printer list ----

int g_calls = 0;
// The two calls' offered sizes land in slots 0 and 1.
DWORD g_sizeOffered[2] = {};

// This enumerator always fails: it asks for 96 bytes and reports ERROR_INSUFFICIENT_BUFFER on
// every call.
BOOL WINAPI FailingEnumerator(DWORD, LPSTR, DWORD, LPBYTE, DWORD size, LPDWORD needed,
                              LPDWORD returned)
{
    g_sizeOffered[g_calls++ % 2] = size;
    *needed = 96;
    *returned = 0;
    ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
}

TEST_F(SharedSteps, PrinterListNamesTheSpoolersPrinters)
{
    // This reads the real spooler, so the test machine must have both printers installed.
    std::vector<std::string> names = ListPrinters(nullptr, "オヴェリンの設定");
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), PdfPrinter()));
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), RawPrinterA()));
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(SharedSteps, PrinterListThatCannotBeReadShowsItsBoxAndIsEmpty)
{
    g_calls = 0;
    HWND owner = ::GetDesktopWindow();
    EXPECT_TRUE(ListPrinters(owner, "Quorvane", FailingEnumerator).empty());
    // One retry with the size the spooler asked for.
    EXPECT_EQ(2, g_calls);
    EXPECT_EQ(sizeof(PRINTER_INFO_4A), g_sizeOffered[0]);
    EXPECT_EQ(96u, g_sizeOffered[1]);
    std::vector<RecordedBox> boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Cannot find printer.", boxes[0].text);
    EXPECT_EQ("Quorvane", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR | MB_TOPMOST | MB_TASKMODAL), boxes[0].type);
    EXPECT_EQ(LANG_ENGLISH, boxes[0].language);
    EXPECT_EQ(owner, boxes[0].owner);
}

// ---- the instance mutex ----

TEST_F(SharedSteps, InstanceMutexHeldElsewhereEndsTheProcessAfterItsBox)
{
    // The mutex is held through a second handle with initial ownership, so the named mutex already
    // exists when HoldInstanceMutex asks for it.
    HANDLE other = ::CreateMutexA(nullptr, TRUE, "OvelinTestMutexTaken");
    ASSERT_NE(nullptr, other);
    EXPECT_FALSE(HoldInstanceMutex("OvelinTestMutexTaken", "すでに起動されています。"));
    std::vector<RecordedBox> boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("すでに起動されています。", boxes[0].text);
    EXPECT_EQ("オヴェリン", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), boxes[0].type);
    EXPECT_EQ(LANG_JAPANESE, boxes[0].language);
    // The platform records the exit code 0 instead of ending the test process.
    EXPECT_EQ(std::vector<UINT>{0}, platform_.EndedWith());
    ::CloseHandle(other);
}

TEST_F(SharedSteps, InstanceMutexIsHeldForTheRestOfTheProcess)
{
    EXPECT_TRUE(HoldInstanceMutex("OvelinTestMutexFree", "-"));
    // A second call in the same process succeeds too, without a box.
    EXPECT_TRUE(HoldInstanceMutex("OvelinTestMutexFree", "-"));
    EXPECT_TRUE(platform_.Boxes().empty());
    EXPECT_TRUE(platform_.EndedWith().empty());
    // Another process (here: another handle) sees it taken.
    HANDLE probe = ::CreateMutexA(nullptr, FALSE, "OvelinTestMutexFree");
    // Opening the same name again reports ERROR_ALREADY_EXISTS, which is how another process sees
    // it taken.
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), ::GetLastError());
    ::CloseHandle(probe);
}

// ---- the placement ----

TEST_F(SharedSteps, PlacementIsWrittenAsTenNumbersAndRestoredWithTheStartShowCommand)
{
    HWND window = ::CreateWindowExA(0, "STATIC", "placement", WS_OVERLAPPEDWINDOW, 10, 20, 300,
                                    200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWMINIMIZED;
    placement.ptMinPosition = {-1, -1};
    placement.ptMaxPosition = {-1, -1};
    placement.rcNormalPosition = {40, 50, 340, 250};
    WritePlacement(settings::SettingsFile(ini_), "OvelinPos", placement);
    // The order is flags, show command, minimized x and y, maximized x and y, then the normal
    // rectangle; SW_SHOWMINIMIZED is written as 2.
    EXPECT_EQ("0:2:-1:-1:-1:-1:40:50:340:250", Read("Settings", "OvelinPos"));

    // The stored rectangle is applied but the stored show command is not; the window is not
    // minimized, because the caller's show command is used.
    RestorePlacement(window, settings::SettingsFile(ini_), "OvelinPos", SW_HIDE);
    WINDOWPLACEMENT restored{};
    restored.length = sizeof restored;
    ::GetWindowPlacement(window, &restored);
    EXPECT_EQ(40, restored.rcNormalPosition.left);
    EXPECT_EQ(250, restored.rcNormalPosition.bottom);
    EXPECT_FALSE(::IsIconic(window));

    // Nine numbers, a non-numeric field and an empty value are each refused, and the placement
    // stays as restored before.
    const char* unreadable[] = {"1:2:3:4:5:6:7:8:9", "0:1:-1:-1:-1:-1:0:0:100:x", ""};
    for (const char* text : unreadable) {
        settings::WriteText(ini_.c_str(), "Settings", "OvelinPos", text);
        RestorePlacement(window, settings::SettingsFile(ini_), "OvelinPos", SW_SHOWNORMAL);
        ::GetWindowPlacement(window, &restored);
        EXPECT_EQ(40, restored.rcNormalPosition.left) << text;
    }
    ::DestroyWindow(window);
}

// ---- the folder browser ----

TEST_F(SharedSteps, FolderBrowserAsksForFileSystemFoldersOverItsOwner)
{
    HWND owner = ::GetDesktopWindow();
    // Only one answer is queued; the second browser finds none and counts as cancelled.
    platform_.AnswerFolderBrowser(std::string("C:\\監視"));
    char path[schema::kPathSize] = "";
    ASSERT_TRUE(BrowseForWatchedFolder(owner, path));
    EXPECT_STREQ("C:\\監視", path);
    EXPECT_FALSE(BrowseForWatchedFolder(owner, path));  // cancelled
    std::vector<RecordedFolderBrowser> browsers = platform_.FolderBrowsers();
    ASSERT_EQ(2u, browsers.size());
    EXPECT_EQ(owner, browsers[0].owner);
    EXPECT_EQ("監視フォルダーを選択します。", browsers[0].title);
    // The flags are exactly BIF_RETURNONLYFSDIRS, with no others set.
    EXPECT_EQ(static_cast<UINT>(BIF_RETURNONLYFSDIRS), browsers[0].flags);
}

// ---- dropped files ----

TEST_F(SharedSteps, DropListsEveryPathWhole)
{
    // Multibyte names and a path with a 200-byte folder come back whole and in drop order.
    std::vector<std::string> paths = {"C:\\a\\短い.pdf",
                                      "C:\\" + std::string(200, 'x') + "\\長い名前.txt", "D:\\b"};
    HDROP drop = MakeFileDrop(paths);
    EXPECT_EQ(paths, DroppedFilePaths(drop));
    ::GlobalFree(drop);
}

TEST_F(SharedSteps, DropTargetKeepsWholeCharactersAndRefusesMoreThan259Bytes)
{
    DropTarget target = MakeDropTarget("C:\\watch", "D:\\in\\内蔵PDF印刷機能.pdf");
    EXPECT_EQ("C:\\watch\\内蔵PDF印刷機能.pdf", target.path);
    EXPECT_EQ("内蔵PDF印刷機能", target.source.baseName);
    EXPECT_EQ(".pdf", target.source.extension);

    // "C:\w" + "\" + name: 259 bytes fit, 260 do not.
    std::string folder = "C:\\w";
    // The folder is 4 bytes, the separator 1 and ".pdf" 4, which leaves 250 bytes of name; the
    // path then totals 259 bytes, and one more "n" makes 260.
    std::string fits(259 - folder.size() - 1 - 4, 'n');
    EXPECT_TRUE(DropTargetFits(MakeDropTarget(folder, "D:\\" + fits + ".pdf")));
    DropTarget tooLong = MakeDropTarget(folder, "D:\\" + fits + "n.pdf");
    EXPECT_EQ(260u, tooLong.path.size());
    EXPECT_FALSE(DropTargetFits(tooLong));
    // The too-long text begins with the file name line.
    EXPECT_EQ(0u, DropPathTooLongText(tooLong).find("ファイル名: " + fits + "n.pdf "));
}

TEST_F(SharedSteps, DropCopiesIntoTheFolderAndNeverIntoTheDrivesRootWithoutOne)
{
    const std::string source = folder_.File("来た.pdf");
    ASSERT_TRUE(WriteFileBytes(source, "%PDF-1.4 new"));
    const std::string watched = folder_.File("watch");
    ::CreateDirectoryA(watched.c_str(), nullptr);
    // An older file of the same name is already in the watched folder.
    ASSERT_TRUE(WriteFileBytes(watched + "\\来た.pdf", "old"));

    EXPECT_TRUE(CopyToDropTarget(source, MakeDropTarget(watched, source)));
    // The copy overwrites it.
    EXPECT_EQ("%PDF-1.4 new", ReadFileBytes(watched + "\\来た.pdf"));

    // An emptied folder field: the target would be "\来た.pdf" at the root of the drive.
    char drive[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, drive);
    // The current drive's letter and colon, as in "C:\来た.pdf".
    const std::string root = std::string(drive, 2) + "\\来た.pdf";
    ::DeleteFileA(root.c_str());
    // An empty folder is refused with ERROR_PATH_NOT_FOUND, and nothing appears at the drive's
    // root.
    EXPECT_FALSE(CopyToDropTarget(source, MakeDropTarget("", source)));
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), ::GetLastError());
    EXPECT_FALSE(FileExists(root));
}

}  // namespace
