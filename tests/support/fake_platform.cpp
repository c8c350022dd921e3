#include "tests/support/fake_platform.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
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

// Lays out JOB_INFO_1A records followed by their strings, as the spooler does.
static DWORD JobListSize(const std::vector<FakeJob>& jobs)
{
    DWORD size = 0;
    for (const FakeJob& job : jobs) {
        size += sizeof(JOB_INFO_1A) + job.user.size() + 1;
        if (job.hasStatusText) size += job.statusText.size() + 1;
    }
    return size;
}

static void FillJobList(const std::vector<FakeJob>& jobs, BYTE* buffer)
{
    auto* records = reinterpret_cast<JOB_INFO_1A*>(buffer);
    char* strings = reinterpret_cast<char*>(buffer + jobs.size() * sizeof(JOB_INFO_1A));
    auto place = [&strings](const std::string& text) {
        char* where = strings;
        std::memcpy(where, text.c_str(), text.size() + 1);
        strings += text.size() + 1;
        return where;
    };
    for (size_t i = 0; i < jobs.size(); ++i) {
        JOB_INFO_1A record{};
        record.JobId = static_cast<DWORD>(i + 1);
        record.pUserName = place(jobs[i].user);
        record.pStatus = jobs[i].hasStatusText ? place(jobs[i].statusText) : nullptr;
        record.Status = jobs[i].status;
        record.Position = static_cast<DWORD>(i + 1);
        records[i] = record;
    }
}

BOOL FakePlatform::ListPrintJobs(HANDLE, DWORD firstJob, DWORD jobCount, DWORD level,
                                 BYTE* jobs, DWORD size, DWORD* needed, DWORD* returned)
{
    std::lock_guard<std::mutex> lock(mutex_);
    *needed = 0;
    *returned = 0;
    if (level != 1) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    FakeQueuePass pass = queuePasses_.empty() ? FakeQueuePass{} : queuePasses_.front();
    std::vector<FakeJob> listed;
    if (firstJob < pass.jobs.size()) {
        size_t count = std::min<size_t>(jobCount, pass.jobs.size() - firstJob);
        listed.assign(pass.jobs.begin() + firstJob, pass.jobs.begin() + firstJob + count);
    }
    if (!jobs) jobCountsAsked_.push_back(jobCount);
    *needed = JobListSize(listed);
    if (listed.empty()) {
        if (!queuePasses_.empty()) queuePasses_.pop_front();
        return TRUE;
    }
    if (!jobs || size < *needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (!queuePasses_.empty()) queuePasses_.pop_front();
    if (pass.listingFails) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    FillJobList(listed, jobs);
    *returned = static_cast<DWORD>(listed.size());
    return TRUE;
}

void FakePlatform::ScriptQueue(std::vector<FakeQueuePass> passes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    queuePasses_.assign(passes.begin(), passes.end());
}

std::vector<DWORD> FakePlatform::JobCountsAsked() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return jobCountsAsked_;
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
