// The fake outside program's record when many copies run at once: every run's line is there,
// whole, exactly once. Under Wine two processes appending to one file can land on the same
// offset, so the fake serialises its appends.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/scoped_handles.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FakeRecordTest, CopiesRunningAtOnceEachLeaveTheirWholeLine)
{
    TempFolder folder;
    const std::string record = folder.File("calls.txt");
    ::SetEnvironmentVariableA("OVELIN_FAKE_RECORD", record.c_str());
    const std::string program = TestProgramFolder() + "Recorder.exe";
    const std::string padding(100, 'x');
    // Held without write sharing, the record keeps every copy retrying its open; closed while
    // they all run, it lets them append at the same moment.
    ScopedHandle gate(::CreateFileA(record.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(gate.IsValid());

    constexpr int kRuns = 32;
    std::vector<std::string> expected;
    std::vector<ScopedHandle> processes;
    std::vector<HANDLE> handles;
    for (int run = 0; run < kRuns; ++run) {
        std::string commandLine = "\"" + program + "\" run" + std::to_string(run) + " " + padding;
        expected.push_back(commandLine);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        ASSERT_TRUE(::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0,
                                     nullptr, nullptr, &startup, &started))
            << run;
        ::CloseHandle(started.hThread);
        processes.emplace_back(started.hProcess);
        handles.push_back(started.hProcess);
    }
    ASSERT_EQ(WAIT_TIMEOUT, ::WaitForMultipleObjects(kRuns, handles.data(), FALSE, 0));
    gate.Reset();
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForMultipleObjects(kRuns, handles.data(), TRUE, 60000));
    ::SetEnvironmentVariableA("OVELIN_FAKE_RECORD", nullptr);

    // Each run's line once, and nothing else.
    std::vector<std::string> lines = Lines(ReadFileBytes(record));
    std::string faults;
    for (int run = 0; run < kRuns; ++run) {
        auto count = std::count(lines.begin(), lines.end(), expected[run]);
        if (count != 1) faults += " run" + std::to_string(run) + " x" + std::to_string(count);
    }
    EXPECT_EQ(static_cast<size_t>(kRuns), lines.size());
    EXPECT_EQ("", faults);
}

}  // namespace
