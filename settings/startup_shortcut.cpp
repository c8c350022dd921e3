/*
 * Creates or deletes a shell link in the user's start-up folder that starts the tray program found
 * beside this executable. StartupShortcutPath resolves the folder from its item list and appends
 * the link's name; RegisterStartup deletes that file when off, and when on SaveShortcut builds the
 * link through the shell's link object and stores it through its IPersistFile interface. Each
 * interface is released as its ScopedInterface ends, and a failure to reach COM or the link object
 * ends the save without a box.
 */
#include "settings/startup_shortcut.h"

#include <windows.h>
#include <shlobj.h>

#include "common/program_names.h"
#include "common/scoped_handles.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "framework/win_app.h"

namespace {

constexpr char kShortcutName[] = "\\オヴェリン.lnk";
constexpr char kStartupPathFailedText[] = "Get STARTUP-PATH failed.";
constexpr char kWorkingFolderFailedText[] = "作業ディレクトリの設定に失敗しました";
constexpr char kShowCommandFailedText[] = "ウィンドウサイズ指定に失敗しました";
constexpr char kSaveFailedText[] = "保存に失敗しました";

// Releases a COM interface at the end of its scope.
template <typename Interface>
class ScopedInterface {
public:
    ScopedInterface() = default;
    ~ScopedInterface()
    {
        if (pointer_ != nullptr) pointer_->Release();
    }
    ScopedInterface(const ScopedInterface&) = delete;
    ScopedInterface& operator=(const ScopedInterface&) = delete;

    Interface* operator->() const { return pointer_; }
    // Gives the pointer's address for an out parameter; call it only while empty, since a held
    // interface would be overwritten unreleased.
    void** Receive() { return reinterpret_cast<void**>(&pointer_); }

private:
    Interface* pointer_ = nullptr;
};

std::string TrayProgramBesideThisOne()
{
    char own[schema::kPathSize] = "";
    ::GetModuleFileNameA(nullptr, own, sizeof own);
    return SplitPath(own).folder + kTrayProgramFile;
}

void SaveShortcut(const std::string& shortcutPath)
{
    ScopedCoInit com;
    if (!com.IsValid()) return;
    ScopedInterface<IShellLinkA> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  link.Receive()))) {
        return;
    }
    if (FAILED(link->SetPath(TrayProgramBesideThisOne().c_str()))) return;
    ScopedInterface<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.Receive()))) return;
    char windows[schema::kPathSize] = "";
    ::GetWindowsDirectoryA(windows, sizeof windows);
    // Working folder and show-command failures are reported, but the save goes on.
    if (link->SetWorkingDirectory(windows) != S_OK) AfxMessageBox(kWorkingFolderFailedText);
    if (link->SetShowCmd(SW_SHOWNORMAL) != S_OK) AfxMessageBox(kShowCommandFailedText);
    wchar_t widePath[schema::kPathSize] = L"";
    ::MultiByteToWideChar(CP_ACP, 0, shortcutPath.c_str(), -1, widePath, schema::kPathSize);
    if (file->Save(widePath, TRUE) != S_OK) AfxMessageBox(kSaveFailedText);
}

}  // namespace

bool StartupShortcutPath(std::string* path)
{
    ScopedIdList folder;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_STARTUP, folder.Receive()))) {
        return false;
    }
    char startup[schema::kPathSize] = "";
    if (!::SHGetPathFromIDListA(folder.Get(), startup)) {
        AfxMessageBox(kStartupPathFailedText);
        return false;
    }
    *path = std::string(startup) + kShortcutName;
    return true;
}

void RegisterStartup(bool on)
{
    std::string shortcut;
    if (!StartupShortcutPath(&shortcut)) return;
    if (!on) {
        ::DeleteFileA(shortcut.c_str());
        return;
    }
    SaveShortcut(shortcut);
}
