// User print commands: a command template per extension in Command.ini, written by the user,
// run hidden in place of every other back-end.
#include "tray/backends/user_command.h"

#include <cstring>
#include <string>

#include "common/bounded_text.h"
#include "common/command_line.h"
#include "common/result_codes.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "common/window_messages.h"
#include "tray/backends/print_steps.h"
#include "tray/backends/process_runner.h"

namespace {

// The printer between quotation marks must fit a field of 128 bytes and the finished command
// line a buffer of 2,048 bytes; a longer one is refused, never cut.
constexpr size_t kQuotedPrinterSize = 128;
constexpr size_t kCommandLineSize = 2048;

std::string CommandFile() { return TraySettingsFolderFile(schema::kCommandFileName); }

bool HasPlaceholder(const char* commandTemplate)
{
    return FindText(commandTemplate, schema::command::kFilePlaceholder) ||
           FindText(commandTemplate, schema::command::kPrinterPlaceholder);
}

// A printer named in Command.ini replaces the folder's printer, in the caller's buffer too.
void TakeCommandFilePrinter(char* printer)
{
    char named[schema::kPathSize];
    settings::ReadText(CommandFile().c_str(), schema::command::kSection,
                       schema::command::kPrinter, "", named, sizeof named);
    if (named[0] != '\0') CopyText(printer, schema::kPathSize, named);
}

// The earlier of the two placeholders at or after `from`, with its length and replacement.
const char* NextPlaceholder(const char* from, const std::string& printerField,
                            const std::string& fileField, size_t* length,
                            const std::string** replacement)
{
    const char* printerAt = FindText(from, schema::command::kPrinterPlaceholder);
    const char* fileAt = FindText(from, schema::command::kFilePlaceholder);
    if (printerAt && (!fileAt || printerAt < fileAt)) {
        *length = std::strlen(schema::command::kPrinterPlaceholder);
        *replacement = &printerField;
        return printerAt;
    }
    if (fileAt) {
        *length = std::strlen(schema::command::kFilePlaceholder);
        *replacement = &fileField;
    }
    return fileAt;
}

// Replaces "%printer" by the quoted printer and "%file" by the quoted path, matched exactly
// and with case, in one pass: a replaced text is never searched again, so a printer name that
// holds "%file" stays as it is. False after a box when a limit is passed.
bool FillTemplate(const char* commandTemplate, const char* printer, const char* path,
                  std::string* command)
{
    const std::string printerField = Quoted(printer);
    const std::string fileField = Quoted(path);
    const bool usesPrinter = FindText(commandTemplate, schema::command::kPrinterPlaceholder);
    if (usesPrinter && printerField.size() >= kQuotedPrinterSize) {
        ShowBox("ユーザー定義印刷のプリンター名が長すぎます。", kTrayCaption, MB_OK);
        return false;
    }
    command->clear();
    const char* rest = commandTemplate;
    size_t length = 0;
    const std::string* replacement = nullptr;
    while (const char* at = NextPlaceholder(rest, printerField, fileField, &length, &replacement)) {
        command->append(rest, at);
        command->append(*replacement);
        rest = at + length;
    }
    command->append(rest);
    if (command->size() >= kCommandLineSize) {
        ShowBox("ユーザー定義印刷のコマンドラインが長すぎます。", kTrayCaption, MB_OK);
        return false;
    }
    return true;
}

}  // namespace

int GetUserCommand(const char* path, char* commandTemplate)
{
    commandTemplate[0] = '\0';
    const std::string extension = SplitPath(path).extension;
    if (extension.empty()) return 0;
    return static_cast<int>(settings::ReadText(CommandFile().c_str(), schema::command::kSection,
                                               extension.c_str(), "", commandTemplate,
                                               schema::kPathSize));
}

int PrintWithCommand(char* printer, const char* commandTemplate, const char* path)
{
    if (!HasPlaceholder(commandTemplate)) {
        ShowBox("コマンドラインの書式が正しくありません。", kTrayCaption, MB_OK);
        return result_code::kNotStarted;
    }
    TakeCommandFilePrinter(printer);
    std::string command;
    if (!FillTemplate(commandTemplate, printer, path, &command)) return result_code::kNotStarted;

    return RunPrintProgram(
        command,
        "ユーザー定義印刷アプリケーションプログラムを起動できません。\n\"インストールパスを確認してください。");
}
