// A fixture for the print back-ends: a fake platform, a fresh settings folder with logging on,
// a temp folder for the files to print, and the fake program's record of how it was started
// (protocol in tests/fakes/fake_program.cpp).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

// The settings folder "<AppData>\Ovelin" with a final backslash.
std::string SettingsFolder();

// A program's exit code, the back-end's result for it and the box it shows (null for none).
struct ExitCodeCase {
    int exitCode;
    int result;
    const char* box;
};

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a value to Ovelin.ini.
    void Set(const char* section, const char* key, const char* value);
    // Writes a value to Command.ini.
    void SetCommand(const char* key, const char* value);

    // Creates a file of `content` in the temp folder; returns its full path.
    std::string MakeFile(const std::string& name, const std::string& content = "%PDF-1.4 test");

    // Every started fake program's command line, in the order recorded.
    std::vector<std::string> Calls() const;
    // Waits up to `milliseconds` until at least `count` calls are recorded and no fake (nor a
    // cmd.exe that could start one) runs any more; every call recorded then.
    std::vector<std::string> WaitForCalls(size_t count, DWORD milliseconds = 10000) const;

    // The exit code of every fake started from now on.
    void SetExitCode(int code);

    std::vector<std::string> BoxTexts() const;
    // The texts of the boxes shown after the first `count`.
    std::vector<std::string> BoxTextsSince(size_t count) const;
    // What BoxTextsSince gives when one box `text`, or none for null, was shown.
    static std::vector<std::string> OneBoxOrNone(const char* text);
    // The lines of today's log (the fake clock's day), without their line ends.
    std::vector<std::string> LogLines() const;

    // Expected log lines at the fake clock's time: an information line (code -1, no size),
    // a line with a size (codes 0 and 1), and a line with an error code.
    static std::string InfoLine(const std::string& printer, const std::string& message,
                                const std::string& path);
    static std::string SizeLine(const std::string& printer, const std::string& message,
                                const std::string& path, int size);
    static std::string ErrorLine(const char* status, const std::string& printer,
                                 const std::string& message, const std::string& path, int code);

    FakePlatform platform_;
    TempFolder temp_{"ovb"};
    std::string recordPath_;
};
