// The ground of the print-option dialog tests: the real settings file and device-mode files of
// the test prefix, removed before and after each test; the test platform, which records boxes
// and starts the fake program for real (copied beside the test as KoltPdfPrint.exe and
// SumatraPDF.exe); and what each settings program does differently, told by its own test file.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shared_dialogs/option_dialog_variants.h"
#include "tests/support/fake_platform.h"

struct HelpBox {
    int button;
    std::string caption;
    std::string text;
};

// Help boxes that both programs show alike.
extern const HelpBox kPdfSizeHelpExpected;      // without its button
extern const HelpBox kDisableAllHelpExpected;
extern const HelpBox kTestPageHelpExpected;
// The same box on `button`.
HelpBox OnButton(const HelpBox& box, int button);

// One settings program's dialogs and what its tests expect of them.
struct ProgramProfile {
    const BuiltInToolDetailVariant* builtInTool;
    const SumatraDetailVariant* sumatra;
    // The folders whose dialogs are tried, in this order.
    std::vector<int> folders;
    // The detail dialog of the built-in tool.
    std::string emptyPageRangeShows;
    bool missingPdfSizeChecked;
    std::string loadRunHead;
    std::vector<HelpBox> builtInToolHelps;
    // The print-detail dialog and its test page.
    std::vector<HelpBox> sumatraHelps;
    size_t savedTextMax;       // 0: none
    size_t testPageTextMax;
    bool showsTestPageCommand;
    std::string testPageStartFailedText;
};

// Told by each program's test file.
const ProgramProfile& Profile();

class OptionDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Write(const char* section, const std::string& key, const std::string& value);
    // The value, or "<missing>" when the key does not exist.
    std::string Read(const char* section, const std::string& key) const;
    // A folder's key, "name" for folder 0 and "name3" for folder 3.
    static std::string KeyOf(const char* baseKey, int folder);
    // Every key of the settings file with its value, "section/key=value", in file order.
    std::vector<std::string> AllValues() const;
    // Every value of the settings file by "section/key", but the keys `own` of [プリンター].
    std::map<std::string, std::string> ValuesBesides(const std::vector<std::string>& own) const;

    std::string DevModePath(int folder) const;
    // The command lines the fake program recorded, one per run.
    std::vector<std::string> RecordedRuns() const;
    void ForgetRecordedRuns() const;
    // The folder of the running test program, with its final separator.
    static std::string ProgramFolder();

    const std::string& IniPath() const { return iniPath_; }

    FakePlatform platform_;

private:
    std::string iniPath_;
    std::string recordPath_;
};
