/*
 * Sets up and tears down the end-to-end fixture. Each test deletes the real settings file and
 * writes it afresh with watched folder A, the test printer, the built-in print handlers and moving
 * printed files into a folder, using the same settings functions the programs use. StartTray
 * launches the tray monitor and waits until its hidden window exists and its id is in [ProcID].
 * WaitForNewTray polls that key for a different live process. TearDown stops the tray this fixture
 * started and any tray monitor whose id is recorded there.
 */
#include "tests/e2e/settings_e2e_fixture.h"

#include <cstdlib>

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "tests/support/test_machine.h"

namespace {
// The tray monitor's hidden window title, searched for with FindWindowA to learn that it is up.
constexpr char kHiddenWindowTitle[] = "見えないメインウィンドウ";
}

// OVELIN_BIN_DIR comes from the build and names the folder holding the built programs.
std::string BinFolder() { return OVELIN_BIN_DIR; }

void SettingsEndToEnd::SetUp()
{
    ::DeleteFileA(SettingsFile().c_str());
    // The folder must exist before the first Set, so that WriteText can create the file in it.
    settings::EnsureSettingsFolder(kTrayCaption);
    folderA_ = root_.path() + "\\A";
    ::CreateDirectoryA(folderA_.c_str(), nullptr);
    // The values are written before any program starts, so each program reads them at its own
    // start.
    Set("その他の設定", "DisableSplash", "1");
    Set("その他の設定", "StartupDelay", "1");
    Set("監視フォルダー", "path", folderA_);
    Set("プリンター", "name", PdfPrinter());
    Set("プリンター", "DefaultPrinter", DefaultPrinterName());
    Set("PDF印刷Prog", "path", "内蔵PDF印刷機能");
    Set("Image印刷Prog", "path", "内蔵画像印刷機能");
    Set("印刷済みファイル", "todo", "フォルダーに移動");
}

void SettingsEndToEnd::TearDown()
{
    tray_.Stop();
    // A tray monitor started by the settings program is ended by the id it recorded.
    DWORD id = static_cast<DWORD>(std::strtoul(Get("ProcID", "ID").c_str(), nullptr, 10));
    HANDLE process = id == 0 ? nullptr
                             : ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE |
                                                 PROCESS_QUERY_LIMITED_INFORMATION,
                                             FALSE, id);
    // The recorded process has already ended or can't be opened, so there is nothing to stop.
    if (process == nullptr) return;
    // Only the tray monitor: the recorded id may be an old one.
    char buffer[MAX_PATH] = "";
    // The size goes in as the buffer length and comes back as the name length.
    DWORD size = sizeof buffer;
    ::QueryFullProcessImageNameA(process, 0, buffer, &size);
    const std::string image = buffer;
    const std::string tray = "\\Ovelin.exe";
    // The image must end in "\Ovelin.exe" and be longer than that suffix, so a process that reused
    // the id under another image is left alone.
    if (image.size() > tray.size() &&
        image.compare(image.size() - tray.size(), tray.size(), tray) == 0) {
        ::TerminateProcess(process, 1);
        // Waits up to 5000 ms for the terminated process to end before the handle is closed.
        WaitForHandle(process, 5000);
    }
    ::CloseHandle(process);
}

std::string SettingsEndToEnd::SettingsFile()
{
    char path[schema::kPathSize];
    // This is the same path the programs compute; the return value is not checked.
    settings::SettingsFilePath(path, kTrayCaption);
    return path;
}

void SettingsEndToEnd::Set(const char* section, const char* key, const std::string& value)
{
    settings::WriteText(SettingsFile().c_str(), section, key, value.c_str());
}

std::string SettingsEndToEnd::Get(const char* section, const char* key)
{
    char value[schema::kPathSize];
    settings::ReadText(SettingsFile().c_str(), section, key, "<missing>", value, sizeof value);
    return value;
}

void SettingsEndToEnd::StartTray()
{
    ASSERT_TRUE(tray_.Start("\"" + BinFolder() + "\\Ovelin.exe\"", BinFolder()));
    ASSERT_TRUE(WaitUntil([] { return ::FindWindowA(nullptr, kHiddenWindowTitle) != nullptr; },
                          kWindowTimeout))
        << DescribeVisibleBoxes();
    // Without this wait, a test comparing ids could read the id of an earlier tray or "<missing>".
    ASSERT_TRUE(WaitUntil([&] { return Get("ProcID", "ID") == std::to_string(tray_.Id()); },
                          kWindowTimeout));
}

DWORD SettingsEndToEnd::WaitForNewTray(DWORD old)
{
    DWORD id = 0;
    bool came = WaitUntil(
        [&] {
            // The file is re-read on every poll because another process rewrites it.
            id = static_cast<DWORD>(std::strtoul(Get("ProcID", "ID").c_str(), nullptr, 10));
            // `id != old` skips the tray that was ended; ProcessRuns skips an id whose process is
            // gone.
            return id != 0 && id != old && ProcessRuns(id);
        },
        kWindowTimeout);
    // Returns 0 on timeout, so callers can assert against 0.
    return came ? id : 0;
}

HWND SettingsEndToEnd::StartSettings(Program& program)
{
    HWND window = nullptr;
    EXPECT_TRUE(program.Start("\"" + BinFolder() + "\\OvelinUI.exe\"", BinFolder()));
    // The window has its title while it loads; it is shown once the values are in place.
    EXPECT_TRUE(WaitUntil(
                    [&] {
                        window = ::FindWindowA(nullptr, kSettingsWindowTitle);
                        return window != nullptr && ::IsWindowVisible(window);
                    },
                    kWindowTimeout))
        << DescribeVisibleBoxes();
    return window;
}
