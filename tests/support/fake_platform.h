// A stand-in platform for unit tests: records every wait and box, answers boxes from a queue
// (IDOK when empty) and tells a fixed local time.
#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "common/seams.h"

struct RecordedBox {
    bool appBox = false;  // the class library's application box
    HWND owner = nullptr;
    std::string text;     // Shift-JIS, as shown
    std::string caption;
    UINT type = 0;
    WORD language = 0;
};

class FakePlatform : public seams::Platform {
public:
    FakePlatform();   // installs itself
    ~FakePlatform();  // puts the real platform back

    void Sleep(DWORD milliseconds) override;
    int MessageBox(HWND owner, const char* text, const char* caption, UINT type,
                   WORD language) override;
    int AppMessageBox(HWND owner, const char* text, const char* caption, UINT type) override;
    SYSTEMTIME LocalTime() override;

    void AnswerNextBox(int answer);
    void SetLocalTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second);

    std::vector<DWORD> Sleeps() const;
    std::vector<RecordedBox> Boxes() const;
    DWORD TotalSleep() const;

private:
    mutable std::mutex mutex_;
    std::vector<DWORD> sleeps_;
    std::vector<RecordedBox> boxes_;
    std::deque<int> answers_;
    SYSTEMTIME now_{};
};

// UTF-8 source text to the Shift-JIS the programs use, for building expected values where the
// test file is compiled with another charset. Our test sources are compiled to CP932 as well,
// so literals can be compared directly; this is for text from outside (file names on disk).
std::string Utf8ToSjis(const std::string& utf8);
std::string SjisToUtf8(const std::string& sjis);
