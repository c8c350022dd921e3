// The result mail's launcher when the settings folder lies under a user profile whose name
// holds a blank, as "C:\Users\Taro Yamada" does. The settings folder is asked of the shell once
// per program, so this test program points the roaming application-data folder there before
// anything reads it, and puts it back at the end. A fake powershell.exe in the current folder
// (where cmd looks first) records the command line that it receives.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "common/settings_schema.h"
#include "tests/backends/backend_fixture.h"
#include "tests/support/argument_split.h"
#include "tray/backends/result_mail.h"

namespace {

const char kShellFoldersKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
const char kProfile[] = "C:\\users\\Taro Yamada";
const char kRoaming[] = "C:\\users\\Taro Yamada\\AppData\\Roaming";

class BlankSettingsFolderTest : public BackendTest {
protected:
    static void SetUpTestSuite()
    {
        CreateDirectoryA(kProfile, nullptr);
        CreateDirectoryA((std::string(kProfile) + "\\AppData").c_str(), nullptr);
        CreateDirectoryA(kRoaming, nullptr);
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, kShellFoldersKey, 0,
                                               KEY_QUERY_VALUE | KEY_SET_VALUE, &key));
        DWORD size = sizeof oldValue_;
        hadValue_ = RegQueryValueExA(key, "AppData", nullptr, &oldType_,
                                     reinterpret_cast<BYTE*>(oldValue_), &size) == ERROR_SUCCESS;
        oldSize_ = size;
        RegSetValueExA(key, "AppData", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(kRoaming),
                       sizeof kRoaming);
        RegCloseKey(key);
    }

    static void TearDownTestSuite()
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kShellFoldersKey, 0, KEY_SET_VALUE, &key) ==
            ERROR_SUCCESS) {
            if (hadValue_)
                RegSetValueExA(key, "AppData", 0, oldType_,
                               reinterpret_cast<const BYTE*>(oldValue_), oldSize_);
            else
                RegDeleteValueA(key, "AppData");
            RegCloseKey(key);
        }
        RemoveTree(kProfile);
    }

    static bool hadValue_;
    static DWORD oldType_;
    static DWORD oldSize_;
    static char oldValue_[MAX_PATH * 2];
};

bool BlankSettingsFolderTest::hadValue_ = false;
DWORD BlankSettingsFolderTest::oldType_ = REG_EXPAND_SZ;
DWORD BlankSettingsFolderTest::oldSize_ = 0;
char BlankSettingsFolderTest::oldValue_[MAX_PATH * 2] = "";

TEST_F(BlankSettingsFolderTest, PowerShellReceivesTheWholeScriptPath)
{
    const std::string script = SettingsFolder() + "mail.ps1";
    ASSERT_EQ(script, std::string(kRoaming) + "\\Ovelin\\mail.ps1");
    SetCurrentDirectoryA(TestProgramFolder().c_str());
    Set("メール", "Server", "smtp.example.jp");
    Set("メール", "ToAddress", "a@example.jp");

    EXPECT_EQ(SendResultMail(0, (SettingsFolder() + schema::kSettingsFileName).c_str(),
                             "C:\\監視", "a.pdf", "TestRawA", "フォルダーに移動"),
              1);
    const std::vector<std::string> calls = WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(SplitArguments(calls[0]),
              (std::vector<std::string>{"powershell", "-NoProfile", "-ExecutionPolicy",
                                        "Unrestricted", script}))
        << calls[0];
}

}  // namespace
