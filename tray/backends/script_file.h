// The files that the tray monitor writes for other programs to run: adobe.bat, mail.ps1 and
// mail.bat. Each is replaced whole, in the bytes given (Shift-JIS, CR LF where the caller put
// them).
#pragma once
#include <string>

// Texts of the boxes for one file; a null text means that failure shows no box.
struct ScriptFileBoxes {
    const char* openFailed;
    const char* writeFailed;
    const char* closeFailed;
};

// Writes `content` to `path`, replacing it. A failure shows its box (captioned "オヴェリ",
// Japanese, error icon; an open failure then also the system's text in a plain box captioned
// "オヴェリン") and returns false; a short write with no box of its own returns true.
bool WriteScriptFile(const std::string& path, const std::string& content,
                     const ScriptFileBoxes& boxes);

// A box about one of these files: captioned "オヴェリ", Japanese, error icon.
void ShowScriptFileBox(const char* text);

// A text as a batch file line must hold it so that cmd passes it on as written: every "%"
// doubled, so a path holding "%NAME%" is never expanded.
std::string BatchLiteral(const std::string& text);
