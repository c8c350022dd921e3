// The result mail: the body lines, mail.ps1 and mail.bat byte for byte, the protected password,
// and the launcher opened through the shell. Wine's powershell does nothing, so a fake
// powershell.exe beside the test (the current folder, where cmd looks first) records the launch.
#include <gtest/gtest.h>

#include <windows.h>
#include <wincrypt.h>

#include <cstring>

#include "common/settings_schema.h"
#include "tests/backends/backend_fixture.h"
#include "tray/backends/result_mail.h"
#include "tray/backends/script_file.h"

namespace {

// The form in which the mail-settings program stores a password.
std::string Scrambled(const std::string& plain)
{
    // Subtracts the step at even positions and adds it at odd ones, the inverse of
    // UnscramblePassword tested at the end; the cast back to char lets a byte wrap.
    std::string stored = plain;
    for (size_t i = 0; i < stored.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(stored[i]);
        stored[i] = static_cast<char>(i % 2 == 0 ? byte - schema::mail::kPassScrambleStep
                                                 : byte + schema::mail::kPassScrambleStep);
    }
    return stored;
}

// Splits on CRLF and always pushes the text after the last one, so "a\r\nb" gives {"a","b"}, and a
// trailing CRLF would give a final empty line.
std::vector<std::string> ScriptLines(const std::string& script)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = script.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(script.substr(start, end - start));
    lines.push_back(script.substr(start));
    return lines;
}

// The password that the script's protected hex text holds, read back with DPAPI.
std::wstring UnprotectHex(const std::string& hex, bool* ok)
{
    std::vector<BYTE> bytes;
    // Two hex digits per byte; an odd trailing digit is ignored.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    DATA_BLOB sealed{static_cast<DWORD>(bytes.size()), bytes.data()};
    DATA_BLOB plain{};
    *ok = CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr,
                             CRYPTPROTECT_UI_FORBIDDEN, &plain) != FALSE;
    if (!*ok) return L"";
    // The sealed data holds UTF-16 text, so cbData / 2 gives its length; LocalFree releases the
    // buffer DPAPI allocated.
    std::wstring text(reinterpret_cast<wchar_t*>(plain.pbData), plain.cbData / sizeof(wchar_t));
    LocalFree(plain.pbData);
    return text;
}

std::wstring Wide(const std::string& sjis)
{
    // One wide character per byte is always enough, since every character takes at least one byte;
    // the buffer is then cut to the count returned, which is 0 on failure.
    std::wstring wide(sjis.size(), L'\0');
    int length = MultiByteToWideChar(932, 0, sjis.data(), static_cast<int>(sjis.size()), &wide[0],
                                     static_cast<int>(wide.size()));
    wide.resize(length);
    return wide;
}

class ResultMailTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // cmd looks first in the current folder, so the fake powershell.exe there records the
        // launch.
        SetCurrentDirectoryA(TestProgramFolder().c_str());
        settingsFile_ = SettingsFolder() + "Ovelin.ini";
        // Base values of the メール section that every test starts from; tests overwrite single keys.
        Mail("Server", "smtp.example.jp");
        Mail("Port", "465");
        Mail("User", "sender@example.jp");
        Mail("ToAddress", "a@example.jp");
        Mail("Subject", "印刷結果");
    }

    void Mail(const char* key, const std::string& value) { Set("メール", key, value.c_str()); }

    std::string Body(int line) const
    {
        // Reads Body<line> back from the settings file; values longer than the buffer are cut.
        char value[256] = "";
        GetPrivateProfileStringA("メール", ("Body" + std::to_string(line)).c_str(), "", value,
                                 sizeof value, settingsFile_.c_str());
        return value;
    }

    std::string Script() const { return ReadFileBytes(SettingsFolder() + "mail.ps1"); }

    int Send(int result)
    {
        // Fixed folder, file, printer and disposal text; only the result code varies.
        return SendResultMail(result, settingsFile_.c_str(), "C:\\監視\\受付", "請求書.pdf",
                              "TestRawA", "フォルダーに移動");
    }

    std::string settingsFile_;
};

TEST_F(ResultMailTest, SendWritesBodyScriptAndLauncherAndOpensTheLauncher)
{
    Mail("Pass", Scrambled("s3cret"));
    // A successful send returns 1.
    EXPECT_EQ(Send(0), 1);

    EXPECT_EQ(Body(1), "2026/12/13 09:05:07 - プリンターに出力されました。");
    EXPECT_EQ(Body(2), "監視フォルダー : C:\\監視\\受付");
    EXPECT_EQ(Body(3), "ファイル名 : 請求書.pdf");
    EXPECT_EQ(Body(4), "プリンター : TestRawA");
    EXPECT_EQ(Body(5), "印刷済みファイル : フォルダーに移動");

    const std::vector<std::string> lines = ScriptLines(Script());
    // 16 lines: six assignments, a here-string of seven lines (opener, five body lines, closer),
    // then the password, credential and send lines at 13, 14 and 15.
    ASSERT_EQ(lines.size(), 16u);
    const std::vector<std::string> expected = {
        "$MailSv = 'smtp.example.jp'",
        "$Port = '465'",
        "$Encode = \"UTF8\"",
        "$useraddress = 'sender@example.jp'",
        "$toaddress = 'a@example.jp'",
        "$Subject = '印刷結果'",
        "$Body = @'",
        "2026/12/13 09:05:07 - プリンターに出力されました。",
        "監視フォルダー : C:\\監視\\受付",
        "ファイル名 : 請求書.pdf",
        "プリンター : TestRawA",
        "印刷済みファイル : フォルダーに移動",
        "'@",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 13), expected);
    EXPECT_EQ(lines[14],
              "$cred = New-Object System.Management.Automation.PSCredential $useraddress,$pwd");
    EXPECT_EQ(lines[15],
              "Send-MailMessage -To $toaddress -From $useraddress -SmtpServer $MailSv -UseSsl "
              "-Credential $cred -Encoding $Encode -Port $Port -Subject $Subject -Body $Body");

    // One line with the script path quoted; mail.bat holds it byte for byte and the fake records
    // the same text.
    const std::string launcher = "powershell -NoProfile -ExecutionPolicy Unrestricted \"" +
                                 SettingsFolder() + "mail.ps1\"";
    EXPECT_EQ(ReadFileBytes(SettingsFolder() + "mail.bat"), launcher);
    EXPECT_EQ(WaitForCalls(1), std::vector<std::string>{launcher});
    EXPECT_EQ(platform_.Sleeps(), std::vector<DWORD>{1000});
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(ResultMailTest, PasswordIsWrittenOnlyInItsProtectedForm)
{
    // Quote, dollar, parentheses, backtick and double quote would all break a PowerShell literal
    // if written in plain text.
    const std::string password = "p'w$(x)`\"Pa55";
    Mail("Pass", Scrambled(password));
    ASSERT_EQ(WriteMailScript(), 1);
    const std::string script = Script();
    EXPECT_EQ(script.find("p'w"), std::string::npos);
    EXPECT_EQ(script.find("AsPlainText"), std::string::npos);

    const std::string line = ScriptLines(script).at(13);
    const std::string head = "$pwd = '";
    const std::string tail = "' | ConvertTo-SecureString";
    ASSERT_EQ(line.compare(0, head.size(), head), 0) << line;
    ASSERT_EQ(line.compare(line.size() - tail.size(), tail.size(), tail), 0) << line;
    const std::string hex = line.substr(head.size(), line.size() - head.size() - tail.size());
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    bool ok = false;
    EXPECT_EQ(UnprotectHex(hex, &ok), Wide(password));
    EXPECT_TRUE(ok);
}

TEST_F(ResultMailTest, EmptyPasswordIsProtectedToo)
{
    ASSERT_EQ(WriteMailScript(), 1);
    const std::string line = ScriptLines(Script()).at(13);
    // 8 and 26 are the lengths of the head "$pwd = '" and the tail "' | ConvertTo-SecureString".
    const std::string hex = line.substr(8, line.size() - 8 - 26);
    bool ok = false;
    // Even an empty password is written as a sealed blob that unprotects to empty text.
    EXPECT_EQ(UnprotectHex(hex, &ok), L"");
    EXPECT_TRUE(ok);
}

TEST_F(ResultMailTest, FirstBodyLineNamesTheResult)
{
    struct Case {
        int result;
        const char* ending;
    } cases[] = {
        {0, " - プリンターに出力されました。"},
        {1011, " - 印刷済みファイルを移動できませんでした。"},
        {1, " - 印刷が失敗しました。"},
        {1012, " - 印刷が失敗しました。"},
        {5, " - 印刷が失敗しました。"},
        {-1, " - 印刷が失敗しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(Send(c.result), 1) << ::testing::PrintToString(BoxTexts());
        EXPECT_EQ(Body(1), std::string("2026/12/13 09:05:07") + c.ending);
        EXPECT_EQ(ScriptLines(Script()).at(7), std::string("2026/12/13 09:05:07") + c.ending);
    }
    // Waits until each of the six sends has recorded its launch.
    WaitForCalls(6);
}

TEST_F(ResultMailTest, RecipientsBecomeOneLiteralEach)
{
    // Split on commas with blanks trimmed; each address becomes its own single-quoted literal.
    Mail("ToAddress", "a@x.jp , b@y.jp,c@z.jp");
    ASSERT_EQ(WriteMailScript(), 1);
    EXPECT_EQ(ScriptLines(Script()).at(4), "$toaddress = 'a@x.jp','b@y.jp','c@z.jp'");
}

TEST_F(ResultMailTest, LongRecipientListIsNeverCut)
{
    // 127 bytes kept by the read; the rewritten list is longer and stays whole.
    std::string toAddress;
    std::string expected = "$toaddress = ";
    // Each address plus its comma takes at most 10 bytes, so the raw list stays within the 127
    // bytes the read keeps.
    for (int i = 0; toAddress.size() + 10 <= 127; ++i) {
        std::string address = "u" + std::to_string(i) + "@ex.jp";
        toAddress += (i ? "," : "") + address;
        expected += std::string(i ? "," : "") + "'" + address + "'";
    }
    Mail("ToAddress", toAddress);
    ASSERT_EQ(WriteMailScript(), 1);
    // The rewritten line must exceed 13 + 127, so a cut at the read size would show.
    EXPECT_GT(expected.size(), 13u + 127u);
    EXPECT_EQ(ScriptLines(Script()).at(4), expected);
}

TEST_F(ResultMailTest, LauncherThatCannotBeWrittenSendsNothing)
{
    // A folder in place of mail.bat makes its open fail: 0 comes back and two boxes appear,
    // mail.ps1 is already written, and there is no sleep and no shell run.
    CreateDirectoryA((SettingsFolder() + "mail.bat").c_str(), nullptr);
    EXPECT_EQ(Send(0), 0);
    RemoveDirectoryA((SettingsFolder() + "mail.bat").c_str());
    const std::vector<RecordedBox> boxes = platform_.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "$APPDATA$\\Ovelin\\mail.bat ファイルをオープンできません。");
    EXPECT_EQ(boxes[0].caption, "オヴェリ");
    EXPECT_EQ(boxes[1].caption, "オヴェリン");
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_OK));  // plain: no icon, default language
    EXPECT_EQ(boxes[1].language, 0);
    EXPECT_TRUE(FileExists(SettingsFolder() + "mail.ps1"));
    EXPECT_TRUE(platform_.Sleeps().empty());
    // The launcher was never opened, so nothing can record a call later.
    EXPECT_TRUE(platform_.ShellRuns().empty());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ResultMailTest, MissingValuesTakeTheirDefaults)
{
    // Without a settings file the defaults are empty strings, port 587 and the default body texts.
    DeleteFileA(settingsFile_.c_str());
    ASSERT_EQ(WriteMailScript(), 1);
    const std::vector<std::string> lines = ScriptLines(Script());
    EXPECT_EQ(lines.at(0), "$MailSv = ''");
    EXPECT_EQ(lines.at(1), "$Port = '587'");
    EXPECT_EQ(lines.at(3), "$useraddress = ''");
    EXPECT_EQ(lines.at(4), "$toaddress = ''");
    EXPECT_EQ(lines.at(5), "$Subject = ''");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 12),
              (std::vector<std::string>{"印刷結果: 日付", "印刷結果：監視フォルダー",
                                        "印刷結果：ファイル名", "印刷結果：プリンター名",
                                        "印刷結果：印刷済みファイル"}));
}

TEST_F(ResultMailTest, NoValueCanChangeWhatTheScriptDoes)
{
    // Each value tries to end its literal or expand text.
    Mail("Server", "smtp'; Remove-Item C:\\ -Recurse; '");
    Mail("Subject", "$(Get-Date) `n $env:USERNAME ‘quoted’");
    Mail("ToAddress", "a'@x.jp");
    EXPECT_EQ(SendResultMail(1, settingsFile_.c_str(), "C:\\in\\$(calc)", "a'b`$x.pdf",
                             "Printer'", "フォルダーに移動"),
              1);
    const std::vector<std::string> lines = ScriptLines(Script());
    // Single quotes are doubled inside single-quoted literals, and curly single quotes too, since
    // PowerShell also reads them as quotation marks; $ and backticks stay as they are because such
    // literals expand nothing.
    EXPECT_EQ(lines.at(0), "$MailSv = 'smtp''; Remove-Item C:\\ -Recurse; '''");
    EXPECT_EQ(lines.at(5), "$Subject = '$(Get-Date) `n $env:USERNAME ‘‘quoted’’'");
    EXPECT_EQ(lines.at(4), "$toaddress = 'a''@x.jp'");
    // Inside the literal here-string nothing is expanded and no quotation mark ends it.
    EXPECT_EQ(lines.at(6), "$Body = @'");
    EXPECT_EQ(lines.at(8), "監視フォルダー : C:\\in\\$(calc)");
    EXPECT_EQ(lines.at(9), "ファイル名 : a'b`$x.pdf");
    EXPECT_EQ(lines.at(12), "'@");
    // One send, so one launch to wait for.
    WaitForCalls(1);
}

TEST_F(ResultMailTest, LastScriptLineHasNoLineEnd)
{
    ASSERT_EQ(WriteMailScript(), 1);
    const std::string script = Script();
    // The script ends with the send line and no CRLF: 15 line ends for 16 lines, and the first LF
    // comes right after a CR.
    EXPECT_EQ(script.substr(script.size() - 12), " -Body $Body");
    size_t lineEnds = 0;
    for (size_t at = 0; (at = script.find("\r\n", at)) != std::string::npos; at += 2) ++lineEnds;
    EXPECT_EQ(lineEnds, 15u);
    EXPECT_EQ(script.find('\n', 0) - 1, script.find("\r\n"));
}

TEST_F(ResultMailTest, ScriptThatCannotBeOpenedShowsBoxesAndSendsNothing)
{
    // A folder in place of the script makes its open fail.
    CreateDirectoryA((SettingsFolder() + "mail.ps1").c_str(), nullptr);
    // If the script cannot be opened, 0 comes back with two boxes; mail.bat is never written and
    // there is no sleep.
    EXPECT_EQ(Send(0), 0);
    RemoveDirectoryA((SettingsFolder() + "mail.ps1").c_str());
    const std::vector<RecordedBox> boxes = platform_.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "$APPDATA$\\Ovelin\\mail.ps1 ファイルをオープンできません。");
    EXPECT_EQ(boxes[0].caption, "オヴェリ");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(boxes[0].language, 17);
    EXPECT_EQ(boxes[1].caption, "オヴェリン");
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_OK));  // plain: no icon, default language
    EXPECT_EQ(boxes[1].language, 0);
    EXPECT_FALSE(FileExists(SettingsFolder() + "mail.bat"));
    EXPECT_TRUE(platform_.Sleeps().empty());
}

TEST(UnscramblePassword, AddsAtEvenAndSubtractsAtOddPositionsWithWrapAround)
{
    // The expected values are masked to 8 bits, so the check holds whether or not a sum leaves the
    // byte range.
    char text[] = {'a', 'b', '\xFE', '\x01', 'z'};
    UnscramblePassword(text, 5);
    const int step = schema::mail::kPassScrambleStep;
    EXPECT_EQ(text[0], 'a' + step);
    EXPECT_EQ(text[1], 'b' - step);
    EXPECT_EQ(static_cast<unsigned char>(text[2]), (0xFE + step) & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(text[3]), (0x01 - step) & 0xFF);
    EXPECT_EQ(text[4], 'z' + step);
}

TEST(BatchLiteral, DoublesEveryPercentSign)
{
    // Every % is doubled, including both around PATH, so cmd reads the text as it stands.
    EXPECT_EQ(BatchLiteral("C:\\100%\\%PATH%\\予定.pdf"), "C:\\100%%\\%%PATH%%\\予定.pdf");
    EXPECT_EQ(BatchLiteral("plain"), "plain");
}

}  // namespace
