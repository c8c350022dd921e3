// Loading the settings window: tabs, pixel layout, the stored values (with the defaults written
// back), the printer and action lists, the start-up shortcut, the window's sizes and placement,
// the tool tips and the default-printer check; and the tab change.
#include "settings/moraz_dlg.h"

#include <commctrl.h>
#include <shellapi.h>

#include "common/seams.h"
#include "common/window_messages.h"
#include "resources/settings/settings_resource.h"
#include "settings/settings_texts.h"
#include "settings/startup_shortcut.h"
#include "shared_dialogs/instance_mutex.h"
#include "shared_dialogs/printer_list.h"

namespace {

// Named mutex taken in OnInitDialog; when it cannot be held, loading stops right after the title
// is set.
constexpr char kInstanceMutexName[] = "OvelinUI.exe";
constexpr char kAlreadyOpenText[] = "設定ウインドウはすでに起動されています。";
// The question is built as this text, then the current default printer's name, then
// kDefaultPrinterConfirmText.
constexpr char kDefaultPrinterChangedText[] =
    "Windows の通常使うプリンターが変更された可能性があります。\n";
constexpr char kDefaultPrinterConfirmText[] = " でよろしいですか？ ";
constexpr char kResetDefaultPrinterText[] =
    "オヴェリンを終了し、Window スタート -> 設定->デバイス->プリンターでWindowsの通常使うプリン"
    "ターを再設定してください。";
// Offered when tab 1 is opened while the stored PDF program path equals the prompt text.
constexpr char kDownloadQuestion[] =
    "PDFファイルの印刷プログラムとして SumatraPDF.exe (推奨)を使用する場合は「はい」をクリック"
    "しダウンロードします。\n\nダウンロードしない場合は「いいえ」をクリックし、すでにあるPDF印刷"
    "プログラムのパスを設定してください。\nAcrobat Reader DC は共有フォルダー及び大きなファイル"
    "の印刷には向きません。\n\n詳しくは 「お読みください(ReadMe.txt)」 またはヘルプを参照してく"
    "ださい。";
constexpr char kDownloadFailedText[] =
    "SumatraPDFのダウンロードサイトを開けません。\n別途 SumatraPDF をダウンロードしインストールし"
    "てください。";
// The program's own download page.
constexpr char kPdfProgramDownloadPage[] =
    "https://www.sumatrapdfreader.org/download-free-pdf-viewer";

// InsertTabs inserts exactly three items, in this order, at indexes 0 to 2.
const char* const kTabTexts[] = {" 監視フォルダー&&プリンターの設定 ", " 印刷プログラムの設定 ",
                                 "その他の設定"};

// Combo order of the printed-file actions; index 0 is selected when no action is stored.
const char* const kPrintedActions[] = {schema::action::kMoveToFolder,
                                       schema::action::kDateFolder,
                                       schema::action::kRenameByTime,
                                       schema::action::kRenameNumbered,
                                       schema::action::kRecycleBin,
                                       schema::action::kDelete};

// Client pixels of the full window; the three program and folder buttons read "..." after
// their move.
struct Placement {
    // Control id to move.
    int id;
    // Client pixels, as MoveWindow takes them.
    int x, y, width, height;
    // True when the control's text is replaced by "...".
    bool dots;
};
// Tab-0 and tab-1 controls share places (the folder edit and the PDF edit both sit at 100,65)
// because only one tab's set is visible at a time.
const Placement kFullLayout[] = {
    {IDC_TABS, 10, 30, 520, 150, false},
    {IDC_FOLDER_LABEL, 12, 67, 80, 20, false},
    {IDC_FOLDER_EDIT, 100, 65, 340, 20, false},
    {IDC_BROWSE_FOLDER, 445, 65, 25, 20, true},
    {IDC_OPEN_FOLDER, 475, 65, 28, 20, false},
    {IDC_PRINTER_LABEL, 22, 107, 70, 20, false},
    {IDC_PRINTER_COMBO, 100, 105, 371, 20, false},
    {IDC_DETAIL, 474, 105, 31, 20, false},
    {IDC_PRINTED_ACTION_LABEL, 12, 150, 150, 20, false},
    {IDC_PRINTED_ACTION_COMBO, 165, 145, 110, 20, false},
    {IDC_PDF_LABEL, 20, 68, 70, 20, false},
    {IDC_PDF_PROGRAM_EDIT, 100, 65, 385, 20, false},
    {IDC_PDF_PROGRAM_BUTTON, 490, 65, 25, 20, true},
    {IDC_IMAGE_LABEL, 20, 108, 73, 20, false},
    {IDC_IMAGE_PROGRAM_EDIT, 100, 105, 385, 20, false},
    {IDC_IMAGE_PROGRAM_BUTTON, 490, 105, 25, 20, true},
};

// Hidden at loading, so that tab 0 is what shows.
const int kHiddenAtLoading[] = {IDC_PDF_PROGRAM_EDIT,        IDC_IMAGE_PROGRAM_EDIT, IDC_PDF_PROGRAM_BUTTON,
                                IDC_IMAGE_PROGRAM_BUTTON, IDC_PDF_LABEL,   IDC_IMAGE_LABEL,
                                IDC_PDF_ONLY_CHECK,           IDC_LOG_CHECK,           IDC_STARTUP_CHECK,
                                IDC_OPEN_LOG_FOLDER,    IDC_SEND_MAIL_CHECK,     IDC_ERRORS_ONLY_CHECK,
                                IDC_MAIL_SETTINGS};

// Which tabs show a control: bit 0 for tab 0, bit 1 for tab 1, bit 2 for tab 2.
struct TabPresence {
    // Control id.
    int id;
    // Bit mask of tabs: for example 3 shows the printed-action controls on tabs 0 and 1, and 4
    // shows a control on tab 2 only.
    unsigned tabs;
};
// Controls not listed here, such as the tabs, the save and close buttons and the status field,
// keep their visibility when the tab changes.
const TabPresence kTabTable[] = {
    {IDC_FOLDER_LABEL, 1},         {IDC_FOLDER_EDIT, 1},        {IDC_OPEN_FOLDER, 1},
    {IDC_BROWSE_FOLDER, 1},        {IDC_PRINTER_LABEL, 1}, {IDC_PRINTER_COMBO, 1},
    {IDC_DETAIL, 1},               {IDC_PDF_LABEL, 2},     {IDC_PDF_PROGRAM_EDIT, 2},
    {IDC_IMAGE_PROGRAM_EDIT, 2},        {IDC_IMAGE_LABEL, 2},   {IDC_PDF_PROGRAM_BUTTON, 2},
    {IDC_IMAGE_PROGRAM_BUTTON, 2}, {IDC_MULTI_FOLDER, 1},  {IDC_PRINTED_ACTION_LABEL, 3},
    {IDC_PRINTED_ACTION_COMBO, 3},       {IDC_LOG_CHECK, 4},           {IDC_STARTUP_CHECK, 4},
    {IDC_OPEN_LOG_FOLDER, 4},      {IDC_SHRINK_WINDOW, 1}, {IDC_PDF_ONLY_CHECK, 2},
    {IDC_SEND_MAIL_CHECK, 4},            {IDC_ERRORS_ONLY_CHECK, 4},      {IDC_MAIL_SETTINGS, 4},
};

// One tip: the control it is attached to and its text.
struct ToolTip {
    int id;
    const char* text;
};
const ToolTip kToolTips[] = {
    {IDC_BROWSE_FOLDER, "監視フォルダーを設定します。"},
    {IDC_OPEN_FOLDER, "監視フォルダーを開きます。"},
    {IDC_APPLY_SAVE, "クリックし * が消えると反映されます。"},
    {IDC_CLOSE, "設定画面を閉じます。"},
    {IDC_SHRINK_WINDOW, "ウインドウサイズを変更します。"},
    {IDC_PRINTER_COMBO, "印刷するプリンターを選択します。"},
};
// Maximum tip width in pixels; longer texts wrap.
constexpr int kToolTipWidth = 255;

// The Windows default printer in the dialogs' 128-byte buffer; empty when there is none.
std::string WindowsDefaultPrinter()
{
    // GetDefaultPrinterA fails both when there is no default printer and when the name does not
    // fit these bytes, so a longer name also gives an empty result.
    char name[schema::kDialogPrinterSize] = "";
    DWORD size = sizeof name;
    if (!::GetDefaultPrinterA(name, &size)) return "";
    return name;
}

}  // namespace

// The order matters. Prompts are set before loading so that missing values show them. The printer
// list is filled before LoadPrinter selects from it. The full size is recorded before
// LoadWindowForm can switch to the small layout. The default-printer question comes last, once the
// values are shown.
BOOL CMorazDlg::OnInitDialog()
{
    CSettingsWindow::OnInitDialog();
    ::SetWindowTextA(m_hWnd, kSettingsWindowTitle);
    // When the mutex is held elsewhere, TRUE is returned with nothing loaded.
    if (!HoldInstanceMutex(kInstanceMutexName, kAlreadyOpenText)) return TRUE;
    InsertTabs();
    // LoadWatchedFolder keeps this prompt when no folder is stored, and OfferPdfProgramDownload
    // compares the stored PDF path with kPdfProgramPrompt.
    m_strFolder = kFolderPrompt;
    m_strPdfProgram = kPdfProgramPrompt;
    m_strImageProgram = kImageProgramPrompt;
    Item(IDC_MULTI_FOLDER).ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    ArrangeFullLayout();
    // Returns FALSE from OnInitDialog when the settings file cannot be opened, so nothing after
    // this step runs.
    if (!OpenSettingsFile()) return FALSE;
    LoadWatchedFolder();
    FillPrinterList();
    LoadPrintedAction();
    LoadPrinter();
    LoadPrograms();
    LoadSwitches();
    MirrorStartupShortcut();
    ::DragAcceptFiles(m_hWnd, TRUE);
    m_nDropped = 0;
    // Runs while the full layout is still in place, so the stored large width and height are those
    // of the full window.
    RecordFullSize();
    RestoreWindowPlacement();
    LoadWindowForm();
    AddToolTips();
    // Pushes the loaded values, including the status text set by LoadWindowForm, into the
    // controls.
    UpdateData(FALSE);
    CheckDefaultPrinter();
    return TRUE;
}

void CMorazDlg::InsertTabs()
{
    for (int i = 0; i < 3; ++i) m_Tab.InsertItem(i, kTabTexts[i]);
}

void CMorazDlg::ArrangeFullLayout()
{
    // Moves every control of the three tabs, then hides those not on tab 0.
    for (const Placement& p : kFullLayout) {
        CControl control = Item(p.id);
        control.MoveWindow(p.x, p.y, p.width, p.height);
        if (p.dots) control.SetText("...");
    }
    for (int id : kHiddenAtLoading) Item(id).ShowWindow(SW_HIDE);
}

void CMorazDlg::LoadWatchedFolder()
{
    // An empty stored folder leaves the prompt in the field.
    std::string folder = m_szIniPath.ReadText(schema::watch::kSection, schema::watch::kPath);
    if (folder.empty()) return;
    m_strFolder = folder;
    UpdateData(FALSE);
}

void CMorazDlg::FillPrinterList()
{
    for (const std::string& name : ListPrinters(m_hWnd, kSettingsCaption)) {
        m_cbPrinter.AddString(name.c_str());
    }
}

void CMorazDlg::LoadPrintedAction()
{
    for (const char* action : kPrintedActions) m_cbPrintedAction.AddString(action);
    // The read is limited to kTodoSize bytes.
    std::string todo = m_szIniPath.ReadText(schema::printed::kSection, schema::printed::kTodo,
                                            schema::printed::kTodoSize);
    // With nothing stored, the first action is selected on screen while m_strPrintedAction stays
    // empty.
    m_cbPrintedAction.SetCurSel(todo.empty() ? 0 : m_cbPrintedAction.FindPrefix(todo.c_str()));
    m_strPrintedAction = todo;
}

void CMorazDlg::LoadPrinter()
{
    // Read within the 128-byte printer limit. When empty, the Windows default is stored in its
    // place, and that may itself be empty when there is no default.
    std::string printer = m_szIniPath.ReadText(
        schema::printer::kSection, schema::printer::kName, schema::kDialogPrinterSize);
    if (printer.empty()) {
        printer = WindowsDefaultPrinter();
        m_szIniPath.WriteText(schema::printer::kSection, schema::printer::kName, printer);
    }
    // The combo selects by prefix, while m_strPrinter holds the name exactly as read.
    m_cbPrinter.SetCurSel(m_cbPrinter.FindPrefix(printer.c_str()));
    m_strPrinter = printer;
}

void CMorazDlg::LoadPrograms()
{
    // An empty stored path is replaced by the built-in marker and written back; the same holds for
    // the image program below.
    m_strPdfProgram = m_szIniPath.ReadText(schema::pdf::kSection, schema::pdf::kPath);
    if (m_strPdfProgram.empty()) {
        m_strPdfProgram = schema::kBuiltInPdfMarker;
        m_szIniPath.WriteText(schema::pdf::kSection, schema::pdf::kPath, m_strPdfProgram);
    }
    UpdateData(FALSE);
    m_strImageProgram = m_szIniPath.ReadText(schema::image::kSection, schema::image::kPath);
    if (m_strImageProgram.empty()) {
        m_strImageProgram = schema::kBuiltInImageMarker;
        m_szIniPath.WriteText(schema::image::kSection, schema::image::kPath, m_strImageProgram);
    }
}

// The send-mail switch is shown with the other values; the errors-only box holds its own state
// until the save.
void CMorazDlg::LoadSwitches()
{
    m_bPdfOnly = m_szIniPath.ReadInt(schema::pdf::kSection, schema::pdf::kPdfOnly, 0);
    // Defaults to 1, and a nonzero value is written back, so a missing key becomes an explicit
    // true.
    m_bLog = m_szIniPath.ReadInt(schema::printed::kSection, schema::printed::kLog, 1);
    if (m_bLog != 0) {
        m_szIniPath.WriteFlag(schema::printed::kSection, schema::printed::kLog, true);
    }
    const bool sendMail =
        m_szIniPath.ReadInt(schema::mail::kSection, schema::mail::kSendMail, 0) != 0;
    // DDX_Check takes the checkbox state, so the flag is turned into BST_CHECKED or BST_UNCHECKED.
    m_bSendMail = sendMail ? BST_CHECKED : BST_UNCHECKED;
    const bool errorsOnly =
        m_szIniPath.ReadInt(schema::mail::kSection, schema::mail::kErrOnly, 0) != 0;
    CButton errorsOnlyCheck = ItemAs<CButton>(IDC_ERRORS_ONLY_CHECK);
    errorsOnlyCheck.SetCheck(errorsOnly ? BST_CHECKED : BST_UNCHECKED);
    // The errors-only box can be used only while sending mail is on.
    errorsOnlyCheck.EnableWindow(sendMail);
}

void CMorazDlg::MirrorStartupShortcut()
{
    std::string shortcut;
    // Without the start-up folder nothing is known about the shortcut: the stored switch stays.
    if (StartupShortcutPath(&shortcut)) {
        // Whether the shortcut file exists overrides the stored switch.
        bool exists = ::GetFileAttributesA(shortcut.c_str()) != INVALID_FILE_ATTRIBUTES;
        m_szIniPath.WriteFlag(schema::other::kSection, schema::other::kStartup, exists);
    }
    // The default of 1 applies only when the start-up folder is unknown and the key is missing.
    m_bStartup = m_szIniPath.ReadInt(schema::other::kSection, schema::other::kStartup, 1);
}

void CMorazDlg::RecordFullSize()
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    // Only the first load records a size: once a nonzero width is stored, both values stay as
    // first written.
    if (m_szIniPath.ReadInt(schema::window::kSection, schema::window::kLargeWidth, 0) != 0) {
        return;
    }
    m_szIniPath.WriteText(schema::window::kSection, schema::window::kLargeWidth,
                          std::to_string(window.right - window.left));
    m_szIniPath.WriteText(schema::window::kSection, schema::window::kLargeHeight,
                          std::to_string(window.bottom - window.top));
}

void CMorazDlg::LoadWindowForm()
{
    // A nonzero flag switches to the small layout; only the full form gets the drop hint as its
    // status.
    m_bSmall = m_szIniPath.ReadInt(schema::drop::kSection, schema::drop::kWinSmall, 0);
    if (m_bSmall != 0) SetSmallLayout();
    m_nPrinted = 0;
    if (m_bSmall == 0) m_strStatus = kDropHint;
}

void CMorazDlg::AddToolTips()
{
    // The tips receive mouse messages through the relay in PreTranslateMessage.
    m_ToolTip.Create(m_hWnd);
    m_ToolTip.SetMaxTipWidth(kToolTipWidth);
    for (const ToolTip& tip : kToolTips) m_ToolTip.AddTool(Item(tip.id).m_hWnd, tip.text);
}

// The first run records the current default printer. A later change asks for confirmation: Yes
// records the new name; No only tells how to reset Windows, and because the old name stays
// recorded, the question comes again at the next load.
void CMorazDlg::CheckDefaultPrinter()
{
    std::string current = WindowsDefaultPrinter();
    // Without a default printer there is nothing to confirm or record.
    if (current.empty()) return;
    const char* section = schema::printer::kSection;
    std::string recorded = m_szIniPath.ReadText(section, schema::printer::kDefaultPrinter);
    if (recorded.empty()) {
        m_szIniPath.WriteText(section, schema::printer::kDefaultPrinter, current);
        return;
    }
    if (recorded == current) return;
    // For example, with a recorded printer A and a current printer B, the question names B.
    std::string question = kDefaultPrinterChangedText + current + kDefaultPrinterConfirmText;
    constexpr UINT kOnTop = MB_TOPMOST | MB_TASKMODAL;
    if (ShowBox(question.c_str(), kTrayCaption, MB_YESNO | MB_ICONQUESTION | kOnTop,
                kLanguageJapanese) == IDYES) {
        m_szIniPath.WriteText(section, schema::printer::kDefaultPrinter, current);
    } else {
        ShowBox(kResetDefaultPrinterText, kTrayCaption, MB_OK | kOnTop, kLanguageJapanese);
    }
}

void CMorazDlg::OnTcnSelchangeTab(NMHDR*, LRESULT* result)
{
    *result = 0;
    int tab = m_Tab.GetCurSel();
    // The download offer comes before tab 1's controls are shown.
    if (tab == 1) OfferPdfProgramDownload();
    ShowTabControls(tab);
    // On tab 1 the PDF-only switch takes the multi-folder button's place.
    if (tab == 1) Item(IDC_PDF_ONLY_CHECK).MoveWindow(Item(IDC_MULTI_FOLDER).RectInParent());
}

// Writing 0 lets every tab change go ahead.
void CMorazDlg::OnTcnSelchangingTab(NMHDR*, LRESULT* result) { *result = 0; }

void CMorazDlg::OfferPdfProgramDownload()
{
    // Because loading replaces an empty path with the built-in marker, the offer appears only
    // while the file holds the prompt text itself.
    if (m_szIniPath.ReadText(schema::pdf::kSection, schema::pdf::kPath) != kPdfProgramPrompt) {
        return;
    }
    if (ShowBox(kDownloadQuestion, kSettingsCaption, MB_YESNO | MB_ICONQUESTION,
                kLanguageJapanese) != IDYES) {
        return;
    }
    // A result of 32 or below counts as failure, as with ShellExecute.
    if (seams::Get().ShellRun(nullptr, "open", kPdfProgramDownloadPage, nullptr, nullptr,
                              SW_SHOWNORMAL) <= 32) {
        ShowBox(kDownloadFailedText, kSettingsCaption, MB_ICONINFORMATION, kLanguageJapanese);
    }
}

void CMorazDlg::ShowTabControls(int tab)
{
    for (const TabPresence& control : kTabTable) {
        // For example, tab 2 tests mask 4, so controls marked 4 show and all the others hide.
        bool shown = (control.tabs & (1u << tab)) != 0;
        Item(control.id).ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}
