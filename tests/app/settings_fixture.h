// A fresh settings file for each test: the real Ovelin.ini of the test prefix, removed before
// and after, with short forms to write and read single values.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "tests/support/fake_platform.h"

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings::EnsureSettingsFolder(kTrayCaption));
        char path[schema::kPathSize] = "";
        ASSERT_TRUE(settings::SettingsFolderFile(schema::kSettingsFileName, path, kTrayCaption));
        iniPath_ = path;
        ::DeleteFileA(iniPath_.c_str());
    }
    void TearDown() override { ::DeleteFileA(iniPath_.c_str()); }

    void Write(const char* section, const char* key, const char* value)
    {
        ASSERT_TRUE(settings::WriteText(iniPath_.c_str(), section, key, value));
    }
    // The value, or "<missing>" when the key does not exist.
    std::string Read(const char* section, const char* key)
    {
        char value[schema::kPathSize] = "";
        settings::ReadText(iniPath_.c_str(), section, key, "<missing>", value, sizeof value);
        return value;
    }
    // A watched folder and a printer, so that the icon gets set up.
    void WriteUsableSettings(const char* folder = "C:\\watched")
    {
        Write(schema::watch::kSection, schema::watch::kPath, folder);
        Write(schema::printer::kSection, schema::printer::kName, "TestPrinter");
    }
    bool IniExists() const
    {
        return ::GetFileAttributesA(iniPath_.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    const std::string& IniPath() const { return iniPath_; }

    FakePlatform platform_;

private:
    std::string iniPath_;
};
