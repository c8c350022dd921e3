// The settings program and the tray monitor run for real under Wine, driven from outside as a
// user would: a watched folder and the test printer in a fresh Ovelin.ini, the tray monitor
// started and found by its hidden window, boxes answered by caption.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/desktop.h"
#include "tests/support/temp_folder.h"

constexpr DWORD kWindowTimeout = 20000;
constexpr DWORD kPrintTimeout = 60000;

std::string BinFolder();

class SettingsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string SettingsFile();
    static void Set(const char* section, const char* key, const std::string& value);
    // The value, or "<missing>".
    static std::string Get(const char* section, const char* key);

    // Starts Ovelin.exe from the program folder and waits for its hidden window.
    void StartTray();
    // Waits until a running process other than `old` has recorded its id in [ProcID] "ID" (a
    // restarted tray monitor); that id, or 0 when none came.
    DWORD WaitForNewTray(DWORD old);
    // Starts OvelinUI.exe from the program folder (into `program`) and waits for its window.
    HWND StartSettings(Program& program);

    TempFolder root_{"e2s"};
    std::string folderA_;
    Program tray_;
};
