// User print commands: a command template per extension in Command.ini, written by the user,
// run hidden in place of every other back-end.
//
// A command that runs through cmd (the program is cmd, or a batch file is named) gets the
// file's path between quotation marks, but cmd expands "%NAME%" there all the same: a file
// named "x%CMDCMDLINE%&calc&.txt" would break out of the quotes and start a program of its
// own. Anyone who can write to the watched folder chooses the names, so such a command is not
// run for a path that holds "%"; the file goes to "Error" like any unprinted file.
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

// True when the program of the template, its first word or the quoted text at its start, is
// cmd (any folder, with or without ".exe"), in any letter case; cmd also reads "cmd/c" as
// "cmd /c".
bool ProgramIsCmd(const std::string& lowered)
{
    std::string program;
    if (!lowered.empty() && lowered[0] == '"')
        program = lowered.substr(1, lowered.find('"', 1) - 1);
    else
        program = lowered.substr(0, lowered.find_first_of(" \t"));
    const std::string name = FileNamePart(program.c_str());
    return name == "cmd" || name == "cmd.exe" || BeginsWith(program.c_str(), "cmd/") ||
           BeginsWith(program.c_str(), "cmd.exe/");
}

// True when the template names a ".bat" or ".cmd" file anywhere, in any letter case: the
// extension ends at a blank, a quotation mark or the end of the template.
bool NamesBatchFile(const std::string& lowered)
{
    for (const char* extension : {".bat", ".cmd"}) {
        for (const char* at = FindText(lowered.c_str(), extension); at;
             at = FindText(at + 1, extension)) {
            const char next = at[std::strlen(extension)];
            if (next == '\0' || next == ' ' || next == '\t' || next == '"') return true;
        }
    }
    return false;
}

bool RunsThroughCmd(const char* commandTemplate)
{
    const std::string lowered = LowerAsciiLetters(commandTemplate);
    return ProgramIsCmd(lowered) || NamesBatchFile(lowered);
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
    if (RunsThroughCmd(commandTemplate) && FindText(path, "%")) {
        WriteFileNote(path, printer,
                      "パスに % を含むファイルには cmd で実行するユーザー定義印刷を行いません。",
                      0, result_code::kExpandedByCmd);
        return result_code::kExpandedByCmd;
    }
    std::string command;
    if (!FillTemplate(commandTemplate, printer, path, &command)) return result_code::kNotStarted;

    return RunPrintProgram(
        command,
        "ユーザー定義印刷アプリケーションプログラムを起動できません。\n\"インストールパスを確認してください。");
}
