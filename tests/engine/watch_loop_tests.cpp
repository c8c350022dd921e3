/*
 * Tests the watch loop's folder scan, its walk of change records and its back-off pauses against a
 * temp folder and a fake platform that records log lines, boxes and sleeps. With debug logging on,
 * a scan writes two lines for each file it hands to the pipeline and one line for each entry it
 * excludes, so the tests build the expected lines and compare both sides sorted, since the listing
 * order is not asserted. Change records are built in memory in the layout a directory-change wait
 * returns and passed straight to WalkChangeRecords, with no real wait.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/bounded_text.h"
#include "common/settings_schema.h"
#include "common/system_text.h"
#include "common/window_messages.h"
#include "tests/engine/engine_fixture.h"
#include "tray/engine/watch_loop.h"

namespace {

class WatchLoopTest : public EngineTest {
protected:
    // Debug "1" makes the scan write the *Debug* lines that Processed and Excluded expect, and the
    // default printer is set to Printer() so every line's printer field is known in advance.
    void PrepareCase() override
    {
        settings_.Set("印刷済みファイル", "Debug", "1");
        settings_.Set("プリンター", "DefaultPrinter", Printer().c_str());
    }

    // One scan of the test folder as folder `folderNumber`.
    bool Scan(int folderNumber = 0)
    {
        // ScanFolder takes fixed-size char arrays, so the paths are copied into the member buffers
        // first; the "*.*" pattern lists every entry of the folder, directories included.
        CopyText(folderPath_, folder_.path().c_str());
        CopyText(printer_, Printer().c_str());
        std::string pattern = folder_.path() + "\\*.*";
        return ScanFolder(folderNumber, folderPath_, printer_, pdfProgram_, imageProgram_,
                          pattern.c_str());
    }

    // Builds one log line in the order the log writes it: stamp, quoted status, quoted printer,
    // bare message, quoted path, then the tail; for example Line("OK", "m", "C:\\f\\a", "") gives
    // the stamp followed by  "OK", "<printer>", m, "C:\f\a" and a newline.
    std::string Line(const char* status, const std::string& message, const std::string& path,
                     const char* tail) const
    {
        return std::string(kStamp) + " \"" + status + "\", \"" + Printer() + "\", " + message +
               ", \"" + path + "\"" + tail + "\n";
    }
    // An excluded entry's line names the rule between "*Debug* " and " **" and always ends in ", 0
    // Bytes".
    std::string Excluded(const char* kind, const std::string& name) const
    {
        return Line("OK", std::string("*Debug* ") + kind + " **", File(name), ", 0 Bytes");
    }
    // A processed file gives a pair of lines, Mutex ON when it is detected and Mutex OFF when it
    // ends, neither with a byte count.
    std::vector<std::string> Processed(const std::string& name) const
    {
        return {Line("OK", "*Debug* ファイルを検知しました。 ** Mutex = ON", File(name), ""),
                Line("OK", "*Debug* ファイルの処理を終了 ** Mutex = OFF", File(name), "")};
    }
    // Taken by value, so the caller's vector keeps its order; sorting both sides makes the
    // comparison independent of listing order.
    static std::vector<std::string> Sorted(std::vector<std::string> lines)
    {
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Kept as members so the same arrays outlive each Scan call; the two program buffers are never
    // filled and stay empty.
    char folderPath_[schema::kPathSize] = "";
    char printer_[schema::kPathSize] = "";
    char pdfProgram_[schema::kPathSize] = "";
    char imageProgram_[schema::kPathSize] = "";
};

}  // namespace

TEST(WatchBackOff, PausesGrowBy60SecondsUpTo300AndNeverReset)
{
    // Each pause is 60 s longer than the one before, starting at 30 s: 30000, 90000, 150000,
    // 210000, 270000, and the next step, 330000, is capped at 300000 and stays there.
    BackOff backOff;
    std::vector<DWORD> pauses;
    for (int i = 0; i < 8; ++i) pauses.push_back(backOff.NextPauseMilliseconds());
    EXPECT_EQ((std::vector<DWORD>{30000, 90000, 150000, 210000, 270000, 300000, 300000, 300000}),
              pauses);

    FakePlatform platform;
    platform.StartRealProcesses(true);
    // A fresh BackOff starts again at 30000, so the sequence belongs to each object; Pause sleeps
    // through the platform, which records the sleeps.
    BackOff sleeping;
    sleeping.Pause();
    sleeping.Pause();
    EXPECT_EQ((std::vector<DWORD>{30000, 90000}), platform.Sleeps());
}

TEST_F(WatchLoopTest, EntriesAreFilteredInTheirOrder)
{
    // Every file that passes reaches the pipeline, whose settings read stops at the missing
    // image program (one box per file), so nothing is printed or moved here.
    ConfigureFolder(0, folder_.path());
    // With no image program the pipeline stops at its settings read, one box per file, so the box
    // count equals the number of files that passed the filters.
    settings_.Set("Image印刷Prog", "path", "");
    // excludedAs names the rule the expected line reports; nullptr means the file is expected to
    // be processed.
    struct Case {
        const char* name;
        const char* excludedAs;  // nullptr: processed
    } cases[] = {
        {"Template.pdf", nullptr},
        {"a.TMP", nullptr},
        {"report.docx", nullptr},
        {"noextension", nullptr},
        {"template.doc", "除外ファイル名"},  // Template.pdf differs only in case
        {"temp1.docx", "除外ファイル名"},
        {"~$memo.docx", "除外ファイル名"},
        {".gitkeep", "除外ファイル名"},
        {"b.tmp", "除外拡張子"},
        {"c.db", "除外拡張子"},
        {"d.ini", "除外拡張子"},
        {"e.partial", "除外拡張子"},
        {"f.pdf~lock", "除外拡張子"},
        {"g.crdownload", "除外拡張子"},
        {"h.~tm", "除外拡張子"},
        {"i.~tmp", "除外拡張子"},
        {"temp.tmp", "除外拡張子"},
    };
    std::vector<std::string> expected;
    size_t processed = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileBytes(File(c.name), "x"));
        if (c.excludedAs) {
            expected.push_back(Excluded(c.excludedAs, c.name));
        } else {
            for (auto& line : Processed(c.name)) expected.push_back(line);
            ++processed;
        }
    }
    // A directory whose name looks like a PDF gets no expected line, so the scan must skip it
    // without logging anything.
    CreateDirectoryA(File("sub.pdf").c_str(), nullptr);

    EXPECT_TRUE(Scan());

    EXPECT_EQ(Sorted(expected), Sorted(LogLines()));
    auto boxes = platform_.Boxes();
    ASSERT_EQ(processed, boxes.size());
    for (const auto& box : boxes) EXPECT_EQ("画像印刷のプログラムパスを取得できません。", box.text);
    // Neither excluded nor processed files are moved or deleted in this setup.
    for (const auto& c : cases) EXPECT_TRUE(FileExists(File(c.name))) << c.name;
}

TEST_F(WatchLoopTest, SeparatedSoundMarksAreWarnedAboutAtEveryScan)
{
    ConfigureFolder(0, folder_.path());
    settings_.Set("Image印刷Prog", "path", "");
    // A separate voiced or semi-voiced mark in the base name blocks the file with a warning box;
    // the third file has the mark only in its extension and goes on to the pipeline.
    ASSERT_TRUE(WriteFileBytes(File("か゛いど.txt"), "x"));
    ASSERT_TRUE(WriteFileBytes(File("ハ゜ン.pdf"), "x"));
    ASSERT_TRUE(WriteFileBytes(File("ガイド.txt.ハ゜"), "x"));  // the mark in the extension only

    EXPECT_TRUE(Scan());
    EXPECT_TRUE(Scan());

    std::vector<std::string> texts;
    for (const auto& box : platform_.Boxes()) {
        if (box.text == "画像印刷のプログラムパスを取得できません。") continue;
        EXPECT_EQ("オヴェリン", box.caption);
        EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), box.type);
        EXPECT_EQ(17, box.language);
        texts.push_back(box.text);
    }
    std::string voiced = "ファイル名: か゛いど.txt に分離濁点 \"゛\" がある場合は印刷できません。\n\n"
                         "ファイル名の濁音を漢字1文字で表現してください。";
    std::string semiVoiced = "ファイル名: ハ゜ン.pdf に分離半濁点 \"゜\" がある場合は印刷できません。"
                             "\n\nファイル名の半濁音を漢字1文字で表現してください。";
    // Two of each warning because there were two scans: a file is warned about again every time it
    // is found.
    EXPECT_EQ(Sorted({voiced, voiced, semiVoiced, semiVoiced}), Sorted(texts));
    // Only the file with the mark outside its base name went on to the pipeline.
    auto lines = LogLines();
    // Four lines are the ON/OFF pair of the one processed file, once for each scan.
    EXPECT_EQ(4u, lines.size());
    for (const auto& line : lines) EXPECT_NE(std::string::npos, line.find("ガイド.txt.ハ゜"));
}

TEST_F(WatchLoopTest, PdfOnlyModeLetsThroughOnlyTheTwoSpellingsOfPdf)
{
    ConfigureFolder(0, folder_.path());
    settings_.Set("Image印刷Prog", "path", "");
    settings_.Set("PDF印刷Prog", "PDFOnly", "1");
    for (const char* name : {"report.pdf", "other.PDF", "report.Pdf", "scan.jpg"})
        ASSERT_TRUE(WriteFileBytes(File(name), "x"));
    EXPECT_TRUE(Scan());
    // Only "pdf" and "PDF" pass; "report.Pdf" and the JPEG are dropped without any log line.
    std::vector<std::string> expected = Processed("report.pdf");
    for (auto& line : Processed("other.PDF")) expected.push_back(line);
    EXPECT_EQ(Sorted(expected), Sorted(LogLines()));
}

TEST_F(WatchLoopTest, AFileThatVanishesBeforeItsTurnIsLoggedWithMinus10)
{
    ConfigureFolder(0, folder_.path());
    settings_.Set("Image印刷Prog", "path", "");
    settings_.Set("印刷済みファイル", "todo", "フォルダーに移動");
    settings_.Set("印刷済みファイル", "Debug", "0");
    ASSERT_TRUE(WriteFileBytes(File("a.txt"), "x"));
    ASSERT_TRUE(WriteFileBytes(File("b.txt"), "x"));
    // The first file's box (its settings read fails) is the moment both files go away.
    struct DeletingPlatform : FakePlatform {
        std::function<void()> onBox;
        int PlatformBox(HWND owner, const char* text, const char* caption, UINT type,
                       WORD language) override
        {
            if (onBox) onBox();
            return FakePlatform::PlatformBox(owner, text, caption, type, language);
        }
    } platform;
    platform.onBox = [&] {
        DeleteFileA(File("a.txt").c_str());
        DeleteFileA(File("b.txt").c_str());
    };
    EXPECT_TRUE(Scan());
    // Only the first file reached the settings read, so there is one box.
    EXPECT_EQ(1u, platform.Boxes().size());
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    std::string a = std::string(kStamp) + " \"警告\", \"" + Printer() +
                    "\", フォルダーに移動, \"" + File("a") + "\", 0 Bytes, error = -10\n";
    std::string b = a;
    b.replace(b.find(File("a")), File("a").size(), File("b"));
    // Debug is off, so the only line is the vanished file's warning, and it names the file without
    // its extension; which of the two was first depends on listing order, so either line is
    // accepted.
    EXPECT_TRUE(lines[0] == a || lines[0] == b) << lines[0];
}

TEST_F(WatchLoopTest, AFileWhosePathIsBeyondTheLimitIsRefusedWithALogLine)
{
    ConfigureFolder(0, folder_.path());
    settings_.Set("印刷済みファイル", "Debug", "0");
    // Only the long form of a path makes such a file; the program meets it in a listing.
    std::string name(262 - folder_.path().size(), 'n');
    const std::string path = File(name);
    std::wstring longPath = L"\\\\?\\" + std::wstring(path.begin(), path.end());
    HANDLE file = CreateFileW(longPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                              nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    CloseHandle(file);
    EXPECT_TRUE(Scan());
    // Checked before the file is deleted, so it is cleaned up even when the expectation fails;
    // staying means the scan neither moved nor deleted it.
    bool stayed = GetFileAttributesW(longPath.c_str()) != INVALID_FILE_ATTRIBUTES;
    DeleteFileW(longPath.c_str());
    EXPECT_TRUE(stayed);
    EXPECT_EQ((std::vector<std::string>{std::string(kStamp) + " \"NG!\", \"" + Printer() +
                                        "\", パスが長すぎるため処理できません。, \"" + File(name) +
                                        "\", 0 Bytes, error = 206\n"}),
              LogLines());
    // The overlong path is refused with the log line alone and no box.
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(WatchLoopTest, AListingThatCannotStartIsLoggedWaitingForRecovery)
{
    // Scan is not called here, so printer_ is still empty, which is why the expected line has an
    // empty printer field; the pattern lies under a folder that does not exist, so the listing
    // fails at its start.
    std::string pattern = File("gone") + "\\*.*";
    CopyText(folderPath_, folder_.path().c_str());
    EXPECT_FALSE(ScanFolder(0, folderPath_, printer_, pdfProgram_, imageProgram_,
                            pattern.c_str()));
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(std::string(kStamp) + " \"NG!\", \"\", " + SystemErrorText(ERROR_PATH_NOT_FOUND) +
                  " " + pattern + ", \"" + folder_.path() +
                  "\\  Waiting for recovery ...\", 0 Bytes, error = 1024\n",
              lines[0]);
}

TEST_F(WatchLoopTest, AFailedWaitWritesTheFolderLineAndTheRecoveryLine)
{
    // One call writes two lines: the folder-numbered failure text with the system error, then the
    // recovery line with an empty printer field.
    LogWaitFailure(7, "C:\\w", "P", ERROR_ACCESS_DENIED);
    std::string text = "フォルダー# 7 の監視に失敗しました。: " + SystemErrorText(ERROR_ACCESS_DENIED);
    EXPECT_EQ((std::vector<std::string>{
                  std::string(kStamp) + " \"NG!\", \"P\", フォルダーの監視に失敗しました。, \"C:\\w\\" +
                      text + "\", 0 Bytes, error = 1014\n",
                  std::string(kStamp) + " \"NG!\", \"\", " + text +
                      ", \"C:\\w\\  Waiting for recovery ...\", 0 Bytes, error = 1024\n"}),
              LogLines());
}

namespace {

std::string Repeat(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

// FILE_NOTIFY_INFORMATION records as one wait returns them.
std::vector<DWORD> Records(const std::vector<std::pair<DWORD, std::wstring>>& entries)
{
    std::vector<BYTE> bytes;
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t start = bytes.size();
        size_t nameBytes = entries[i].second.size() * sizeof(wchar_t);
        // Each record is the header up to FileName plus the name's bytes, rounded up to a multiple
        // of 4: the header is 12 bytes, so "a.tmp" (10 bytes) gives 22, rounded up to 24.
        size_t length = (offsetof(FILE_NOTIFY_INFORMATION, FileName) + nameBytes + 3) & ~size_t(3);
        // resize fills the new bytes with zeros, so the padding after each name is zero.
        bytes.resize(start + length, 0);
        auto* record = reinterpret_cast<FILE_NOTIFY_INFORMATION*>(&bytes[start]);
        // The last record's offset is 0, which marks the end of the chain for the walker.
        record->NextEntryOffset = i + 1 < entries.size() ? static_cast<DWORD>(length) : 0;
        record->Action = entries[i].first;
        record->FileNameLength = static_cast<DWORD>(nameBytes);
        std::memcpy(record->FileName, entries[i].second.data(), nameBytes);
    }
    // Returned as DWORDs so the buffer is 4-byte aligned like one a real wait fills; the byte
    // count is rounded up to whole DWORDs.
    std::vector<DWORD> aligned((bytes.size() + 3) / 4);
    std::memcpy(aligned.data(), bytes.data(), bytes.size());
    return aligned;
}

}  // namespace

TEST_F(WatchLoopTest, ChangeRecordsDecideOnlyDebugLines)
{
    // As the expected lines show, one buffer gives at most one line: of two excluded .tmp names
    // only the first is logged, and a removal gives none.
    struct Case {
        std::vector<std::pair<DWORD, std::wstring>> records;
        std::vector<std::string> lines;  // the line after the stamp
    } cases[] = {
        {{{FILE_ACTION_ADDED, L"a.tmp"}},
         {" \"OK\", \"P\", *Debug* 除外拡張子 **, \"C:\\w\\a.tmp\", 0 Bytes\n"}},
        {{{FILE_ACTION_MODIFIED, L"temp.txt"}},
         {" \"NG!\", \"P\", *Debug* 除外ファイル名 **, \"C:\\w\\temp.txt\", 0 Bytes, error = 3\n"}},
        {{{FILE_ACTION_REMOVED, L"a.tmp"}}, {}},
        {{{FILE_ACTION_ADDED, L"~$x.docx"}, {FILE_ACTION_ADDED, L"b.db"}},
         {" \"OK\", \"P\", *Debug* 除外拡張子 **, \"C:\\w\\b.db\", 0 Bytes\n"}},
        {{{FILE_ACTION_ADDED, L"~$x.tmp"}},
         {" \"OK\", \"P\", *Debug* 除外拡張子 **, \"C:\\w\\~$x.tmp\", 0 Bytes\n"}},
        {{{FILE_ACTION_ADDED, L".x"}, {FILE_ACTION_ADDED, L"a.tmp"}}, {}},
        {{{FILE_ACTION_ADDED, L"a.txt"}, {FILE_ACTION_RENAMED_NEW_NAME, L"c.ini"}},
         {" \"NG!\", \"P\", *Debug* 除外拡張子 **, \"C:\\w\\c.ini\", 0 Bytes, error = 5\n"}},
        {{{FILE_ACTION_ADDED, L"a.tmp"}, {FILE_ACTION_ADDED, L"b.tmp"}},
         {" \"OK\", \"P\", *Debug* 除外拡張子 **, \"C:\\w\\a.tmp\", 0 Bytes\n"}},
        {{{FILE_ACTION_RENAMED_OLD_NAME, L"\x5831\x544A.tmp"}},
         {" \"NG!\", \"P\", *Debug* 除外拡張子 **, \"C:\\w\\報告.tmp\", 0 Bytes, error = 4\n"}},
        {{{FILE_ACTION_ADDED, L"\x00E9t\x00E9.txt"}},
         {" \"NG!\", \"P\", E001, \"C:\\w\",  error = 42\n"}},
        {{{FILE_ACTION_ADDED, std::wstring(300, L'\x5831') + L".tmp"}},
         {" \"NG!\", \"P\", E001, \"C:\\w\\" + Repeat("報", 129) + "\", 259 Bytes, error = 80\n"}},
    };
    for (const auto& c : cases) {
        NextCase();
        auto records = Records(c.records);
        // The length passed is the whole DWORD buffer in bytes, padding included.
        WalkChangeRecords(records.data(), static_cast<DWORD>(records.size() * 4), "C:\\w", "P");
        std::vector<std::string> expected;
        for (const auto& line : c.lines) expected.push_back(kStamp + line);
        EXPECT_EQ(expected, LogLines()) << c.lines.size();
    }
    NextCase();
    // No case raised a box; the decisions show up only as log lines.
    EXPECT_TRUE(platform_.Boxes().empty());
    // A null buffer with zero length is walked without writing any line.
    WalkChangeRecords(nullptr, 0, "C:\\w", "P");
    EXPECT_TRUE(LogLines().empty());
}
