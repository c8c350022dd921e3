// Shared by the engine tests: the real settings file in the prefix, the day's log file of the
// fake clock, and a watched folder in the prefix's temp folder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

// The settings file Ovelin.ini, emptied at construction and removed at destruction.
class SettingsFileScope {
public:
    SettingsFileScope();
    ~SettingsFileScope();
    const std::string& path() const { return path_; }
    void Set(const char* section, const char* key, const char* value) const;
    std::string Get(const char* section, const char* key) const;

private:
    std::string path_;
};

// The lines of the log file of `date` (YYYYMMDD), each with its line feed; empty when it does not exist.
std::vector<std::string> ReadLogLines(const char* date);

// Settings with logging on, a fake clock at 2026/12/13 09:05:07 and an empty watched folder
// set up as folder `folderNumber` with printer TestRawA and the built-in programs.
class EngineTest : public ::testing::Test {
protected:
    static constexpr const char* kDate = "20261213";
    static constexpr const char* kStamp = "2026/12/13 09:05:07";

    void SetUp() override;
    void TearDown() override;

    // Starts a case as the test started: the day's log and the printed-file memory
    // forgotten, logging on, the watched folder empty, then PrepareCase(). A table test calls
    // it before each case.
    void NextCase();
    // What a fixture sets up for every case, after the reset; nothing here.
    virtual void PrepareCase() {}

    // Writes [監視フォルダー] and [プリンター] for `folderNumber` and the program keys.
    void ConfigureFolder(int folderNumber, const std::string& folder);
    std::vector<std::string> LogLines() const { return ReadLogLines(kDate); }
    std::string File(const std::string& name) const { return folder_.File(name); }
    static std::string Printer();

    FakePlatform platform_;
    SettingsFileScope settings_;
    TempFolder folder_;
};
