/*
 * Tests for the daily log writer, driven through the EngineTest fixture, whose fake platform
 * supplies the clock (kStamp, kDate) and records message boxes, and whose LogLines reads back
 * today's file. The cases cover how each field of a line is formed, which status word each code
 * earns, and the "->name" suffix added by the time-name action. They also check that logging
 * switched off creates nothing, that lines split across day files at midnight, and that an
 * inaccessible day file falls back to a per-user file. The last ones cover the error boxes shown
 * when the folder or file cannot be opened, and that concurrent writers lose no line.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <string>

#include "common/settings_schema.h"
#include "common/system_text.h"
#include "tests/engine/engine_fixture.h"
#include "tray/log/daily_log.h"

namespace {

// The log folders checked below live under the all-users application data folder, in Ovelin and
// then Log, so tests can remove or block them directly.
std::string CommonOvelinFolder()
{
    char common[MAX_PATH] = "";
    SHGetSpecialFolderPathA(nullptr, common, CSIDL_COMMON_APPDATA, FALSE);
    return std::string(common) + "\\Ovelin";
}

class DailyLogTest : public EngineTest {};

}  // namespace

// Status words follow the code: 0, 1 and -1 give "OK"; -10, 1002, 1003 and -1001 give "警告"; 1000,
// 1012, 1014 and 5 give "NG!".
TEST_F(DailyLogTest, LineFormsAndStatusWordsByCode)
{
    struct Case {
        const char* fileName;
        long long size;
        int code;
        // Reading the rows: an empty file name leaves the folder alone as the path; code -1 with
        // an empty name drops the size field. An empty name with an error keeps the comma but no
        // size, so two spaces precede "error". Sizes past 32 bits print whole: 3 << 30 is
        // 3221225472.
        const char* expected;  // after the timestamp
    } cases[] = {
        {"a.pdf", 10, 0, " \"OK\", \"P\", msg, \"C:\\w\\a.pdf\", 10 Bytes\n"},
        {"", 10, 1, " \"OK\", \"P\", msg, \"C:\\w\", 10 Bytes\n"},
        {"a.pdf", 7, -1, " \"OK\", \"P\", msg, \"C:\\w\\a.pdf\", 7 Bytes\n"},
        {"", 7, -1, " \"OK\", \"P\", msg, \"C:\\w\"\n"},
        {"", 0, 1014, " \"NG!\", \"P\", msg, \"C:\\w\",  error = 1014\n"},
        {"a", 0, -10, " \"警告\", \"P\", msg, \"C:\\w\\a\", 0 Bytes, error = -10\n"},
        {"a.zip", 3, 1002, " \"警告\", \"P\", msg, \"C:\\w\\a.zip\", 3 Bytes, error = 1002\n"},
        {"a.crdownload", 3, 1003,
         " \"警告\", \"P\", msg, \"C:\\w\\a.crdownload\", 3 Bytes, error = 1003\n"},
        {"a.db", 3, 1000, " \"NG!\", \"P\", msg, \"C:\\w\\a.db\", 3 Bytes, error = 1000\n"},
        {"a.pdf", 3, -1001, " \"警告\", \"P\", msg, \"C:\\w\\a.pdf\", 3 Bytes, error = -1001\n"},
        {"a.pdf", -1, 5, " \"NG!\", \"P\", msg, \"C:\\w\\a.pdf\", -1 Bytes, error = 5\n"},
        {"big.pdf", 3LL << 30, 0, " \"OK\", \"P\", msg, \"C:\\w\\big.pdf\", 3221225472 Bytes\n"},
        {"big.pdf", 4LL << 30, 1012,
         " \"NG!\", \"P\", msg, \"C:\\w\\big.pdf\", 4294967296 Bytes, error = 1012\n"},
    };
    for (const auto& c : cases) {
        // Every row must return 1, including the ones with error codes, since the log write itself
        // succeeds.
        EXPECT_EQ(1, WriteLog("C:\\w", c.fileName, "P", "msg", c.size, c.code));
    }
    auto lines = LogLines();
    // One line per call, in call order, so row i is compared with line i.
    ASSERT_EQ(sizeof cases / sizeof cases[0], lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(std::string(kStamp) + cases[i].expected, lines[i]) << i;
}

// With the time-name action the path gains "->" plus the line's own time as yyyymmddhhmmss and the
// original extension, case kept: 23:04:05 on 2026/12/13 gives 20261213230405.PDF.
TEST_F(DailyLogTest, TimeNameActionAddsTheNameOfTheLinesOwnTime)
{
    settings_.Set(schema::printed::kSection, schema::printed::kTodo, "時刻名にリネーム");
    platform_.SetLocalTime(2026, 12, 13, 23, 4, 5);
    WriteLog("C:\\w", "報告.PDF", "P", "m", 1, 1);
    // The dot in the folder name "w.d" is not taken as an extension, because the suffix only looks
    // at the file name.
    WriteLog("C:\\w.d", "noext", "P", "m", 1, 1);
    // With an empty file name the suffix goes straight after the folder path, and code -1 drops
    // the size field as in the table above.
    WriteLog("C:\\w", "", "P", "m", 0, -1);
    auto lines = LogLines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("2026/12/13 23:04:05 \"OK\", \"P\", m, \"C:\\w\\報告.PDF->20261213230405.PDF\", 1 "
              "Bytes\n",
              lines[0]);
    EXPECT_EQ("2026/12/13 23:04:05 \"OK\", \"P\", m, \"C:\\w.d\\noext->20261213230405\", 1 Bytes\n",
              lines[1]);
    EXPECT_EQ("2026/12/13 23:04:05 \"OK\", \"P\", m, \"C:\\w->20261213230405\"\n", lines[2]);
}

// Neither text set here is exactly the time-name action, so the path field stays plain.
TEST_F(DailyLogTest, OtherActionTextsAddNothing)
{
    settings_.Set(schema::printed::kSection, schema::printed::kTodo, "時刻名にリネーム ");
    settings_.Set(schema::printed::kSection, schema::printed::kTodo, "フォルダーに移動");
    WriteLog("C:\\w", "a.txt", "P", "m", 1, 0);
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(std::string(kStamp) + " \"OK\", \"P\", m, \"C:\\w\\a.txt\", 1 Bytes\n", lines[0]);
}

// Field lengths well past MAX_PATH are copied in full; a fixed-size line buffer would show up here
// as a cut line.
TEST_F(DailyLogTest, LongFieldsAreWrittenWhole)
{
    std::string folder = "C:\\" + std::string(255, 'f');
    std::string name(259, 'n');
    std::string printer(300, 'p');
    std::string message(2000, 'm');
    EXPECT_EQ(1, WriteLog(folder.c_str(), name.c_str(), printer.c_str(), message.c_str(), 4, 1013));
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(std::string(kStamp) + " \"NG!\", \"" + printer + "\", " + message + ", \"" + folder +
                  "\\" + name + "\", 4 Bytes, error = 1013\n",
              lines[0]);
}

// The Log folder is removed first so that its absence afterwards proves nothing was created, both
// for "0" and for a missing key.
TEST_F(DailyLogTest, LoggingOffTouchesNothing)
{
    RemoveTree(CommonOvelinFolder() + "\\Log");
    for (const char* value : {static_cast<const char*>("0"), static_cast<const char*>(nullptr)}) {
        settings_.Set(schema::printed::kSection, schema::printed::kLog, value);
        // Switched-off logging still reports success.
        EXPECT_EQ(1, WriteLog("C:\\w", "a", "P", "m", 1, 0));
        EXPECT_FALSE(FolderExists(CommonOvelinFolder() + "\\Log"));
    }
}

// The file a line goes into follows the local date of that line: 23:59:59 on the 13th lands in
// 20261213, and 00:00:00 one second later lands in 20261214.
TEST_F(DailyLogTest, EachLineGoesToTheFileOfItsOwnDay)
{
    // The second day's file is removed before and after, so repeated runs start from an empty
    // file.
    DeleteFileA(DailyLogPath("20261214").c_str());
    platform_.SetLocalTime(2026, 12, 13, 23, 59, 59);
    WriteLog("C:\\w", "a", "P", "m", 1, 0);
    platform_.SetLocalTime(2026, 12, 14, 0, 0, 0);
    WriteLog("C:\\w", "b", "P", "m", 1, 0);
    auto first = ReadLogLines("20261213");
    auto second = ReadLogLines("20261214");
    DeleteFileA(DailyLogPath("20261214").c_str());
    ASSERT_EQ(1u, first.size());
    ASSERT_EQ(1u, second.size());
    EXPECT_EQ("2026/12/13 23:59:59 \"OK\", \"P\", m, \"C:\\w\\a\", 1 Bytes\n", first[0]);
    EXPECT_EQ("2026/12/14 00:00:00 \"OK\", \"P\", m, \"C:\\w\\b\", 1 Bytes\n", second[0]);
}

TEST_F(DailyLogTest, ADayFileWithoutAccessSendsTheLineToThePerUserFile)
{
    char user[256];
    DWORD userSize = sizeof user;
    ASSERT_TRUE(GetUserNameA(user, &userSize));
    // The fallback file is named after the day and the user name joined by an underscore.
    std::string perUser = DailyLogPath((std::string(kDate) + "_" + user).c_str());
    DeleteFileA(perUser.c_str());

    // A folder in place of the day's file refuses the open with access denied.
    WriteLog("C:\\w", "first", "P", "m", 1, 0);
    // The first line is kept in memory because the day file is deleted to make room for the
    // blocking folder.
    std::string firstLine = ReadFileBytes(DailyLogPath(kDate));
    DeleteFileA(DailyLogPath(kDate).c_str());
    ASSERT_TRUE(CreateDirectoryA(DailyLogPath(kDate).c_str(), nullptr));
    // Only this write meets the folder, so only the second line may reach the per-user file; the
    // call still returns 1.
    EXPECT_EQ(1, WriteLog("C:\\w", "second", "P", "m", 2, 0));
    RemoveDirectoryA(DailyLogPath(kDate).c_str());
    // Once the folder is gone the day file is used again, so the fallback is chosen per write and
    // not kept.
    EXPECT_EQ(1, WriteLog("C:\\w", "third", "P", "m", 3, 0));

    std::string perUserContent = ReadFileBytes(perUser);
    DeleteFileA(perUser.c_str());
    EXPECT_EQ(std::string(kStamp) + " \"OK\", \"P\", m, \"C:\\w\\second\", 2 Bytes\n",
              perUserContent);
    EXPECT_NE(std::string::npos, firstLine.find("first"));
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("third"));
    // The fallback is silent: no box is shown for the access-denied case.
    EXPECT_TRUE(platform_.Boxes().empty());
}

// A plain file where the Ovelin folder belongs makes the Log folder impossible to create.
TEST_F(DailyLogTest, ALogFolderThatCannotBeMadeShowsItsBoxAndReturnsZero)
{
    std::string ovelin = CommonOvelinFolder();
    RemoveTree(ovelin);
    ASSERT_TRUE(WriteFileBytes(ovelin, "not a folder"));
    // WriteLog reports this failure as 0, unlike the switched-off and fallback cases.
    EXPECT_EQ(0, WriteLog("C:\\w", "a", "P", "m", 1, 0));
    WriteDebugLine(1, "C:\\w", "a", "P", "*Debug* x", 0, -1);
    // The two debug calls differ only in their first argument: with 1 the folder box repeats, with
    // 0 the debug box appears instead, giving three boxes in all.
    WriteDebugLine(0, "C:\\w", "a", "P", "*Debug* x", 0, -1);
    DeleteFileA(ovelin.c_str());

    auto boxes = platform_.Boxes();
    ASSERT_EQ(3u, boxes.size());
    EXPECT_EQ("Ovelin\\Log フォルダーを作成できません。", boxes[0].text);
    EXPECT_EQ("オヴェリン", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes[0].type);
    EXPECT_EQ(17, boxes[0].language);
    EXPECT_EQ("Ovelin\\Log フォルダーを作成できません。", boxes[1].text);
    EXPECT_EQ("Debug メッセージをログできません。", boxes[2].text);
    EXPECT_EQ("オヴェリン", boxes[2].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[2].type);
}

// Here the Ovelin folder exists but Log is a file, so the folder step passes and the open of the
// day file fails with ERROR_PATH_NOT_FOUND.
TEST_F(DailyLogTest, AnOpenFailureShowsTheSystemTextAndThePath)
{
    std::string logFolder = CommonOvelinFolder() + "\\Log";
    RemoveTree(logFolder);
    CreateDirectoryA(CommonOvelinFolder().c_str(), nullptr);
    ASSERT_TRUE(WriteFileBytes(logFolder, "not a folder"));
    // The open failure shows a box yet WriteLog still returns 1.
    EXPECT_EQ(1, WriteLog("C:\\w", "a", "P", "m", 1, 0));
    DeleteFileA(logFolder.c_str());

    auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    // The system's text ends with its line break: the label starts on a line of its own.
    const std::string systemText = SystemErrorTextWithBreak(ERROR_PATH_NOT_FOUND);
    ASSERT_FALSE(systemText.empty());
    EXPECT_EQ('\n', systemText.back());
    EXPECT_EQ(systemText + "ログファイルオープンエラー : " + DailyLogPath(kDate), boxes[0].text);
    EXPECT_EQ("オヴェリン", boxes[0].caption);
}

TEST_F(DailyLogTest, WatchThreadsLoggingAtOnceLoseNoLine)
{
    // Under Wine an append is not one step: two threads appending at once can write at the
    // same offset, and one line would overwrite the other.
    constexpr int kThreads = 4;
    constexpr int kLines = 400;
    struct Writer {
        int number;
        // Each thread reads its number through the parameter; writers stays alive because the wait
        // below covers every thread.
        static DWORD WINAPI Run(void* parameter)
        {
            const int number = static_cast<Writer*>(parameter)->number;
            for (int line = 0; line < kLines; ++line) {
                const std::string name = "t" + std::to_string(number) + "-" + std::to_string(line);
                WriteLog("C:\\w", name.c_str(), "P", "msg", 0, 0);
            }
            return 0;
        }
    } writers[kThreads];
    HANDLE threads[kThreads];
    for (int i = 0; i < kThreads; ++i) {
        writers[i].number = i;
        threads[i] = CreateThread(nullptr, 0, Writer::Run, &writers[i], 0, nullptr);
        ASSERT_TRUE(threads[i] != nullptr);
    }
    // TRUE waits for all threads, bounded at 60 seconds so a hang fails instead of blocking the
    // run.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(kThreads, threads, TRUE, 60000));
    for (HANDLE thread : threads) CloseHandle(thread);

    auto lines = LogLines();
    // 4 threads with 400 lines each must give exactly 1600 lines.
    EXPECT_EQ(static_cast<size_t>(kThreads * kLines), lines.size());
    std::string missing;
    for (int number = 0; number < kThreads; ++number)
        for (int line = 0; line < kLines; ++line) {
            const std::string expected = std::string(kStamp) + " \"OK\", \"P\", msg, \"C:\\w\\t" +
                                         std::to_string(number) + "-" + std::to_string(line) +
                                         "\", 0 Bytes\n";
            // A count other than 1 catches a lost line and a doubled one alike; the names of all
            // such lines are collected so one failure lists every gap.
            if (std::count(lines.begin(), lines.end(), expected) != 1)
                missing += " t" + std::to_string(number) + "-" + std::to_string(line);
        }
    EXPECT_EQ("", missing);
}
