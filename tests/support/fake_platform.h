// A stand-in platform for unit tests: records every wait and box, answers boxes from a queue
// (IDOK when empty), tells a fixed local time and lists scripted printer queues.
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

// One job of a scripted printer queue, as EnumJobsA level 1 lists it.
struct FakeJob {
    std::string user;
    DWORD status = 0;          // JOB_STATUS_* bits
    bool hasStatusText = false;
    std::string statusText;
};

// What one pass over the queue sees: a size query and a listing. `listingFails` makes the
// listing (not the size query) fail.
struct FakeQueuePass {
    std::vector<FakeJob> jobs;
    bool listingFails = false;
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
    BOOL ListPrintJobs(HANDLE printer, DWORD firstJob, DWORD jobCount, DWORD level,
                       BYTE* jobs, DWORD size, DWORD* needed, DWORD* returned) override;

    void AnswerNextBox(int answer);
    void SetLocalTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second);
    // Queue states for the coming passes, in order; once they are used up the queue is empty.
    // A pass ends with a listing, or with a size query that finds no job.
    void ScriptQueue(std::vector<FakeQueuePass> passes);

    std::vector<DWORD> Sleeps() const;
    std::vector<RecordedBox> Boxes() const;
    DWORD TotalSleep() const;
    // The job counts that the size queries asked for, one per query.
    std::vector<DWORD> JobCountsAsked() const;

private:
    mutable std::mutex mutex_;
    std::vector<DWORD> sleeps_;
    std::vector<RecordedBox> boxes_;
    std::deque<int> answers_;
    SYSTEMTIME now_{};
    std::deque<FakeQueuePass> queuePasses_;
    std::vector<DWORD> jobCountsAsked_;
};

// UTF-8 source text to the Shift-JIS the programs use, for building expected values where the
// test file is compiled with another charset. Our test sources are compiled to CP932 as well,
// so literals can be compared directly; this is for text from outside (file names on disk).
std::string Utf8ToSjis(const std::string& utf8);
std::string SjisToUtf8(const std::string& sjis);
