// A stand-in platform for unit tests: records every wait and box, answers boxes from a queue
// (IDOK when empty), tells a fixed local time, lists scripted printer queues, and records and
// scripts program starts, shell runs, windows found by title, the computer name, the end of
// the process, the shell's pickers and the shell's folders.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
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

// A program start as the seam was asked for it.
struct StartedCommand {
    std::string commandLine;
    int show = 0;
    bool waited = false;  // its end was waited for
};

// How a scripted program behaves: whether it starts, the exit code it gives, and an action run
// while it "runs" (at its start).
struct ProgramScript {
    bool starts = true;
    int exitCode = 0;
    std::function<void()> whileRunning;
};

struct RecordedShellRun {
    bool extended = false;  // ShellRunEx
    HWND owner = nullptr;
    std::string verb;
    std::string file;
    std::string parameters;
    std::string folder;
    int show = 0;
};

struct RecordedFolderBrowser {
    HWND owner = nullptr;
    std::string title;
    UINT flags = 0;
};

struct RecordedOpenFile {
    HWND owner = nullptr;
    std::string filter;  // the double-null-ended list, its nulls as '|'
    std::string initialFolder;
    std::string title;
    std::string initialFile;
    DWORD flags = 0;
};

class FakePlatform : public seams::Platform {
public:
    FakePlatform();   // installs itself
    ~FakePlatform();  // puts back the platform it replaced
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    void Sleep(DWORD milliseconds) override;
    int PlatformBox(HWND owner, const char* text, const char* caption, UINT type,
                    WORD language) override;
    int AppBox(HWND owner, const char* text, const char* caption, UINT type) override;
    SYSTEMTIME LocalTime() override;
    BOOL ListPrintJobs(HANDLE printer, DWORD firstJob, DWORD jobCount, DWORD level,
                       BYTE* jobs, DWORD size, DWORD* needed, DWORD* returned) override;
    std::unique_ptr<seams::Process> StartProcess(const std::string& commandLine,
                                                 int show) override;
    INT_PTR ShellRun(HWND owner, const char* verb, const char* file, const char* parameters,
                     const char* folder, int show) override;
    BOOL ShellRunEx(_SHELLEXECUTEINFOA* info) override;
    HWND FindTopWindow(const char* title) override;
    bool ReadComputerName(char* buffer, DWORD size) override;
    void EndProcess(UINT exitCode) override;
    bool BrowseForFolder(HWND owner, const char* title, UINT flags, char* path260) override;
    BOOL ChooseOpenFile(tagOFNA* dialog) override;
    seams::ShellFolderRead ReadShellFolder(int csidl, char* path260) override;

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

    // Programs, by the first word of the command line (the program as written, or its file
    // name: "OvSendMail.exe", "taskkill"), case-insensitive. A program not scripted starts and
    // gives 0, or is started for real after StartRealProcesses(true).
    void ScriptProgram(const std::string& program, ProgramScript script);
    void StartRealProcesses(bool real);
    std::vector<StartedCommand> Started() const;

    // ShellRun answers `result` (42 unless told), ShellRunEx succeeds unless told to fail with
    // `error` (hInstApp 31 then). After StartRealProcesses(true) shell runs not told so go to
    // the platform.
    void SetShellRunResult(INT_PTR result);
    void FailShellRunEx(DWORD error);
    std::vector<RecordedShellRun> ShellRuns() const;

    // Titles that exist; other titles fall through to the real FindWindowA.
    void SetWindow(const std::string& title, HWND window);
    std::vector<std::string> TitlesSearched() const;

    // "PC-A" unless told; std::nullopt makes the read fail.
    void SetComputerName(std::optional<std::string> name);
    std::vector<UINT> EndedWith() const;

    // The next answer of the folder browser / open-file dialog: a path, or std::nullopt for
    // cancel. Without an answer they are cancelled.
    void AnswerFolderBrowser(std::optional<std::string> path);
    void AnswerOpenFile(std::optional<std::string> path);
    std::vector<RecordedFolderBrowser> FolderBrowsers() const;
    std::vector<RecordedOpenFile> OpenFileDialogs() const;

    // Shell folder `csidl` as the test sets it: a path (which need not exist), or std::nullopt
    // for a folder that has no file-system path. Folders not set are the platform's.
    void SetShellFolder(int csidl, std::optional<std::string> path);

    // Called, outside the lock, with one line per recorded call ("start <command line>",
    // "shell <verb> <file>", "find <title>", "computer", "end <code>"), so a test can see
    // them in order with calls to another seam.
    std::function<void(const std::string&)> onEvent;

    // For the stand-in processes.
    void MarkWaited(size_t startIndex);

private:
    void Note(const std::string& event);
    std::optional<ProgramScript> ScriptOf(const std::string& commandLine) const;

    seams::Platform* replaced_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<DWORD> sleeps_;
    std::vector<RecordedBox> boxes_;
    std::deque<int> answers_;
    SYSTEMTIME now_{};
    std::deque<FakeQueuePass> queuePasses_;
    std::vector<DWORD> jobCountsAsked_;
    std::map<std::string, ProgramScript> programs_;  // by lowered name
    bool realProcesses_ = false;
    std::vector<StartedCommand> started_;
    DWORD nextProcessId_ = 4000;
    std::optional<INT_PTR> shellRunResult_;
    std::optional<DWORD> shellRunExError_;
    std::vector<RecordedShellRun> shellRuns_;
    std::map<std::string, HWND> windows_;
    std::vector<std::string> titlesSearched_;
    std::optional<std::string> computerName_ = std::string("PC-A");
    std::vector<UINT> endedWith_;
    std::deque<std::optional<std::string>> folderAnswers_;
    std::deque<std::optional<std::string>> openFileAnswers_;
    std::vector<RecordedFolderBrowser> folderBrowsers_;
    std::vector<RecordedOpenFile> openFileDialogs_;
    std::map<int, std::optional<std::string>> shellFolders_;
};

// UTF-8 source text to the Shift-JIS the programs use, for building expected values where the
// test file is compiled with another charset. Our test sources are compiled to CP932 as well,
// so literals can be compared directly; this is for text from outside (file names on disk).
std::string Utf8ToSjis(const std::string& utf8);
std::string SjisToUtf8(const std::string& sjis);
