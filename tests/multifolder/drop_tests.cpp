// Files dropped onto the window: the row is the one whose folder field spans the cursor's
// height (its edges excluded); a row without folder or printer refuses; every file is copied
// into the row's folder, a failed or over-long one is told and the others still go; after a
// drop the tray monitor's WM_FILE_PRINTED shows the held values again.
#include "tests/multifolder/mfw_dialog_fixture.h"

#include "common/window_messages.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

namespace {

// Every row starts with its own existing folder under the temporary folder and the PDF printer
// stored, so a drop onto any row can succeed unless a test blanks an entry.
class Drop : public MultiFolderDialogTest {
protected:
    void SetUp() override
    {
        // The base SetUp must come first: it sets ini_ and deletes the settings file, which would
        // wipe the entries written below.
        MultiFolderDialogTest::SetUp();
        source_ = files_.File("report.pdf");
        WriteFileBytes(source_, "%PDF-1.4 report");
        // Rows and the keys path1, name1 and so on count from 1, while the dialog's arrays such as
        // m_nDropped are indexed by row - 1.
        for (int row = 1; row <= kRowCount; ++row) {
            std::string folder = RowFolder(row);
            ::CreateDirectoryA(folder.c_str(), nullptr);
            Write("監視フォルダー", "path" + std::to_string(row), folder);
            Write("プリンター", "name" + std::to_string(row), PdfPrinter());
        }
    }

    // Row 3's folder, for example, is the entry named "row3" in the temporary folder.
    std::string RowFolder(int row) const { return files_.File("row" + std::to_string(row)); }
    // Checks only that the file exists in the row's folder, not what it contains.
    bool CopiedTo(int row, const std::string& name = "report.pdf") const
    {
        return FileExists(RowFolder(row) + "\\" + name);
    }

    TempFolder files_{"mfwdrop"};
    std::string source_;
};

// Integer midpoint: top 100 and bottom 121 give 110, which lies strictly inside the field.
int MiddleOf(const RECT& rect) { return (rect.top + rect.bottom) / 2; }

}  // namespace

// Only the height is tested: the PrinterBox case drops at the height of row 4's printer box and
// row 4 still takes the file. A y on a field's top or bottom edge belongs to no row, so nothing is
// copied and nothing is counted.
TEST_F(Drop, TheRowIsChosenByTheCursorHeightAlone)
{
    enum class Where { Middle, JustBelowTop, JustAboveBottom, OnTop, OnBottom, PrinterBox };
    const struct {
        int row;
        Where where;
        bool copied;
    } cases[] = {
        {1, Where::Middle, true},           {4, Where::PrinterBox, true},
        {11, Where::Middle, true},          {6, Where::JustBelowTop, true},
        {6, Where::JustAboveBottom, true},  {6, Where::OnTop, false},
        {7, Where::OnBottom, false},
    };
    // Each case opens a fresh dialog, and the loop below deletes any copy so the next case starts
    // with empty folders.
    for (const auto& c : cases) {
        RunDialog([&](OpenMultiFolderDialog& d) {
            RECT field = d.ScreenRect(RowControls(c.row).path);
            int y = 0;
            switch (c.where) {
            case Where::Middle: y = MiddleOf(field); break;
            case Where::JustBelowTop: y = field.top + 1; break;
            case Where::JustAboveBottom: y = field.bottom - 1; break;
            case Where::OnTop: y = field.top; break;
            case Where::OnBottom: y = field.bottom; break;
            case Where::PrinterBox: y = MiddleOf(d.ScreenRect(RowControls(c.row).printer)); break;
            }
            d.DropAt(y, {source_});
            // One file is dropped, so the target row's count is 1 on a copy and 0 otherwise.
            EXPECT_EQ(c.copied ? 1 : 0, d.m_nDropped[c.row - 1]) << c.row;
        });
        for (int row = 1; row <= kRowCount; ++row) {
            // Also checks that no other row received the file. For the row 6 Middle case, only row
            // 6's folder may hold it.
            EXPECT_EQ(c.copied && row == c.row, CopiedTo(row)) << c.row << " in " << row;
            ::DeleteFileA((RowFolder(row) + "\\report.pdf").c_str());
        }
    }
    // No case shows a box: a drop on an edge is ignored silently rather than refused with a
    // message.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Drop, AboveTheFirstRowNothingHappens)
{
    RunDialog([&](OpenMultiFolderDialog& d) {
        // Twenty pixels above row 1's folder field is above every row.
        d.DropAt(d.ScreenRect(RowControls(1).path).top - 20, {source_});
    });
    for (int row = 1; row <= kRowCount; ++row) EXPECT_FALSE(CopiedTo(row));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Drop, ARowWithoutFolderOrPrinterRefuses)
{
    const struct {
        int row;
        const char* emptyKey;
        const char* text;
    } cases[] = {
        {3, "path", "監視フォルダー3が設定されていません。"},
        {10, "path", "監視フォルダー10が設定されていません。"},
        {3, "name", "プリンター3が設定されていません。"},
    };
    for (const auto& c : cases) {
        // The key is, for example, "path3" or "name3".
        std::string key = c.emptyKey + std::to_string(c.row);
        // Keeps the stored value so it can be restored at the end of the case. A first letter 'p'
        // selects the folder section, otherwise the printer section.
        std::string kept = Read(c.emptyKey[0] == 'p' ? "監視フォルダー" : "プリンター", key);
        const char* section = c.emptyKey[0] == 'p' ? "監視フォルダー" : "プリンター";
        Write(section, key, "");
        // The fake platform keeps the boxes of earlier cases, so only the box added by this case
        // is checked.
        size_t boxesBefore = Boxes().size();
        RunDialog([&](OpenMultiFolderDialog& d) {
            d.DropAt(MiddleOf(d.ScreenRect(RowControls(c.row).path)), {source_});
            EXPECT_EQ(0, d.m_nDropped[c.row - 1]);
        });
        auto boxes = Boxes();
        ASSERT_EQ(boxesBefore + 1, boxes.size()) << c.text;
        ExpectBox(boxes.back(), c.text, "オヴェリン", MB_OK | MB_ICONWARNING, 17);
        // Unlike the copy-failure box, the refusal box has no owner window.
        EXPECT_EQ(nullptr, boxes.back().owner);
        EXPECT_FALSE(CopiedTo(c.row));
        // Restoring the entry leaves exactly one blank entry in the next case, such as row 3's
        // printer after row 3's folder.
        Write(section, key, kept);
    }
}

// The folder typed into row 2's field is not used: the drop is refused from the value held before
// it, which is empty.
TEST_F(Drop, AFolderTypedButNotTakenDoesNotCount)
{
    Write("監視フォルダー", "path2", "");
    RunDialog([&](OpenMultiFolderDialog& d) {
        d.Type(RowControls(2).path, RowFolder(2));
        d.DropAt(MiddleOf(d.ScreenRect(RowControls(2).path)), {source_});
    });
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("監視フォルダー2が設定されていません。", Boxes()[0].text);
    EXPECT_FALSE(CopiedTo(2));
}

// Row 5 already holds an old report.pdf, and that file is replaced. The dropped folder cannot be
// copied, so it gives one box, yet the file after it is still copied. All three paths count in
// m_nDropped.
TEST_F(Drop, EveryFileIsCopiedAndAFailureIsToldPerFile)
{
    WriteFileBytes(RowFolder(5) + "\\report.pdf", "old");
    std::string second = files_.File("メモ゛.txt");  // copied like any other name
    WriteFileBytes(second, "memo");
    std::string folderDropped = files_.File("a folder");
    ::CreateDirectoryA(folderDropped.c_str(), nullptr);
    HWND window = nullptr;
    RunDialog([&](OpenMultiFolderDialog& d) {
        window = d.m_hWnd;
        // The folder sits between the two files, so the test shows that a failure does not stop
        // the files after it.
        d.DropAt(MiddleOf(d.ScreenRect(RowControls(5).path)), {source_, folderDropped, second});
        EXPECT_EQ(3, d.m_nDropped[4]);
    });
    EXPECT_EQ("%PDF-1.4 report", ReadFileBytes(RowFolder(5) + "\\report.pdf"));  // replaced
    EXPECT_EQ("memo", ReadFileBytes(RowFolder(5) + "\\メモ゛.txt"));
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    // This box is the application's box and is owned by the dialog window.
    EXPECT_TRUE(boxes[0].appBox);
    EXPECT_EQ(window, boxes[0].owner);
    EXPECT_EQ("監視フォルダーへのファイルのコピーに失敗しました。", boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), boxes[0].type);
}

TEST_F(Drop, ATargetPathOverTheLimitIsRefusedNotCut)
{
    std::string longFolder = files_.File(std::string(120, 'f'));
    ::CreateDirectoryA(longFolder.c_str(), nullptr);
    Write("監視フォルダー", "path8", longFolder);
    // The name length is 259 - L, where L is the folder's length, so the target is L + 1 + (259 -
    // L) = 260 characters, one too many. The second name is one shorter and gives a 259-character
    // target.
    std::string longName = files_.File(std::string(259 - longFolder.size() - 4, 'n') + ".pdf");
    std::string fits = files_.File(std::string(258 - longFolder.size() - 4, 'k') + ".pdf");
    ASSERT_TRUE(WriteFileBytes(longName, "long"));
    ASSERT_TRUE(WriteFileBytes(fits, "fits"));
    RunDialog([&](OpenMultiFolderDialog& d) {
        d.DropAt(MiddleOf(d.ScreenRect(RowControls(8).path)), {longName, fits});
    });
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_TRUE(boxes[0].appBox);
    // The box names the limit in bytes.
    EXPECT_NE(std::string::npos, boxes[0].text.find("259 バイト")) << boxes[0].text;
    std::string fitsTarget = longFolder + "\\" + fits.substr(files_.path().size() + 1);
    EXPECT_EQ(259u, fitsTarget.size());
    EXPECT_TRUE(FileExists(fitsTarget));
    WIN32_FIND_DATAA found;
    // No file beginning with 'n' exists in the folder, so the over-long target was not copied
    // under a shortened name.
    EXPECT_EQ(INVALID_HANDLE_VALUE, ::FindFirstFileA((longFolder + "\\n*").c_str(), &found));
}

// Before any drop, WM_FILE_PRINTED leaves typed text in place. After a successful drop it puts the
// held values back into the fields, and row 1's held folder is then the text that was in its field
// at the time of the drop.
TEST_F(Drop, FilePrintedRefreshesTheFieldsOnlyAfterADrop)
{
    RunDialog([&](OpenMultiFolderDialog& d) {
        d.Type(RowControls(1).path, "typed");
        d.Send(WM_FILE_PRINTED, 1, 0);
        EXPECT_EQ("typed", d.Text(RowControls(1).path));

        d.DropAt(MiddleOf(d.ScreenRect(RowControls(5).path)), {source_});
        d.Type(RowControls(1).path, "typed again");
        d.Type(RowControls(2).printer, "typed printer");
        // The refresh does not depend on wParam.
        d.Send(WM_FILE_PRINTED, 9, 0);  // any folder number
        EXPECT_EQ("typed", d.Text(RowControls(1).path));  // taken by the drop
        // Row 2's printer goes back to the value stored in SetUp, and the text typed there is
        // discarded.
        EXPECT_EQ(PdfPrinter(), d.Text(RowControls(2).printer));

        // A refused drop onto the only row with a count makes the window deaf again.
        d.Click(RowControls(5).clear);
        d.DropAt(MiddleOf(d.ScreenRect(RowControls(5).path)), {source_});
        d.Type(RowControls(1).path, "typed last");
        d.Send(WM_FILE_PRINTED, 5, 0);
        EXPECT_EQ("typed last", d.Text(RowControls(1).path));
    });
}
