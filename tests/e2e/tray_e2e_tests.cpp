// The tray monitor run for real under Wine, watched from outside as a user would: files are
// dropped into watched folders, boxes are answered by caption, and the results are read back
// from the folders, the daily log, the settings file and the CUPS PDF printer's output.
#include <gtest/gtest.h>


#include <string>

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "tests/support/desktop.h"
#include "tests/support/sample_pdf.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

namespace {

constexpr char kHiddenWindowTitle[] = "見えないメインウィンドウ";
constexpr int kExitCommand = 32783;
constexpr DWORD kBoxTimeout = 20000;
constexpr DWORD kPrintTimeout = 60000;

std::string BinFolder() { return OVELIN_BIN_DIR; }
std::string TrayProgram() { return BinFolder() + "\\Ovelin.exe"; }

std::string SettingsFile(const char* name = schema::kSettingsFileName)
{
    char path[schema::kPathSize];
    settings::SettingsFolderFile(name, path, kTrayCaption);
    return path;
}

// Drops a file into a folder as a copy from elsewhere would.
void DropFile(const std::string& folder, const std::string& name, const std::string& content)
{
    ASSERT_TRUE(DropFileInto(folder, name, content));
}

class TrayEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeleteFileA(SettingsFile().c_str());
        DeleteFileA(SettingsFile(schema::kCommandFileName).c_str());
        settings::EnsureSettingsFolder(kTrayCaption);
        folder0_ = watchRoot_.path() + "\\main";
        CreateDirectoryA(folder0_.c_str(), nullptr);
        bool ok = false;
        logAtStart_ = ReadFileBytes(TodaysLogPath(), &ok).size();

        Set("その他の設定", "DisableSplash", "1");
        Set("その他の設定", "StartupDelay", "1");
        Set("監視フォルダー", "path", folder0_);
        Set("プリンター", "name", PdfPrinter());
        Set("PDF印刷Prog", "path", "内蔵PDF印刷機能");
        Set("Image印刷Prog", "path", "内蔵画像印刷機能");
        Set("印刷済みファイル", "todo", "フォルダーに移動");
        Set("印刷済みファイル", "Log", "1");
    }

    // A box or a question may still be up; ending the process takes it away.
    void TearDown() override { tray_.Stop(); }

    static void Set(const char* section, const char* key, const std::string& value)
    {
        settings::WriteText(SettingsFile().c_str(), section, key, value.c_str());
    }
    static std::string Get(const char* section, const char* key)
    {
        char value[schema::kPathSize];
        settings::ReadText(SettingsFile().c_str(), section, key, "<missing>", value,
                           sizeof value);
        return value;
    }

    void StartTray(const std::string& arguments = "")
    {
        std::string line = "\"" + TrayProgram() + "\"";
        if (!arguments.empty()) line += " " + arguments;
        ASSERT_TRUE(tray_.Start(line, BinFolder()));
    }
    static bool HiddenWindowExists() { return FindWindowA(nullptr, kHiddenWindowTitle) != nullptr; }
    void StartTrayAndWaitForWindow()
    {
        StartTray();
        ASSERT_TRUE(WaitUntil(HiddenWindowExists, kBoxTimeout));
    }

    std::string NewLogText() const { return ReadFileBytes(TodaysLogPath()).substr(logAtStart_); }

    // The final log line of a processed file, after its timestamp.
    static std::string FinalLine(const char* status, const std::string& printer,
                                 const std::string& path, size_t size, int code)
    {
        std::string line = " \"" + std::string(status) + "\", \"" + printer + "\", フォルダーに移動, \"" +
                           path + "\", " + std::to_string(size) + " Bytes";
        if (code != 1 && code != 0) line += ", error = " + std::to_string(code);
        return line + "\n";
    }

    TempFolder watchRoot_{"e2e"};
    std::string folder0_;
    size_t logAtStart_ = 0;
    Program tray_;
};

}  // namespace

TEST_F(TrayEndToEnd, PdfInTheMainFolderIsPrintedMovedAndLogged)
{
    StartTrayAndWaitForWindow();

    const std::string name = OwnDocumentName("e2e", ".pdf");
    std::string pdf = MinimalPdf("Ovelin end to end 4711");
    DropFile(folder0_, name, pdf);

    std::string printed = folder0_ + "\\印刷済み\\" + name;
    ASSERT_TRUE(WaitUntil([&] { return FileExists(printed); }, kPrintTimeout))
        << DescribeVisibleBoxes();
    EXPECT_FALSE(FileExists(folder0_ + "\\" + name));
    std::string finalLine = FinalLine("OK", PdfPrinter(),
                                      folder0_ + "\\" + name, pdf.size(), 1);
    EXPECT_TRUE(WaitUntil([&] { return NewLogText().find(finalLine) != std::string::npos; },
                          kPrintTimeout))
        << NewLogText();

    const std::string text = PrintedPdfText(name, kPrintTimeout);
    EXPECT_NE(std::string::npos, text.find("Ovelin end to end 4711")) << text;
}

TEST_F(TrayEndToEnd, EmptyFileGoesToErrorWithCode1012)
{
    StartTrayAndWaitForWindow();
    DropFile(folder0_, "empty.txt", "");

    std::string moved = folder0_ + "\\Error\\empty.txt";
    ASSERT_TRUE(WaitUntil([&] { return FileExists(moved); }, kPrintTimeout));
    ASSERT_TRUE(WaitUntil([&] { return NewLogText().find("error = 1012") != std::string::npos; },
                          kPrintTimeout));
    EXPECT_NE(std::string::npos,
              NewLogText().find(FinalLine("NG!", PdfPrinter(),
                                          folder0_ + "\\empty.txt", 0, 1012)))
        << NewLogText();
}

TEST_F(TrayEndToEnd, FolderThreeUsesItsOwnPrinterThroughAUserCommand)
{
    std::string folder3 = watchRoot_.path() + "\\third";
    CreateDirectoryA(folder3.c_str(), nullptr);
    std::string printer3 = RawPrinterB();
    Set("監視フォルダー", "path3", folder3);
    Set("プリンター", "name3", printer3);
    std::string fake = std::string(OVELIN_E2E_FAKE_DIR) + "\\TextPrinter.exe";
    std::string record = watchRoot_.File("calls.txt");
    SetEnvironmentVariableA("OVELIN_FAKE_RECORD", record.c_str());
    // The program puts the path and the printer between quotation marks itself.
    settings::WriteText(SettingsFile(schema::kCommandFileName).c_str(), "Command Line", ".txt",
                        (fake + " %file %printer").c_str());
    StartTrayAndWaitForWindow();

    DropFile(folder3, "note.txt", "hello");
    std::string printed = folder3 + "\\印刷済み\\note.txt";
    ASSERT_TRUE(WaitUntil([&] { return FileExists(printed); }, kPrintTimeout))
        << DescribeVisibleBoxes() << NewLogText();
    EXPECT_EQ(fake + " \"" + folder3 + "\\note.txt\" \"" + printer3 + "\"\n",
              ReadFileBytes(record));
    SetEnvironmentVariableA("OVELIN_FAKE_RECORD", nullptr);
}

TEST_F(TrayEndToEnd, SecondStartIsRefusedAndTheFirstRunsOn)
{
    StartTrayAndWaitForWindow();
    Program second;
    ASSERT_TRUE(second.Start("\"" + TrayProgram() + "\"", BinFolder()));

    HWND box = WaitForBox("オヴェリン", kBoxTimeout);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("既に起動しています。\n右下のタスクトレイにアイコンがあります。", BoxText(box));
    PressButton(box, IDOK);
    ASSERT_TRUE(second.WaitForExit(kBoxTimeout));
    EXPECT_TRUE(tray_.Running());
}

TEST_F(TrayEndToEnd, StartupDelayOutOfRangeEndsWithCodeZero)
{
    Set("その他の設定", "StartupDelay", "301");
    StartTray();
    HWND box = WaitForBox("オヴェリン", kBoxTimeout);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("StartupDelay は １ ～ 300 (秒) に設定する必要があります。", BoxText(box));
    PressButton(box, IDOK);
    ASSERT_TRUE(tray_.WaitForExit(kBoxTimeout));
    EXPECT_EQ(0u, tray_.ExitCode());
    EXPECT_FALSE(HiddenWindowExists());
}

TEST_F(TrayEndToEnd, FirstStartWritesItsKeysAndAsksForAFolder)
{
    DeleteFileA(SettingsFile().c_str());
    StartTray();

    // The start-up window program runs first, then the first-run question comes up.
    HWND box = WaitForBox("オヴェリン", 30000);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(0u, BoxText(box).find("初期設定で \"監視フォルダー\" の設定が必要です。"));
    EXPECT_EQ("0", Get("その他の設定", "DisableSplash"));
    EXPECT_EQ("1", Get("その他の設定", "StartupDelay"));
    EXPECT_EQ("Ver. 7.96", Get("ProcID", "Version"));
    EXPECT_NE("<missing>", Get("ProcID", "Computer"));
    EXPECT_EQ("0", Get("印刷済みファイル", "Debug"));
    EXPECT_EQ("0", Get("PDF印刷Prog", "Wait"));
    EXPECT_EQ("20", Get("PDF印刷Prog", "Retry"));
    PressButton(box, IDCANCEL);

    // Without an icon the program goes on: it records itself and the default printer.
    ASSERT_TRUE(WaitUntil([&] { return Get("ProcID", "ID") == std::to_string(tray_.Id()); },
                          kBoxTimeout));
    const std::string defaultPrinter = DefaultPrinterName();
    ASSERT_FALSE(defaultPrinter.empty());
    EXPECT_EQ(defaultPrinter, Get("プリンター", "DefaultPrinter"));
    EXPECT_TRUE(tray_.Running());
}

TEST_F(TrayEndToEnd, ExitCommandCleansUpAfterTheQuestion)
{
    std::string mailBat = SettingsFile(schema::kMailLauncherName);
    ASSERT_TRUE(WriteFileBytes(mailBat, "rem"));
    std::string computerName = folder0_ + "\\管理\\ComputerName.ini";
    StartTrayAndWaitForWindow();
    ASSERT_TRUE(WaitUntil([&] { return FileExists(computerName); }, kBoxTimeout));

    PostMessageA(FindWindowA(nullptr, kHiddenWindowTitle), WM_COMMAND, kExitCommand, 0);
    HWND box = WaitForBox("オヴェリン", kBoxTimeout);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("オヴェリンを終了します。", BoxText(box));
    PressButton(box, IDOK);

    ASSERT_TRUE(tray_.WaitForExit(kBoxTimeout));
    EXPECT_FALSE(FileExists(mailBat));
    EXPECT_FALSE(FileExists(computerName));
}

TEST_F(TrayEndToEnd, ExitDuringASlowPrintEndsNormally)
{
    // A user command that takes a while: the exit comes while a watch thread waits for it.
    std::string fake = std::string(OVELIN_E2E_FAKE_DIR) + "\\TextPrinter.exe";
    std::string record = watchRoot_.File("calls.txt");
    SetEnvironmentVariableA("OVELIN_FAKE_RECORD", record.c_str());
    SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", "4000");
    settings::WriteText(SettingsFile(schema::kCommandFileName).c_str(), "Command Line", ".txt",
                        (fake + " %file %printer").c_str());
    StartTrayAndWaitForWindow();
    SetEnvironmentVariableA("OVELIN_FAKE_RECORD", nullptr);
    SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", nullptr);

    DropFile(folder0_, "slow.txt", "hello");
    ASSERT_TRUE(WaitUntil([&] { return FileExists(record); }, kPrintTimeout))
        << DescribeVisibleBoxes() << NewLogText();
    PostMessageA(FindWindowA(nullptr, kHiddenWindowTitle), WM_COMMAND, kExitCommand, 0);
    HWND box = WaitForBox("オヴェリン", kBoxTimeout);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("オヴェリンを終了します。", BoxText(box));
    PressButton(box, IDOK);

    ASSERT_TRUE(tray_.WaitForExit(kBoxTimeout)) << DescribeVisibleBoxes();
    EXPECT_EQ(0u, tray_.ExitCode());
    // The print was cut short with the process: the file stays for the next run.
    EXPECT_TRUE(FileExists(folder0_ + "\\slow.txt"));
}

TEST_F(TrayEndToEnd, WaitTerminateWaitsForTheNamedProcess)
{
    struct Case {
        const char* option;
    } cases[] = {{"/waitterminate"}, {"-WaitTerminate"}};
    for (const auto& c : cases) {
        Program earlier;  // the start-up window program lives about two seconds
        ASSERT_TRUE(earlier.Start("\"" + BinFolder() + "\\Glimra.exe\"", BinFolder()));
        StartTray(std::string(c.option) + " " + std::to_string(earlier.Id()));
        ASSERT_TRUE(WaitUntil(HiddenWindowExists, kBoxTimeout)) << c.option;
        EXPECT_FALSE(earlier.Running()) << c.option;

        PostMessageA(FindWindowA(nullptr, kHiddenWindowTitle), WM_COMMAND, kExitCommand, 0);
        HWND box = WaitForBox("オヴェリン", kBoxTimeout);
        ASSERT_NE(nullptr, box);
        PressButton(box, IDOK);
        ASSERT_TRUE(tray_.WaitForExit(kBoxTimeout));
        tray_.Stop();
    }
}
