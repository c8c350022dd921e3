// Loading the settings window: the first start's keys, the stored values shown, the printer and
// action lists, the default-printer check, the pixel layout, the tabs and the restored window.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "tests/settings/settings_dialog_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

namespace {

using Loading = SettingsDialogTest;

bool SameRect(const RECT& a, const RECT& b)
{
    // Compares all four edges, since RECT has no equality operator.
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// Formats a rectangle as "left,top widthxheight"; for example, {10,30,530,180} gives "10,30
// 520x150", the same form the layout table uses.
std::string Describe(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// With no ini file, the dialog shows its defaults and writes exactly the eight keys listed below.
TEST_F(Loading, FirstStartShowsTheDefaultsAndWritesExactlyTheirKeys)
{
    const std::string defaultPrinter = DefaultPrinterName();
    // The printer combo and two keys take this name, so the test needs a default printer to exist.
    ASSERT_FALSE(defaultPrinter.empty());
    RunDialog([&](OpenSettingsDialog& d) {
        char title[64] = "";
        ::GetWindowTextA(d.m_hWnd, title, sizeof title);
        EXPECT_STREQ("オヴェリンの設定", title);
        EXPECT_EQ("監視フォルダーのパスを入力", d.Text(IDC_FOLDER_EDIT));
        EXPECT_EQ("内蔵PDF印刷機能", d.Text(IDC_PDF_PROGRAM_EDIT));
        EXPECT_EQ("内蔵画像印刷機能", d.Text(IDC_IMAGE_PROGRAM_EDIT));
        EXPECT_EQ(defaultPrinter, d.Text(IDC_PRINTER_COMBO));
        EXPECT_EQ("フォルダーに移動", d.Text(IDC_PRINTED_ACTION_COMBO));
        EXPECT_EQ("このウインドウにファイルをドロップしても印刷できます。", d.Text(IDC_STATUS_EDIT));
        EXPECT_TRUE(d.Checked(IDC_LOG_CHECK));
        EXPECT_FALSE(d.Checked(IDC_STARTUP_CHECK));
        EXPECT_FALSE(d.Checked(IDC_SEND_MAIL_CHECK));
        EXPECT_FALSE(d.Enabled(IDC_ERRORS_ONLY_CHECK));
        // Loading the defaults does not set the unsaved marker.
        EXPECT_FALSE(d.Marked());
    });
    EXPECT_TRUE(Boxes().empty());
    // Both lists are sorted so the comparison ignores the order in which the keys were written.
    std::vector<std::string> keys = AllKeys();
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> expected = {
        "[プリンター] name",         "[プリンター] DefaultPrinter",
        "[PDF印刷Prog] path",        "[Image印刷Prog] path",
        "[印刷済みファイル] Log",    "[その他の設定] Startup",
        "[Settings] LargeWidth",     "[Settings] LargeHeight",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, keys);
    EXPECT_EQ(defaultPrinter, Read("プリンター", "name"));
    EXPECT_EQ(defaultPrinter, Read("プリンター", "DefaultPrinter"));
    EXPECT_EQ("内蔵PDF印刷機能", Read("PDF印刷Prog", "path"));
    EXPECT_EQ("内蔵画像印刷機能", Read("Image印刷Prog", "path"));
    EXPECT_EQ("1", Read("印刷済みファイル", "Log"));
    EXPECT_EQ("0", Read("その他の設定", "Startup"));
    // Only checks that a nonzero width was written; the exact value depends on the window.
    EXPECT_NE("0", Read("Settings", "LargeWidth"));
}

// Each stored key is shown as it is, and keys already present are not overwritten by their
// defaults.
TEST_F(Loading, StoredValuesAreShownAndOnlyTheirDefaultsWritten)
{
    const std::string printer = PdfPrinter();
    Write("監視フォルダー", "path", "C:\\監視");
    Write("プリンター", "name", printer);
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    Write("PDF印刷Prog", "path", "C:\\Tools\\SumatraPDF.exe");
    Write("PDF印刷Prog", "PDFOnly", "1");
    Write("Image印刷Prog", "path", "mspaint");
    Write("印刷済みファイル", "todo", "ごみ箱に移動");
    Write("印刷済みファイル", "Log", "0");
    Write("メール", "SendMail", "1");
    Write("メール", "ErrOnly", "1");
    Write("Settings", "LargeWidth", "560");
    Write("Settings", "LargeHeight", "330");
    RunDialog([&](OpenSettingsDialog& d) {
        EXPECT_EQ("C:\\監視", d.Text(IDC_FOLDER_EDIT));
        EXPECT_EQ(printer, d.Text(IDC_PRINTER_COMBO));
        // The combo's selection also points at the stored printer, not just its edit text.
        EXPECT_EQ(printer, CComboBox(d.Item(IDC_PRINTER_COMBO).m_hWnd)
                               .ItemText(CComboBox(d.Item(IDC_PRINTER_COMBO).m_hWnd).GetCurSel()));
        EXPECT_EQ("C:\\Tools\\SumatraPDF.exe", d.Text(IDC_PDF_PROGRAM_EDIT));
        EXPECT_EQ("mspaint", d.Text(IDC_IMAGE_PROGRAM_EDIT));
        EXPECT_EQ("ごみ箱に移動", d.Text(IDC_PRINTED_ACTION_COMBO));
        EXPECT_FALSE(d.Checked(IDC_LOG_CHECK));
        EXPECT_TRUE(d.Checked(IDC_PDF_ONLY_CHECK));
        EXPECT_TRUE(d.Checked(IDC_SEND_MAIL_CHECK));
        EXPECT_TRUE(d.Checked(IDC_ERRORS_ONLY_CHECK));
        EXPECT_TRUE(d.Enabled(IDC_ERRORS_ONLY_CHECK));
    });
    EXPECT_TRUE(Boxes().empty());
    // The stored "0" survives the load instead of being reset to the default "1".
    EXPECT_EQ("0", Read("印刷済みファイル", "Log"));
    EXPECT_EQ("560", Read("Settings", "LargeWidth"));
    EXPECT_EQ("mspaint", Read("Image印刷Prog", "path"));
}

TEST_F(Loading, UnknownPrinterAndActionSelectNothingAndLongNamesAreCut)
{
    // A 200-character name shows as its first 127 characters. It matches no printer, so the combo
    // selects nothing.
    Write("プリンター", "name", std::string(200, 'P'));
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    Write("印刷済みファイル", "todo", "そのまま");
    Write("メール", "ErrOnly", "1");
    RunDialog([&](OpenSettingsDialog& d) {
        EXPECT_EQ(std::string(127, 'P'), d.Text(IDC_PRINTER_COMBO));
        EXPECT_EQ(CB_ERR, CComboBox(d.Item(IDC_PRINTER_COMBO).m_hWnd).GetCurSel());
        EXPECT_EQ(CB_ERR, CComboBox(d.Item(IDC_PRINTED_ACTION_COMBO).m_hWnd).GetCurSel());
        // The unmatched action still reaches m_strPrintedAction, although no list entry is
        // selected.
        EXPECT_EQ("そのまま", d.m_strPrintedAction);
        // "ErrOnly" ticks 1051, which stays disabled while mail is off.
        EXPECT_TRUE(d.Checked(IDC_ERRORS_ONLY_CHECK));
        EXPECT_FALSE(d.Enabled(IDC_ERRORS_ONLY_CHECK));
    });
}

TEST_F(Loading, ActionListHoldsTheSixActionsAndPrinterListTheSpoolersPrinters)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    RunDialog([&](OpenSettingsDialog& d) {
        CComboBox actions(d.Item(IDC_PRINTED_ACTION_COMBO).m_hWnd);
        std::vector<std::string> entries;
        // Each index is read in turn, so the comparison also checks the list's order.
        for (int i = 0; i < actions.GetCount(); ++i) entries.push_back(actions.ItemText(i));
        EXPECT_EQ((std::vector<std::string>{"フォルダーに移動", "日付別フォルダー",
                                            "時刻名にリネーム", "ファイル名(n)にリネーム",
                                            "ごみ箱に移動", "削除する"}),
                  entries);
        CComboBox printers(d.Item(IDC_PRINTER_COMBO).m_hWnd);
        // FindPrefix needs only a prefix match, and the spooler may list more printers than these
        // two.
        EXPECT_NE(CB_ERR, printers.FindPrefix(PdfPrinter().c_str()));
        EXPECT_NE(CB_ERR, printers.FindPrefix(RawPrinterB().c_str()));
    });
}

struct DefaultPrinterCase {
    const char* name;
    bool recorded;       // "DefaultPrinter" present
    bool differsInCase;  // the recorded name in other letters' case
    // Queued for the first box the load shows.
    int answer;
    // The number of boxes the load is expected to show.
    size_t boxes;
    // Whether DefaultPrinter ends up holding the current default name.
    bool rewritten;
};

TEST_F(Loading, DefaultPrinterCheck)
{
    const std::string current = DefaultPrinterName();
    // Every letter's case is flipped and other characters are kept, so "Printer 1" becomes
    // "pRINTER 1".
    std::string other = current;
    for (char& letter : other) {
        letter = static_cast<char>(::islower(static_cast<unsigned char>(letter)) ? ::toupper(letter)
                                                                                  : ::tolower(letter));
    }
    // A missing key is written silently and an equal name asks nothing. A name that differs only
    // in case asks: Yes rewrites the key after one box, while No shows a second box and keeps the
    // recorded name.
    const DefaultPrinterCase cases[] = {
        {"missing", false, false, IDYES, 0, true},
        {"the same", true, false, IDYES, 0, false},
        {"case differs, yes", true, true, IDYES, 1, true},
        {"case differs, no", true, true, IDNO, 2, false},
    };
    for (const DefaultPrinterCase& c : cases) {
        FakePlatform platform;
        ::DeleteFileA(ini_.c_str());
        std::string recorded = c.differsInCase ? other : current;
        if (c.recorded) Write("プリンター", "DefaultPrinter", recorded);
        platform.AnswerNextBox(c.answer);
        RunDialog([](OpenSettingsDialog&) {});
        std::vector<RecordedBox> boxes = platform.Boxes();
        ASSERT_EQ(c.boxes, boxes.size()) << c.name;
        // The expected value is the current name when it was rewritten or when nothing was
        // recorded (the missing row writes it); otherwise it is the recorded name with flipped
        // case.
        EXPECT_EQ(c.rewritten || !c.recorded ? current : recorded,
                  Read("プリンター", "DefaultPrinter"))
            << c.name;
        if (boxes.empty()) continue;
        ExpectBox(boxes[0],
                  "Windows の通常使うプリンターが変更された可能性があります。\n" + current +
                      " でよろしいですか？ ",
                  "オヴェリン", MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_TASKMODAL,
                  LANG_JAPANESE, c.name);
        if (boxes.size() < 2) continue;
        ExpectBox(boxes[1],
                  "オヴェリンを終了し、Window スタート -> 設定->デバイス->プリンターでWindowsの通"
                  "常使うプリンターを再設定してください。",
                  "オヴェリン", MB_OK | MB_TOPMOST | MB_TASKMODAL, LANG_JAPANESE, c.name);
    }
}

TEST_F(Loading, ControlsTakeThePixelLayout)
{
    // Each row's rect holds x, y, width and height in its four fields; these are turned into edges
    // below.
    struct Place {
        int id;
        RECT rect;  // x, y, width, height
        const char* text;
    } places[] = {
        {IDC_TABS, {10, 30, 520, 150}, nullptr},
        {IDC_FOLDER_LABEL, {12, 67, 80, 20}, nullptr},
        {IDC_FOLDER_EDIT, {100, 65, 340, 20}, nullptr},
        {IDC_BROWSE_FOLDER, {445, 65, 25, 20}, "..."},
        {IDC_OPEN_FOLDER, {475, 65, 28, 20}, "開く"},
        {IDC_PRINTER_LABEL, {22, 107, 70, 20}, nullptr},
        {IDC_DETAIL, {474, 105, 31, 20}, "詳細"},
        {IDC_PRINTED_ACTION_LABEL, {12, 150, 150, 20}, nullptr},
        {IDC_PDF_LABEL, {20, 68, 70, 20}, nullptr},
        {IDC_PDF_PROGRAM_EDIT, {100, 65, 385, 20}, nullptr},
        {IDC_PDF_PROGRAM_BUTTON, {490, 65, 25, 20}, "..."},
        {IDC_IMAGE_LABEL, {20, 108, 73, 20}, nullptr},
        {IDC_IMAGE_PROGRAM_EDIT, {100, 105, 385, 20}, nullptr},
        {IDC_IMAGE_PROGRAM_BUTTON, {490, 105, 25, 20}, "..."},
    };
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    RunDialog([&](OpenSettingsDialog& d) {
        for (const Place& p : places) {
            // For example, {10, 30, 520, 150} becomes the edges {10, 30, 530, 180}.
            RECT expected = {p.rect.left, p.rect.top, p.rect.left + p.rect.right,
                             p.rect.top + p.rect.bottom};
            RECT actual = d.Place(p.id);
            EXPECT_TRUE(SameRect(expected, actual)) << p.id << ": " << Describe(actual);
            if (p.text) {
                EXPECT_EQ(p.text, d.Text(p.id)) << p.id;
            }
        }
        // Combo boxes keep their edit's height; their left, top and width are the layout's.
        RECT printer = d.Place(IDC_PRINTER_COMBO);
        EXPECT_EQ(100, printer.left);
        EXPECT_EQ(105, printer.top);
        EXPECT_EQ(371, printer.right - printer.left);
        RECT action = d.Place(IDC_PRINTED_ACTION_COMBO);
        EXPECT_EQ(165, action.left);
        EXPECT_EQ(110, action.right - action.left);
        CTabCtrl tabs(d.Item(IDC_TABS).m_hWnd);
        // Three tabs, with the first one selected at load.
        EXPECT_EQ(3, static_cast<int>(tabs.Send(TCM_GETITEMCOUNT)));
        EXPECT_EQ(0, tabs.GetCurSel());
        char text[64] = "";
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        tabs.Send(TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        // "&&" in the tab text is the escape for a literal ampersand, and the text is padded with
        // spaces.
        EXPECT_STREQ(" 監視フォルダー&&プリンターの設定 ", text);
        tabs.Send(TCM_GETITEMA, 2, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ("その他の設定", text);
        // Six tools are registered on the tooltip.
        EXPECT_EQ(6, d.m_ToolTip.GetToolCount());
    });
}

TEST_F(Loading, EachTabShowsItsControls)
{
    // Bit n: shown on tab n.
    const struct {
        int id;
        // A bitmask where bit n means the control is shown on tab n: 7 means all three tabs and 0
        // means never (the hidden OK).
        unsigned tabs;
    } table[] = {
        {IDC_FOLDER_LABEL, 1},  {IDC_FOLDER_EDIT, 1},         {IDC_OPEN_FOLDER, 1},
        {IDC_BROWSE_FOLDER, 1}, {IDC_PRINTER_LABEL, 1},  {IDC_PRINTER_COMBO, 1},
        {IDC_DETAIL, 1},        {IDC_PDF_LABEL, 2},      {IDC_PDF_PROGRAM_EDIT, 2},
        {IDC_IMAGE_PROGRAM_EDIT, 2}, {IDC_IMAGE_LABEL, 2},    {IDC_PDF_PROGRAM_BUTTON, 2},
        {IDC_IMAGE_PROGRAM_BUTTON, 2}, {IDC_MULTI_FOLDER, 1}, {IDC_PRINTED_ACTION_LABEL, 3},
        {IDC_PRINTED_ACTION_COMBO, 3}, {IDC_LOG_CHECK, 4},           {IDC_STARTUP_CHECK, 4},
        {IDC_OPEN_LOG_FOLDER, 4}, {IDC_SHRINK_WINDOW, 1}, {IDC_PDF_ONLY_CHECK, 2},
        {IDC_SEND_MAIL_CHECK, 4},     {IDC_ERRORS_ONLY_CHECK, 4},       {IDC_MAIL_SETTINGS, 4},
        {IDC_TABS, 7},           {IDC_CLOSE, 7},          {IDC_APPLY_SAVE, 7},
        {IDC_STATUS_EDIT, 7},        {IDC_UPDATE_CHECK, 7},   {IDC_OK_BUTTON, 0},
    };
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    RunDialog([&](OpenSettingsDialog& d) {
        auto check = [&](int tab) {
            for (const auto& row : table) {
                // For example, IDC_PRINTED_ACTION_LABEL has 3 (bits 0 and 1), so it must be shown
                // on tabs 0 and 1 and hidden on tab 2.
                EXPECT_EQ((row.tabs >> tab) & 1u, d.Shown(row.id) ? 1u : 0u)
                    << "tab " << tab << " control " << row.id;
            }
        };
        check(0);  // as loaded
        d.SelectTab(1);
        check(1);
        // The multi-folder button (tab 0 only) and the PDF-only switch (tab 1 only) share one
        // rectangle, and only one of them is visible on any tab.
        RECT pdfOnly = d.Place(IDC_PDF_ONLY_CHECK);
        EXPECT_TRUE(SameRect(d.Place(IDC_MULTI_FOLDER), pdfOnly)) << Describe(pdfOnly);
        d.SelectTab(2);
        check(2);
        // Returning to tab 0 restores the visibility shown at load.
        d.SelectTab(0);
        check(0);
    });
    EXPECT_TRUE(Boxes().empty());  // a stored PDF program asks nothing
}

TEST_F(Loading, TabOneAsksToDownloadWhileThePromptIsStored)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    // A stored path equal to the prompt text makes every visit to tab 1 ask the download question.
    Write("PDF印刷Prog", "path", "PDF 印刷プログラムのパスを入力");
    // The first visit's Yes opens the download page and the second visit's No opens nothing.
    platform_.AnswerNextBox(IDYES);
    platform_.AnswerNextBox(IDNO);
    RunDialog([&](OpenSettingsDialog& d) {
        d.SelectTab(1);
        // Going to tab 0 asks nothing, so the four boxes are three questions (one per visit to tab
        // 1) plus the failure notice.
        d.SelectTab(0);
        d.SelectTab(1);  // asked again, answered No
        // The third visit's Yes gets a shell result of 2, which the dialog treats as a failure and
        // follows with the information box.
        platform_.SetShellRunResult(2);
        platform_.AnswerNextBox(IDYES);
        d.SelectTab(1);
    });
    std::vector<RecordedBox> boxes = Boxes();
    ASSERT_EQ(4u, boxes.size());
    const std::string question =
        "PDFファイルの印刷プログラムとして SumatraPDF.exe (推奨)を使用する場合は「はい」をクリッ"
        "クしダウンロードします。\n\nダウンロードしない場合は「いいえ」をクリックし、すでにあるPD"
        "F印刷プログラムのパスを設定してください。\nAcrobat Reader DC は共有フォルダー及び大きな"
        "ファイルの印刷には向きません。\n\n詳しくは 「お読みください(ReadMe.txt)」 またはヘルプ"
        "を参照してください。";
    for (int i : {0, 1, 2}) {
        ExpectBox(boxes[i], question, "オヴェリンの設定", MB_YESNO | MB_ICONQUESTION,
                  LANG_JAPANESE);
    }
    ExpectBox(boxes[3],
              "SumatraPDFのダウンロードサイトを開けません。\n別途 SumatraPDF をダウンロードしイン"
              "ストールしてください。",
              "オヴェリンの設定", MB_ICONINFORMATION, LANG_JAPANESE);
    std::vector<RecordedShellRun> runs = platform_.ShellRuns();
    // Two shell runs come from the two Yes answers; the No in between runs nothing.
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ("open", runs[0].verb);
    // find() == 0 checks that the file starts with the download site's address.
    EXPECT_EQ(0u, runs[0].file.find("https://www.sumatrapdfreader.org/"));
    EXPECT_EQ(SW_SHOWNORMAL, runs[0].show);
}

TEST_F(Loading, StoredPlacementAndSmallWindowAreRestored)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    // Ten colon-separated numbers; the last four give the normal rectangle from 33,44 to 633,444.
    Write("Settings", "OvelinPos", "0:1:-1:-1:-1:-1:33:44:633:444");
    // The small form hides the tabs and labels, empties the status, relabels the button and moves
    // the folder edit to x 10.
    Write("Drop Print", "WinSmall", "1");
    RunDialog([&](OpenSettingsDialog& d) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ::GetWindowPlacement(d.m_hWnd, &placement);
        EXPECT_EQ(33, placement.rcNormalPosition.left);
        EXPECT_EQ(444, placement.rcNormalPosition.bottom);
        EXPECT_EQ("", d.Text(IDC_STATUS_EDIT));
        EXPECT_EQ("拡大", d.Text(IDC_SHRINK_WINDOW));
        EXPECT_FALSE(d.Shown(IDC_TABS));
        EXPECT_FALSE(d.Shown(IDC_FOLDER_LABEL));
        EXPECT_EQ(10, d.Place(IDC_FOLDER_EDIT).left);
    });
}

TEST_F(Loading, NineNumbersLeaveTheTemplatePosition)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    RECT first{};
    RunDialog([&](OpenSettingsDialog& d) { ::GetWindowRect(d.m_hWnd, &first); });
    // Nine numbers, one fewer than the ten in the restore test, so the value is ignored and the
    // window keeps the first run's rectangle.
    Write("Settings", "OvelinPos", "0:1:-1:-1:-1:-1:33:44:633");
    RunDialog([&](OpenSettingsDialog& d) {
        RECT now;
        ::GetWindowRect(d.m_hWnd, &now);
        EXPECT_TRUE(SameRect(first, now)) << Describe(now);
    });
}

TEST_F(Loading, StartupSwitchMirrorsTheShortcut)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    Write("その他の設定", "Startup", "0");
    // A file at the shortcut path, even one that is not a valid link, ticks the switch at load and
    // rewrites Startup as "1" over the stored "0".
    ASSERT_TRUE(WriteFileBytes(StartupShortcut(), "not a real link"));
    RunDialog([&](OpenSettingsDialog& d) { EXPECT_TRUE(d.Checked(IDC_STARTUP_CHECK)); });
    EXPECT_EQ("1", Read("その他の設定", "Startup"));
}

TEST_F(Loading, SystemMenuOffersTheAboutBox)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    RunDialog([&](OpenSettingsDialog& d) {
        HMENU menu = ::GetSystemMenu(d.m_hWnd, FALSE);
        int count = ::GetMenuItemCount(menu);
        char text[64] = "";
        ::GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ("バージョン情報 (&A)...", text);
        // ID 16 is the about command sent below, and a separator sits right before it.
        EXPECT_EQ(16u, ::GetMenuItemID(menu, count - 1));
        EXPECT_EQ(static_cast<UINT>(MFT_SEPARATOR),
                  ::GetMenuState(menu, count - 2, MF_BYPOSITION) & MFT_SEPARATOR);
        // The about box opens modally; it is closed by its OK as soon as it shows.
        ::SetTimer(d.m_hWnd, 1, 50, [](HWND, UINT, UINT_PTR, DWORD) {
            HWND about = ::FindWindowA(nullptr, "バージョン情報");
            if (about != nullptr) ::PostMessageA(about, WM_COMMAND, IDOK, 0);
        });
        d.Send(WM_SYSCOMMAND, 16, 0);
        ::KillTimer(d.m_hWnd, 1);
        EXPECT_NE(nullptr, d.m_hWnd);  // the settings window stays open
    });
}

}  // namespace
