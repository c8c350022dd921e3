// The result mail: the body lines go to the settings file, mail.ps1 sends one mail through
// PowerShell's Send-MailMessage, and mail.bat launches it hidden without being waited for.
//
// No value read from the settings file or taken from a file name can change what the script
// does: each one is written as a single-quoted PowerShell literal and the body as a literal
// here-string, so "$(...)", "$name" and backticks stay text. The password never stands in the
// script in clear: it is written in the current user's DPAPI-protected form, the hex text that
// ConvertTo-SecureString reads without -AsPlainText.
#include "tray/backends/result_mail.h"

#include <windows.h>
#include <wincrypt.h>

#include <string>
#include <vector>

#include "common/bounded_text.h"
#include "common/command_line.h"
#include "common/result_codes.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "tray/backends/print_steps.h"
#include "tray/backends/script_file.h"
#include "tray/backends/shell_verb.h"

namespace {

constexpr DWORD kAfterLaunchMs = 1000;

std::string FirstBodyLine(int result)
{
    const SYSTEMTIME now = seams::Get().LocalTime();
    char line[schema::mail::kBodySize];
    FormatText(line, sizeof line, "%d/%02d/%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
               now.wHour, now.wMinute, now.wSecond);
    if (result == 0)
        AppendText(line, " - プリンターに出力されました。");
    else if (result == result_code::kMoveGaveUp)
        AppendText(line, " - 印刷済みファイルを移動できませんでした。");
    else
        AppendText(line, " - 印刷が失敗しました。");
    return line;
}

void WriteMailBody(int result, const char* settingsFile, const char* folderPath,
                   const char* mailName, const char* printer, const char* actionText)
{
    const std::string lines[schema::mail::kBodyLineCount] = {
        FirstBodyLine(result),
        std::string("監視フォルダー : ") + folderPath,
        std::string("ファイル名 : ") + mailName,
        std::string("プリンター : ") + printer,
        std::string("印刷済みファイル : ") + actionText,
    };
    for (int i = 0; i < schema::mail::kBodyLineCount; ++i)
        settings::WriteText(settingsFile, schema::mail::kSection, schema::mail::kBodyKeys[i],
                            lines[i].c_str());
}

// Single quotation marks that end a single-quoted PowerShell string: the ASCII one and the
// typographic ‘ and ’, which PowerShell treats alike.
bool IsPowerShellQuote(const char* character, size_t width)
{
    if (width == 1) return character[0] == '\'';
    return std::string(character, width) == "‘" || std::string(character, width) == "’";
}

// A single-quoted PowerShell literal: every quotation mark that could end it is doubled.
std::string PowerShellLiteral(const std::string& text)
{
    std::string literal = "'";
    for (size_t i = 0; i < text.size();) {
        size_t width =
            IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        literal.append(text, i, width);
        if (IsPowerShellQuote(&text[i], width)) literal.append(text, i, width);
        i += width;
    }
    return literal + "'";
}

// "a@x.jp, b@y.jp" becomes 'a@x.jp','b@y.jp': blanks removed, one literal per address.
// Blanks and commas are single-byte characters that no double-byte character contains.
std::string RecipientList(const std::string& toAddress)
{
    std::string list;
    std::string address;
    for (char ch : toAddress) {
        if (ch == ' ') continue;
        if (ch == ',') {
            list += PowerShellLiteral(address) + ",";
            address.clear();
            continue;
        }
        address += ch;
    }
    return list + PowerShellLiteral(address);
}

// The password's DPAPI blob for the current user (UTF-16LE text, no entropy), in hex. False
// when the system cannot protect it.
bool ProtectedPasswordHex(const std::string& password, std::string* hex)
{
    std::vector<wchar_t> wide(password.size() + 1, L'\0');
    int length = password.empty() ? 0
                                  : MultiByteToWideChar(CP_ACP, 0, password.data(),
                                                        static_cast<int>(password.size()),
                                                        wide.data(), static_cast<int>(wide.size()));
    DATA_BLOB plain{static_cast<DWORD>(length * sizeof(wchar_t)),
                    reinterpret_cast<BYTE*>(wide.data())};
    DATA_BLOB sealed{};
    BOOL protectedOk = CryptProtectData(&plain, L"", nullptr, nullptr, nullptr,
                                        CRYPTPROTECT_UI_FORBIDDEN, &sealed);
    SecureZeroMemory(wide.data(), wide.size() * sizeof(wchar_t));
    if (!protectedOk) return false;
    static const char kDigits[] = "0123456789abcdef";
    hex->clear();
    for (DWORD i = 0; i < sealed.cbData; ++i) {
        *hex += kDigits[sealed.pbData[i] >> 4];
        *hex += kDigits[sealed.pbData[i] & 0x0F];
    }
    LocalFree(sealed.pbData);
    return true;
}

std::string ReadMailValue(const std::string& settingsFile, const char* key,
                          const char* fallback, size_t size)
{
    std::vector<char> value(size, '\0');
    DWORD length = settings::ReadText(settingsFile.c_str(), schema::mail::kSection, key,
                                      fallback, value.data(), static_cast<DWORD>(size));
    return std::string(value.data(), length);
}

// The stored password turned back into plain text.
std::string ReadPassword(const std::string& settingsFile)
{
    char stored[schema::mail::kPassSize];
    DWORD length = settings::ReadText(settingsFile.c_str(), schema::mail::kSection,
                                      schema::mail::kPass, "", stored, sizeof stored);
    UnscramblePassword(stored, static_cast<int>(length));
    std::string password(stored, length);
    SecureZeroMemory(stored, sizeof stored);
    return password;
}

std::string ComposeMailScript(const std::string& settingsFile, const std::string& passwordHex)
{
    using schema::mail::kBodySize;
    std::string script;
    auto line = [&script](const std::string& text) { script += text + "\r\n"; };
    line("$MailSv = " + PowerShellLiteral(ReadMailValue(settingsFile, schema::mail::kServer, "",
                                                        schema::mail::kServerSize)));
    line("$Port = " + PowerShellLiteral(ReadMailValue(settingsFile, schema::mail::kPort,
                                                      schema::mail::kPortDefault,
                                                      schema::mail::kPortSize)));
    line("$Encode = \"UTF8\"");
    line("$useraddress = " + PowerShellLiteral(ReadMailValue(settingsFile, schema::mail::kUser,
                                                             "", schema::mail::kUserSize)));
    line("$toaddress = " + RecipientList(ReadMailValue(settingsFile, schema::mail::kToAddress, "",
                                                       schema::mail::kToAddressSize)));
    line("$Subject = " + PowerShellLiteral(ReadMailValue(settingsFile, schema::mail::kSubject, "",
                                                         schema::mail::kSubjectSize)));
    line("$Body = @'");
    for (int i = 0; i < schema::mail::kBodyLineCount; ++i)
        line(ReadMailValue(settingsFile, schema::mail::kBodyKeys[i],
                           schema::mail::kBodyDefaults[i], kBodySize));
    line("'@");
    line("$pwd = '" + passwordHex + "' | ConvertTo-SecureString");
    line("$cred = New-Object System.Management.Automation.PSCredential $useraddress,$pwd");
    script += "Send-MailMessage -To $toaddress -From $useraddress -SmtpServer $MailSv -UseSsl "
              "-Credential $cred -Encoding $Encode -Port $Port -Subject $Subject -Body $Body";
    return script;
}

std::string MailScriptPath() { return TraySettingsFolderFile(schema::kMailScriptName); }

bool WriteMailLauncher(const std::string& launcherPath)
{
    // Quoted: the settings folder lies under the user's profile, whose name may hold a blank.
    const std::string content = "powershell -NoProfile -ExecutionPolicy Unrestricted " +
                                Quoted(BatchLiteral(MailScriptPath()));
    const ScriptFileBoxes boxes{"$APPDATA$\\Ovelin\\mail.bat ファイルをオープンできません。",
                                nullptr, "mail.bat ファイルをクローズできません。"};
    return WriteScriptFile(launcherPath, content, boxes);
}

}  // namespace

int SendResultMail(int result, const char* settingsFile, const char* folderPath,
                   const char* mailName, const char* printer, const char* actionText,
                   HWND owner)
{
    WriteMailBody(result, settingsFile, folderPath, mailName, printer, actionText);
    if (!WriteMailScript()) return 0;
    const std::string launcher = TraySettingsFolderFile(schema::kMailLauncherName);
    if (!WriteMailLauncher(launcher)) return 0;
    if (RunShellVerb(owner, "open", launcher.c_str()) != 0) return 0;
    SleepFor(kAfterLaunchMs);
    return 1;
}

int WriteMailScript()
{
    const std::string settingsFile = TraySettingsFile();
    std::string password = ReadPassword(settingsFile);
    std::string passwordHex;
    bool sealed = ProtectedPasswordHex(password, &passwordHex);
    SecureZeroMemory(&password[0], password.size());
    if (!sealed) {
        ShowScriptFileBox("メールのパスワードを保護できません。");
        return 0;
    }
    const ScriptFileBoxes boxes{"$APPDATA$\\Ovelin\\mail.ps1 ファイルをオープンできません。",
                                ".ps1 ファイルの書き込みに失敗しました。",
                                ".ps1 ファイルをクローズできません。"};
    return WriteScriptFile(MailScriptPath(), ComposeMailScript(settingsFile, passwordHex), boxes)
               ? 1
               : 0;
}

void UnscramblePassword(char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        byte = (i % 2 == 0) ? static_cast<unsigned char>(byte + schema::mail::kPassScrambleStep)
                            : static_cast<unsigned char>(byte - schema::mail::kPassScrambleStep);
        text[i] = static_cast<char>(byte);
    }
}
