// Loading the multi-folder window: the stored PDF program's name, the eleven folders, the
// printer lists with each row's stored printer, the printer-list failure, and the placement.
#include "tests/multifolder/mfw_dialog_fixture.h"

#include "common/window_messages.h"
#include "tests/support/test_machine.h"

namespace {

class Loading : public MultiFolderDialogTest {};

// Replaces the printer enumeration. Every call reports zero bytes needed and zero printers
// returned, and fails with RPC_S_SERVER_UNAVAILABLE.
BOOL WINAPI FailingEnumeration(DWORD, LPSTR, DWORD, LPBYTE, DWORD, LPDWORD needed,
                               LPDWORD returned)
{
    *needed = 0;
    *returned = 0;
    ::SetLastError(RPC_S_SERVER_UNAVAILABLE);
    return FALSE;
}

}  // namespace

// The base name drops the directory and ".exe", a value with neither is kept whole, and a missing
// entry gives an empty name.
TEST_F(Loading, PdfProgramBaseNameComesFromTheStoredProgram)
{
    const struct {
        const char* stored;  // nullptr: missing
        const char* baseName;
    } cases[] = {
        {nullptr, ""},
        {"C:\\Program Files\\SumatraPDF\\SumatraPDF.exe", "SumatraPDF"},
        {"内蔵PDF印刷機能", "内蔵PDF印刷機能"},
        {"D:\\tools\\KoltPdfPrint.exe", "KoltPdfPrint"},
    };
    for (const auto& c : cases) {
        ::DeleteFileA(ini_.c_str());
        if (c.stored != nullptr) Write("PDF印刷Prog", "path", c.stored);
        std::string baseName = "<not opened>";
        RunDialog([&](OpenMultiFolderDialog& d) { baseName = d.m_szPdfProgramBaseName; });
        EXPECT_EQ(c.baseName, baseName) << (c.stored ? c.stored : "<missing>");
    }
}

// Rows without a stored folder are empty both in the field and in m_strFolder. The apply button
// has no asterisk, so loading leaves the window unmarked.
TEST_F(Loading, OnlyStoredFoldersFillTheirRows)
{
    Write("監視フォルダー", "path1", "C:\\one");
    Write("監視フォルダー", "path5", "C:\\五");
    Write("監視フォルダー", "path11", "C:\\eleven");
    RunDialog([&](OpenMultiFolderDialog& d) {
        for (int row = 1; row <= kRowCount; ++row) {
            std::string expected = row == 1 ? "C:\\one" : row == 5 ? "C:\\五" : row == 11 ? "C:\\eleven" : "";
            EXPECT_EQ(expected, d.Text(RowControls(row).path)) << row;
            EXPECT_EQ(expected, d.m_strFolder[row - 1]) << row;
        }
        EXPECT_EQ("設定を適用し保存(&S)", d.Text(IDC_APPLY_SAVE));
    });
}

TEST_F(Loading, StoredPrintersAndTheEmptyEntry)
{
    Write("プリンター", "name2", PdfPrinter());
    Write("プリンター", "name3", "Gone Printer");
    // A prefix of a longer name selects the first printer that begins with it, in the sorted
    // list: TestRawA before TestRawB.
    Write("プリンター", "name4", "TestRaw");
    RunDialog([&](OpenMultiFolderDialog& d) {
        // Row 1 has no stored printer, so its list holds only real printer names and no empty
        // entry.
        std::vector<std::string> plain = d.Entries(RowControls(1).printer);
        EXPECT_FALSE(plain.empty());
        for (const auto& entry : plain) EXPECT_FALSE(entry.empty());  // no stored printer

        std::vector<std::string> row2 = d.Entries(RowControls(2).printer);
        // A row with a stored printer gets exactly one extra entry, the empty one.
        ASSERT_EQ(plain.size() + 1, row2.size());
        EXPECT_EQ("", row2[0]);  // sorts to the top
        EXPECT_EQ(PdfPrinter(), d.Text(RowControls(2).printer));
        EXPECT_EQ(PdfPrinter(), d.m_strPrinter[1]);

        // A stored name that no printer has selects nothing, but its text is still shown.
        EXPECT_EQ(CB_ERR, d.Selected(RowControls(3).printer));
        EXPECT_EQ("Gone Printer", d.Text(RowControls(3).printer));
        EXPECT_EQ("Gone Printer", d.m_strPrinter[2]);

        EXPECT_EQ(RawPrinterA(), d.Text(RowControls(4).printer));
        // The combo shows the full name the prefix matched, while m_strPrinter keeps the stored
        // prefix.
        EXPECT_EQ("TestRaw", d.m_strPrinter[3]);  // the text as stored until it is taken
    });
}

TEST_F(Loading, PrinterListFailureShowsItsBoxAndKeepsStoredNames)
{
    Write("プリンター", "name6", PdfPrinter());
    HWND window = nullptr;
    RunDialog(
        [&](OpenMultiFolderDialog& d) {
            window = d.m_hWnd;
            // With the enumeration failing, the list holds only the empty entry, yet the stored
            // name is still shown as text.
            EXPECT_EQ(std::vector<std::string>{""}, d.Entries(RowControls(6).printer));
            EXPECT_EQ(PdfPrinter(), d.Text(RowControls(6).printer));
        },
        FailingEnumeration);
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    ExpectBox(boxes[0], "Cannot find printer.", "Quorvane",
              MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST, 9);
    EXPECT_EQ(window, boxes[0].owner);
}

// Only a value of ten colon-separated numbers is applied, and its last four become the normal
// rectangle (left, top, right, bottom). Nine numbers or an empty value leave the default
// placement.
TEST_F(Loading, PlacementIsAppliedOnlyWithTenNumbers)
{
    const struct {
        const char* stored;
        bool applied;
    } cases[] = {
        {"0:1:-1:-1:-1:-1:40:50:1000:780", true},
        {"0:1:-1:-1:-1:-1:40:50:1000", false},
        {"", false},
    };
    for (const auto& c : cases) {
        ::DeleteFileA(ini_.c_str());
        Write("Settings", "OvelinMFW", c.stored);
        RECT placed{};
        RunDialog([&](OpenMultiFolderDialog& d) {
            WINDOWPLACEMENT placement{};
            placement.length = sizeof placement;
            ::GetWindowPlacement(d.m_hWnd, &placement);
            placed = placement.rcNormalPosition;
        });
        // The placement counts as applied only if all four edges match.
        bool applied = placed.left == 40 && placed.top == 50 && placed.right == 1000 &&
                       placed.bottom == 780;
        EXPECT_EQ(c.applied, applied) << c.stored;
    }
}

TEST_F(Loading, WindowFrameAsTheTemplateGivesIt)
{
    // Checks what the dialog template and OnInitDialog set: a sizable frame without minimize or
    // maximize boxes, an app-window style, the hidden OK button and an about item added to the
    // system menu.
    RunDialog([&](OpenMultiFolderDialog& d) {
        char title[64] = "";
        ::GetWindowTextA(d.m_hWnd, title, sizeof title);
        EXPECT_STREQ(kMultiFolderWindowTitle, title);
        LONG style = ::GetWindowLongA(d.m_hWnd, GWL_STYLE);
        EXPECT_TRUE(style & WS_THICKFRAME);
        EXPECT_FALSE(style & WS_MINIMIZEBOX);
        EXPECT_FALSE(style & WS_MAXIMIZEBOX);
        EXPECT_TRUE(::GetWindowLongA(d.m_hWnd, GWL_EXSTYLE) & WS_EX_APPWINDOW);
        EXPECT_EQ("複数の監視フォルダー(12~22)の設定(&M) ...", d.Text(IDC_MULTI_FOLDER));
        EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_OK_BUTTON).m_hWnd));
        // The about item below a separator at the end of the system menu.
        HMENU menu = ::GetSystemMenu(d.m_hWnd, FALSE);
        int count = ::GetMenuItemCount(menu);
        char item[64] = "";
        ::GetMenuStringA(menu, count - 1, item, sizeof item, MF_BYPOSITION);
        EXPECT_STREQ("バージョン情報 OvelinMFW(&A)...", item);
        EXPECT_EQ(static_cast<UINT>(IDM_ABOUTBOX), ::GetMenuItemID(menu, count - 1));
        EXPECT_TRUE(::GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);
        // Drops are accepted.
        EXPECT_TRUE(::GetWindowLongA(d.m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    });
    EXPECT_TRUE(Boxes().empty());
}
