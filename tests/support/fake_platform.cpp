/*
 * Implements a recording fake of seams::Platform. Each override appends what it was asked to a
 * member under mutex_. It answers from queues and settings that a test fills beforehand through
 * the Answer, Set and Script methods. The test then reads the records back through getters that
 * return copies. Program starts look up a script by command line and return a FakeProcess, which
 * reports its wait back through MarkWaited.
 */
#include "tests/support/fake_platform.h"

#include <commdlg.h>
#include <shellapi.h>
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "common/bounded_text.h"
#include "common/sjis_text.h"

FakePlatform::FakePlatform()
{
    // The clock is set before Install, so code that reaches the fake never sees a zeroed time.
    SetLocalTime(2026, 12, 13, 9, 5, 7);
    // Install returns the platform it replaces, and the destructor reinstalls it, so nested fakes
    // must be destroyed in reverse order of creation.
    replaced_ = seams::Install(this);
}

FakePlatform::~FakePlatform() { seams::Install(replaced_); }

void FakePlatform::Sleep(DWORD milliseconds)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The wait is only recorded, so tests run without delay and can read back the milliseconds
    // that were asked for.
    sleeps_.push_back(milliseconds);
}

int FakePlatform::PlatformBox(HWND owner, const char* text, const char* caption, UINT type,
                             WORD language)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A null text or caption is recorded as empty. Answers leave the queue first in, first out,
    // and IDOK comes back once the queue is empty.
    boxes_.push_back({false, owner, text ? text : "", caption ? caption : "", type, language});
    if (answers_.empty()) return IDOK;
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

int FakePlatform::AppBox(HWND owner, const char* text, const char* caption, UINT type)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Behaves like PlatformBox, but the box is flagged as an application box and recorded with
    // language 0.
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
    // Records come first, then each string with its terminating null: two jobs with users "a" and
    // "bc" and no status text need 2 * sizeof(JOB_INFO_1A) + 2 + 3 bytes.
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
    // Strings start right after the last record, and each record points into the same caller
    // buffer.
    char* strings = reinterpret_cast<char*>(buffer + jobs.size() * sizeof(JOB_INFO_1A));
    auto place = [&strings](const std::string& text) {
        char* where = strings;
        std::memcpy(where, text.c_str(), text.size() + 1);
        strings += text.size() + 1;
        return where;
    };
    for (size_t i = 0; i < jobs.size(); ++i) {
        JOB_INFO_1A record{};
        // Ids and positions count from 1 within the listed slice, not within the pass.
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
    // Only level 1 is laid out; any other level fails before a pass is used or a size query is
    // recorded.
    if (level != 1) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    // The front pass is read but not removed, so a size query and the listing after it see the
    // same jobs; with no passes left the queue is empty.
    FakeQueuePass pass = queuePasses_.empty() ? FakeQueuePass{} : queuePasses_.front();
    std::vector<FakeJob> listed;
    if (firstJob < pass.jobs.size()) {
        // firstJob is a zero-based index: for a pass of three jobs, asking from 1 for 5 lists
        // min(5, 2) = 2 jobs.
        size_t count = std::min<size_t>(jobCount, pass.jobs.size() - firstJob);
        listed.assign(pass.jobs.begin() + firstJob, pass.jobs.begin() + firstJob + count);
    }
    // Only calls without a buffer are counted as size queries.
    if (!jobs) jobCountsAsked_.push_back(jobCount);
    *needed = JobListSize(listed);
    if (listed.empty()) {
        // With nothing to list, the call succeeds with needed 0 and ends the pass at once.
        if (!queuePasses_.empty()) queuePasses_.pop_front();
        return TRUE;
    }
    // A size query, or a buffer that is too small, fails with ERROR_INSUFFICIENT_BUFFER and leaves
    // the pass in place for the retry.
    if (!jobs || size < *needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (!queuePasses_.empty()) queuePasses_.pop_front();
    // listingFails is checked only here, after the pass has been removed, so its size query still
    // succeeds and the next call sees the next pass.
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

namespace {

// A program that "ran" at its start; it gives its scripted exit code.
class FakeProcess : public seams::Process {
public:
    FakeProcess(FakePlatform& platform, size_t index, DWORD id, int exitCode)
        : platform_(platform), index_(index), id_(id), exitCode_(exitCode)
    {
    }
    void WaitForInputIdle() override {}
    bool WaitForExit() override
    {
        // Ends at once and marks the start record at index_ as waited, so a test can tell whether
        // the caller waited.
        platform_.MarkWaited(index_);
        return true;
    }
    int ExitCode() const override { return exitCode_; }
    DWORD Id() const override { return id_; }
    bool CloseThread() override { return true; }
    bool CloseProcess() override { return true; }

private:
    FakePlatform& platform_;
    size_t index_;
    DWORD id_;
    int exitCode_;
};

// The program part of a command line: up to the closing quotation mark, else the first blank.
std::string FirstWord(const std::string& commandLine)
{
    // A quoted program runs to the closing quote, or to the end if there is none: "C:\a b\x.exe"
    // -y gives C:\a b\x.exe, and taskkill /f gives taskkill.
    if (!commandLine.empty() && commandLine[0] == '"') {
        size_t end = commandLine.find('"', 1);
        return commandLine.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    return commandLine.substr(0, commandLine.find(' '));
}

std::string TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

void FakePlatform::Note(const std::string& event)
{
    // Events are dropped when no onEvent is set.
    if (onEvent) onEvent(event);
}

std::optional<ProgramScript> FakePlatform::ScriptOf(const std::string& commandLine) const
{
    // Callers hold mutex_, because programs_ is read here without locking.
    const std::string program = FirstWord(commandLine);
    // The program as written is tried before its file name part, both lowered, so a script for the
    // full path wins over one for the bare name.
    for (const std::string& name : {program, std::string(FileNamePart(program.c_str()))}) {
        auto found = programs_.find(LowerAsciiLetters(name));
        if (found != programs_.end()) return found->second;
    }
    return std::nullopt;
}

std::unique_ptr<seams::Process> FakePlatform::StartProcess(const std::string& commandLine,
                                                           int show)
{
    std::optional<ProgramScript> script;
    bool real = false;
    DWORD id = 0;
    size_t index = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The index into started_ lets the FakeProcess mark this record later; ids count up from
        // 4000 even when the start goes to the real platform.
        index = started_.size();
        started_.push_back({commandLine, show, false});
        script = ScriptOf(commandLine);
        real = !script && realProcesses_;
        id = nextProcessId_++;
    }
    // Note and the real start run after the lock is released, so an onEvent callback or a
    // whileRunning action can call back into the fake without deadlock.
    Note("start " + commandLine);
    if (real) return seams::Platform::StartProcess(commandLine, show);
    ProgramScript behaviour = script ? *script : ProgramScript{};
    // A script with starts set to false fails the way a missing program file does: null with
    // ERROR_FILE_NOT_FOUND.
    if (!behaviour.starts) {
        ::SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    // whileRunning runs to completion inside this call, before the caller gets the process.
    if (behaviour.whileRunning) behaviour.whileRunning();
    return std::make_unique<FakeProcess>(*this, index, id, behaviour.exitCode);
}

void FakePlatform::MarkWaited(size_t startIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (startIndex < started_.size()) started_[startIndex].waited = true;
}

INT_PTR FakePlatform::ShellRun(HWND owner, const char* verb, const char* file,
                               const char* parameters, const char* folder, int show)
{
    std::optional<INT_PTR> result;
    bool real = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shellRuns_.push_back({false, owner, TextOrEmpty(verb), TextOrEmpty(file),
                              TextOrEmpty(parameters), TextOrEmpty(folder), show});
        result = shellRunResult_;
        // The real platform is reached only with StartRealProcesses(true) and no result set.
        real = !result && realProcesses_;
    }
    Note("shell " + TextOrEmpty(verb) + " " + TextOrEmpty(file));
    if (real) return seams::Platform::ShellRun(owner, verb, file, parameters, folder, show);
    return result ? *result : 42;
}

BOOL FakePlatform::ShellRunEx(_SHELLEXECUTEINFOA* info)
{
    std::optional<DWORD> error;
    bool real = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shellRuns_.push_back({true, info->hwnd, TextOrEmpty(info->lpVerb),
                              TextOrEmpty(info->lpFile), TextOrEmpty(info->lpParameters),
                              TextOrEmpty(info->lpDirectory), info->nShow});
        error = shellRunExError_;
        real = !error && realProcesses_;
    }
    Note("shell " + TextOrEmpty(info->lpVerb) + " " + TextOrEmpty(info->lpFile));
    if (real) return seams::Platform::ShellRunEx(info);
    if (error) {
        // A failure reports SE_ERR_NOASSOC in hInstApp and the chosen error through GetLastError.
        info->hInstApp = reinterpret_cast<HINSTANCE>(SE_ERR_NOASSOC);
        ::SetLastError(*error);
        return FALSE;
    }
    info->hInstApp = reinterpret_cast<HINSTANCE>(42);
    return TRUE;
}

HWND FakePlatform::FindTopWindow(const char* title)
{
    std::optional<HWND> known;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        titlesSearched_.push_back(TextOrEmpty(title));
        auto found = windows_.find(TextOrEmpty(title));
        if (found != windows_.end()) known = found->second;
    }
    Note("find " + TextOrEmpty(title));
    // Titles given to SetWindow answer first; any other title goes to the real platform after the
    // lock is released.
    return known ? *known : seams::Platform::FindTopWindow(title);
}

bool FakePlatform::ReadComputerName(char* buffer, DWORD size)
{
    std::optional<std::string> name;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        name = computerName_;
    }
    Note("computer");
    // A name set to std::nullopt makes the read fail; otherwise the result is whatever CopyText
    // reports for this buffer size.
    return name && CopyText(buffer, size, name->c_str());
}

void FakePlatform::EndProcess(UINT exitCode)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The call is only recorded, so the test process keeps running.
        endedWith_.push_back(exitCode);
    }
    Note("end " + std::to_string(exitCode));
}

bool FakePlatform::BrowseForFolder(HWND owner, const char* title, UINT flags, char* path260)
{
    // The lock is held throughout because nothing here calls onEvent or the real platform; an
    // empty answer queue means cancel.
    std::lock_guard<std::mutex> lock(mutex_);
    folderBrowsers_.push_back({owner, TextOrEmpty(title), flags});
    std::optional<std::string> answer;
    if (!folderAnswers_.empty()) {
        answer = folderAnswers_.front();
        folderAnswers_.pop_front();
    }
    return answer && CopyText(path260, MAX_PATH, answer->c_str());
}

BOOL FakePlatform::ChooseOpenFile(tagOFNA* dialog)
{
    std::lock_guard<std::mutex> lock(mutex_);
    RecordedOpenFile call;
    call.owner = dialog->hwndOwner;
    // The filter is a series of null-ended strings closed by an empty one, each appended with '|',
    // so "Text", "*.txt", "" is recorded as "Text|*.txt|".
    for (const char* entry = dialog->lpstrFilter; entry && *entry; entry += strlen(entry) + 1)
        call.filter += std::string(entry) + "|";
    call.initialFolder = TextOrEmpty(dialog->lpstrInitialDir);
    call.title = TextOrEmpty(dialog->lpstrTitle);
    // The caller's initial file name is recorded before the answer overwrites the same buffer.
    call.initialFile = TextOrEmpty(dialog->lpstrFile);
    call.flags = dialog->Flags;
    openFileDialogs_.push_back(call);
    std::optional<std::string> answer;
    if (!openFileAnswers_.empty()) {
        answer = openFileAnswers_.front();
        openFileAnswers_.pop_front();
    }
    // Cancel, or an answer for which CopyText reports failure within nMaxFile, returns FALSE.
    if (!answer || !CopyText(dialog->lpstrFile, dialog->nMaxFile, answer->c_str())) return FALSE;
    // nFileOffset gives where the file name starts inside lpstrFile.
    dialog->nFileOffset =
        static_cast<WORD>(FileNamePart(dialog->lpstrFile) - dialog->lpstrFile);
    return TRUE;
}

void FakePlatform::ScriptProgram(const std::string& program, ProgramScript script)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Names are stored lowered so that ScriptOf ignores case; a second script for the same name
    // replaces the first.
    programs_[LowerAsciiLetters(program)] = std::move(script);
}

void FakePlatform::StartRealProcesses(bool real)
{
    std::lock_guard<std::mutex> lock(mutex_);
    realProcesses_ = real;
}

std::vector<StartedCommand> FakePlatform::Started() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return started_;
}

void FakePlatform::SetShellRunResult(INT_PTR result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    shellRunResult_ = result;
}

void FakePlatform::FailShellRunEx(DWORD error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    shellRunExError_ = error;
}

std::vector<RecordedShellRun> FakePlatform::ShellRuns() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return shellRuns_;
}

void FakePlatform::SetWindow(const std::string& title, HWND window)
{
    std::lock_guard<std::mutex> lock(mutex_);
    windows_[title] = window;
}

std::vector<std::string> FakePlatform::TitlesSearched() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return titlesSearched_;
}

void FakePlatform::SetComputerName(std::optional<std::string> name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    computerName_ = std::move(name);
}

std::vector<UINT> FakePlatform::EndedWith() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return endedWith_;
}

void FakePlatform::AnswerFolderBrowser(std::optional<std::string> path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    folderAnswers_.push_back(std::move(path));
}

seams::ShellFolderRead FakePlatform::ReadShellFolder(int csidl, char* path260)
{
    std::optional<std::string> path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto set = shellFolders_.find(csidl);
        // A folder that was never set goes to the real platform, still under the lock.
        if (set == shellFolders_.end()) return seams::Platform::ReadShellFolder(csidl, path260);
        path = set->second;
    }
    if (!path) return seams::ShellFolderRead::NoPath;
    CopyText(path260, MAX_PATH, path->c_str());
    return seams::ShellFolderRead::Found;
}

void FakePlatform::SetShellFolder(int csidl, std::optional<std::string> path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    shellFolders_[csidl] = std::move(path);
}

void FakePlatform::AnswerOpenFile(std::optional<std::string> path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    openFileAnswers_.push_back(std::move(path));
}

std::vector<RecordedFolderBrowser> FakePlatform::FolderBrowsers() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return folderBrowsers_;
}

std::vector<RecordedOpenFile> FakePlatform::OpenFileDialogs() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return openFileDialogs_;
}

static std::string Convert(const std::string& text, UINT from, UINT to)
{
    // Empty text is returned at once, since the conversion functions fail on a length of zero.
    if (text.empty()) return text;
    // Explicit lengths are passed, so no terminating null is converted and the result has none to
    // trim.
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
