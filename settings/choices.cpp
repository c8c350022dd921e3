// The choices of the first two tabs: the watched folder (folder browser), the PDF and image
// print programs (question, then the open-file dialog), the printer and the printed-file
// action; the open-folder button. They change the values and the unsaved marker only.
#include "settings/moraz_dlg.h"

#include <commdlg.h>

#include "common/seams.h"
#include "common/window_messages.h"
#include "resources/settings/settings_resource.h"
#include "settings/settings_texts.h"
#include "shared_dialogs/folder_browser.h"

namespace {

constexpr char kUncFolderQuestion[] =
    "ネットワークパス(UNC)で先頭文字列が \"\\\\\" はパフォーマンスの低下を招く可能性があります。"
    "パスに「ネットワークドライブ」を割り当てることを推奨します。";
constexpr char kNoFolderText[] =
    "監視フォルダーが選択されていません。\n左側の［ ,,, ］をクリックしパスを選択してください。";
constexpr char kHelpButtonText[] = "ヘルプボタンが押されました。";
constexpr char kExeFilter[] = "EXE Files (*.exe)\0*.exe\0\0";
constexpr char kInitialFolder[] = "C:\\";

}  // namespace

// What ChooseProgram needs for one program: the Yes/No question and its caption, and the marker
// stored when the answer is No.
struct CMorazDlg::ProgramChoice {
    const char* question;
    const char* caption;
    const char* builtInMarker;
};

// A cancelled browse changes nothing, and the same folder only refreshes the fields; a new folder
// marks the settings unsaved.
void CMorazDlg::OnBnClickedBrowseFolder()
{
    char path[schema::kPathSize] = "";
    if (!BrowseForWatchedFolder(m_hWnd, path)) return;
    if (m_strFolder == path) {
        UpdateData(FALSE);
        return;
    }
    // Yes to the network-path question drops the chosen folder, and the field keeps the old one.
    if (std::string(path).rfind(kNetworkPathStart, 0) == 0 &&
        ShowBox(kUncFolderQuestion, kTrayCaption, MB_YESNO) == IDYES) {
        return;
    }
    MarkUnsaved();
    m_strFolder = path;
    UpdateData(FALSE);
}

void CMorazDlg::OnBnClickedPdfProgram()
{
    static const ProgramChoice kPdf = {
        "PDF印刷プログラムを変更しますか。\n\n外部のPDF印刷プログラムを使用する場合は「はい」を\n"
        "内蔵のPDF印刷機能を使用する場合は「いいえ」をクリックします。",
        "内蔵PDF印刷機能 or 外部PDF印刷プログラムの選択", schema::kBuiltInPdfMarker};
    ChooseProgram(kPdf, m_strPdfProgram);
}

void CMorazDlg::OnBnClickedImageProgram()
{
    static const ProgramChoice kImage = {
        "画像印刷プログラムを変更しますか。\n外部の画像印刷プログラムを使用する場合は「はい」を\n"
        "内蔵の画像印刷機能を使用する場合は「いいえ」をクリックします。",
        "内蔵画像印刷機能 or 外部画像印刷プログラムの選択", schema::kBuiltInImageMarker};
    ChooseProgram(kImage, m_strImageProgram);
}

// No stores the built-in marker and marks unsaved, even when the value already was that marker.
// Yes opens the open-file dialog for .exe files starting at C:\; a cancel keeps the old value, and
// only a different path marks unsaved.
void CMorazDlg::ChooseProgram(const ProgramChoice& choice, std::string& value)
{
    if (ShowBox(choice.question, choice.caption,
                MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_TASKMODAL, kLanguageEnglish,
                m_hWnd) == IDNO) {
        value = choice.builtInMarker;
        MarkUnsaved();
        UpdateData(FALSE);
        return;
    }
    char path[schema::kPathSize] = "";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFilter = kExeFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    // nMaxFile counts bytes for the ANSI dialog. A path longer than the buffer makes the dialog
    // fail, which is handled like a cancel.
    dialog.nMaxFile = sizeof path;
    dialog.lpstrInitialDir = kInitialFolder;
    dialog.Flags = OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!seams::Get().ChooseOpenFile(&dialog)) return;
    if (value != path) {
        MarkUnsaved();
        value = path;
    }
    UpdateData(FALSE);
}

// The combo already shows the choice, so only the value and the marker change, and no data
// exchange runs.
void CMorazDlg::OnCbnSelchangePrinter()
{
    std::string chosen = m_cbPrinter.ItemText(m_cbPrinter.GetCurSel());
    if (chosen == m_strPrinter) return;
    MarkUnsaved();
    m_strPrinter = chosen;
}

void CMorazDlg::OnCbnSelchangePrintedAction()
{
    std::string chosen = m_cbPrintedAction.ItemText(m_cbPrintedAction.GetCurSel());
    if (chosen == m_strPrintedAction) return;
    MarkUnsaved();
    m_strPrintedAction = chosen;
}

// Takes the field as typed, so a folder not yet saved is opened too. A result of 32 or below
// counts as failure, as with ShellExecute.
void CMorazDlg::OnBnClickedOpenFolder()
{
    UpdateData(TRUE);
    constexpr UINT kErrorBox = MB_ICONERROR;
    if (m_strFolder == kFolderPrompt || m_strFolder.empty()) {
        ShowBox(kNoFolderText, kSettingsCaption, kErrorBox, kLanguageJapanese);
        return;
    }
    if (seams::Get().ShellRun(nullptr, "explore", m_strFolder.c_str(), nullptr, nullptr,
                              SW_SHOWNORMAL) <= 32) {
        ShowBox(kFolderNotOpenedText, kSettingsCaption, kErrorBox, kLanguageJapanese);
    }
}

void CMorazDlg::OnHelpButton() { ShowBox(kHelpButtonText, kSettingsCaption, MB_OK); }
