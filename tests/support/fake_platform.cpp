#include "tests/support/fake_platform.h"

#include <numeric>

FakePlatform::FakePlatform()
{
    SetLocalTime(2026, 12, 13, 9, 5, 7);
    seams::Install(this);
}

FakePlatform::~FakePlatform() { seams::Install(nullptr); }

void FakePlatform::Sleep(DWORD milliseconds)
{
    std::lock_guard<std::mutex> lock(mutex_);
    sleeps_.push_back(milliseconds);
}

int FakePlatform::MessageBox(HWND owner, const char* text, const char* caption, UINT type,
                             WORD language)
{
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.push_back({false, owner, text ? text : "", caption ? caption : "", type, language});
    if (answers_.empty()) return IDOK;
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

int FakePlatform::AppMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.push_back({true, owner, text ? text : "", caption ? caption : "", type, 0});
    if (answers_.empty()) return IDOK;
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

SYSTEMTIME FakePlatform::LocalTime()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return now_;
}

void FakePlatform::AnswerNextBox(int answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back(answer);
}

void FakePlatform::SetLocalTime(WORD year, WORD month, WORD day, WORD hour, WORD minute,
                                WORD second)
{
    std::lock_guard<std::mutex> lock(mutex_);
    now_ = SYSTEMTIME{};
    now_.wYear = year;
    now_.wMonth = month;
    now_.wDay = day;
    now_.wHour = hour;
    now_.wMinute = minute;
    now_.wSecond = second;
}

std::vector<DWORD> FakePlatform::Sleeps() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return sleeps_;
}

std::vector<RecordedBox> FakePlatform::Boxes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return boxes_;
}

DWORD FakePlatform::TotalSleep() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::accumulate(sleeps_.begin(), sleeps_.end(), DWORD{0});
}

static std::string Convert(const std::string& text, UINT from, UINT to)
{
    if (text.empty()) return text;
    int wideLength = MultiByteToWideChar(from, 0, text.data(), (int)text.size(), nullptr, 0);
    std::wstring wide(wideLength, L'\0');
    MultiByteToWideChar(from, 0, text.data(), (int)text.size(), &wide[0], wideLength);
    int length = WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(length, '\0');
    WideCharToMultiByte(to, 0, wide.data(), wideLength, &out[0], length, nullptr, nullptr);
    return out;
}

std::string Utf8ToSjis(const std::string& utf8) { return Convert(utf8, CP_UTF8, 932); }
std::string SjisToUtf8(const std::string& sjis) { return Convert(sjis, 932, CP_UTF8); }
