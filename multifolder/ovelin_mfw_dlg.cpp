// The frame of the multi-folder window: its values and message map, the system menu's about
// box, the minimised icon, the unsaved marker, the ways the dialog ends, its placement, and the
// button that starts the second multi-folder program.
#include "multifolder/ovelin_mfw_dlg.h"

#include <utility>
#include <vector>

#include "common/child_process.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/window_messages.h"
#include "framework/ui_helpers.h"
#include "resources/multifolder/multifolder_resource.h"
#include "shared_dialogs/about_dlg.h"
#include "shared_dialogs/settings_window_texts.h"
#include "shared_dialogs/window_placement.h"

// The bindings of one row operation, rows 1 to 11 in order.
template <void (COvelinMFWDlg::*Handler)(int), size_t... Index>
struct COvelinMFWDlg::RowBindings<Handler, std::index_sequence<Index...>> {
    static void Append(std::vector<MessageMapEntry>& entries, int FolderRowControls::*control,
                       UINT code)
    {
        (entries.push_back(
             MapNotify(kFolderRows[Index].*control, code, &COvelinMFWDlg::ForRow<Handler, Index + 1>)),
         ...);
    }
};

COvelinMFWDlg::COvelinMFWDlg(PrinterEnumerator enumeratePrinters)
    : CDialog(IDD_MULTIFOLDER_DIALOG),
      m_hIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))),
      enumeratePrinters_(enumeratePrinters)
{
}

const MessageMap* COvelinMFWDlg::GetMessageMap() const
{
    using Rows = std::make_index_sequence<kRowCount>;
    static const std::vector<MessageMapEntry> kEntries = [] {
        std::vector<MessageMapEntry> entries = {
            MapMessage(WM_SYSCOMMAND, &COvelinMFWDlg::OnSysCommand),
            MapMessage(WM_PAINT, &COvelinMFWDlg::OnPaint),
            MapMessage(WM_QUERYDRAGICON, &COvelinMFWDlg::OnQueryDragIcon),
            MapMessage(WM_DROPFILES, &COvelinMFWDlg::OnDropFiles),
        };
        RowBindings<&COvelinMFWDlg::OnBnClickedBrowseFolder, Rows>::Append(
            entries, &FolderRowControls::browse, BN_CLICKED);
        entries.push_back(
            MapNotify(IDC_OK_BUTTON, BN_CLICKED, &COvelinMFWDlg::OnBnClickedOkButton));
        RowBindings<&COvelinMFWDlg::OnBnClickedClearFolder, Rows>::Append(
            entries, &FolderRowControls::clear, BN_CLICKED);
        entries.push_back(MapNotify(IDCANCEL, BN_CLICKED, &COvelinMFWDlg::OnBnClickedClose));
        RowBindings<&COvelinMFWDlg::OnBnClickedOpenFolder, Rows>::Append(
            entries, &FolderRowControls::open, BN_CLICKED);
        entries.push_back(
            MapNotify(IDC_APPLY_SAVE, BN_CLICKED, &COvelinMFWDlg::OnBnClickedApplySave));
        entries.push_back(MapMessage(WM_FILE_PRINTED, &COvelinMFWDlg::OnFilePrinted));
        RowBindings<&COvelinMFWDlg::OnCbnSelchangePrinter, Rows>::Append(
            entries, &FolderRowControls::printer, CBN_SELCHANGE);
        RowBindings<&COvelinMFWDlg::OnBnClickedDetail, Rows>::Append(
            entries, &FolderRowControls::detail, BN_CLICKED);
        entries.push_back(
            MapNotify(IDC_MULTI_FOLDER, BN_CLICKED, &COvelinMFWDlg::OnBnClickedMultiFolder));
        return entries;
    }();
    static const MessageMap kMap = [this] {
        MessageMap map(CDialog::GetMessageMap());
        map.entries = kEntries.data();
        map.count = kEntries.size();
        return map;
    }();
    return &kMap;
}

void COvelinMFWDlg::DoDataExchange(CDataExchange* exchange)
{
    for (int row = 1; row <= kRowCount; ++row) {
        DDX_CBString(exchange, RowControls(row).printer, Printer(row));
    }
    for (int row = 1; row <= kRowCount; ++row) {
        DDX_Text(exchange, RowControls(row).path, Folder(row));
    }
    DDX_Control(exchange, IDC_APPLY_SAVE, m_btnApplySave);
    DDX_Control(exchange, IDC_MULTI_FOLDER, m_btnMultiFolder);
}

LRESULT COvelinMFWDlg::OnSysCommand(WPARAM id, LPARAM)
{
    if ((id & 0xFFF0) != IDM_ABOUTBOX) return Default();
    CAboutDlg about;
    about.DoModal();
    return 0;
}

LRESULT COvelinMFWDlg::OnPaint(WPARAM, LPARAM)
{
    if (!::IsIconic(m_hWnd)) return Default();
    PaintMinimisedIcon(m_hWnd, m_hIcon);
    return 0;
}

LRESULT COvelinMFWDlg::OnQueryDragIcon(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hIcon);
}

// Enter: the save, then the window ends even when the save stopped.
void COvelinMFWDlg::OnBnClickedOkButton()
{
    OnBnClickedApplySave();
    StoreWindowPlacement();
    CDialog::OnOK();
}

void COvelinMFWDlg::OnBnClickedClose()
{
    if (m_btnApplySave.Text() == kSaveCaptionUnsaved &&
        ShowBox(kUnsavedCloseQuestion, kTrayCaption, MB_OKCANCEL) == IDCANCEL) {
        return;
    }
    StoreWindowPlacement();
    CDialog::OnCancel();
}

void COvelinMFWDlg::OnCancel() { OnBnClickedClose(); }

void COvelinMFWDlg::SaveWindowPlacement(const WINDOWPLACEMENT* placement)
{
    WritePlacement(m_szIniPath, schema::window::kOvelinMfw, *placement);
}

void COvelinMFWDlg::StoreWindowPlacement()
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (::GetWindowPlacement(m_hWnd, &placement)) SaveWindowPlacement(&placement);
}

// Every click starts the second program again; it shows itself as it likes.
void COvelinMFWDlg::OnBnClickedMultiFolder()
{
    if (!RunProgram(kMultiFolder2ProgramFile, seams::kNoShowCommand, false).started) {
        ShowBox(kMultiFolder2StartFailedText, kTrayCaption, MB_OK);
    }
}

void COvelinMFWDlg::MarkUnsaved() { m_btnApplySave.SetText(kSaveCaptionUnsaved); }

std::string COvelinMFWDlg::ReadSetting(const char* section, const std::string& key) const
{
    char value[schema::kPathSize] = "";
    settings::ReadText(m_szIniPath, section, key.c_str(), "", value, sizeof value);
    return value;
}

void COvelinMFWDlg::WriteSetting(const char* section, const std::string& key,
                                 const std::string& value) const
{
    settings::WriteText(m_szIniPath, section, key.c_str(), value.c_str());
}
