// The print-option dialogs on the multi-folder program's templates: the folder of the current
// row (rows 3 and then 10), the dialog that checks the stored PDF program itself, the info line
// read once, and the test page's own room for its command line.
#include <gtest/gtest.h>

#include "common/settings_schema.h"
#include "multifolder/print_detail_variants.h"
#include "resources/multifolder/multifolder_resource.h"
#include "shared_dialogs/print_opt.h"
#include "tests/shared_dialogs/open_dialog.h"
#include "tests/shared_dialogs/option_fixture.h"
#include "tests/support/temp_folder.h"

// Folders 3 and then 10 are tried; there is no empty page-range text, a missing PDF-size key shows
// checked, nothing caps the saved text (0), the test page's command line has 271 bytes of room and
// is not shown, and a failed start shows this program's own text.
const ProgramProfile& Profile()
{
    static const ProgramProfile profile = {
        &kMultiFolderPrintDetails.builtInTool,
        &kMultiFolderPrintDetails.sumatra,
        {3, 10},
        "",
        true,
        "KoltPdfPrint.exe -loaddevmode ",
        {{IDC_KOLT_PAGE_HELP, "ページ番号の指定方法",
          "例 ： \nすべて ；すべてのページを印刷\n1-5 ; ページ1からページ5を印刷\n1 ; "
          "先頭ページのみ印刷"},
         OnButton(kPdfSizeHelpExpected, IDC_KOLT_PDF_SIZE_HELP)},
        {{IDC_SUMATRA_PAGE_HELP, "ページの指定方法", "例： 1,2,5,11-14,16,18"},
         {IDC_SUMATRA_PAPER_HELP, "用紙サイズの指定方法",
          "B4,B5 などプリンターの機種によっては動作しないサイズがあります。\nPDF "
          "テストページの印刷で確認できます。\n印刷できないサイズはここでの設定をすべて無効にして"
          "プリンター側の設定でおこないます。"},
         OnButton(kDisableAllHelpExpected, IDC_SUMATRA_DISABLE_ALL_HELP),
         OnButton(kTestPageHelpExpected, IDC_SUMATRA_TEST_PRINT_HELP)},
        0,
        271,
        false,
        "SumatraPDF.exeを起動できません。",
    };
    return profile;
}

namespace {

using namespace schema::printer;

class MultiFolderOptionDialogTest : public OptionDialogTest {
protected:
    // `row` is the folder index the dialog opens on. The cancel posted after the body ends the
    // modal loop when the body has left the dialog open, so every test returns from DoModal.
    INT_PTR Run(int row, const std::function<void(HWND)>& whileOpen)
    {
        OpenDialog<CPrintOpt> dialog(kMultiFolderPrintDetails.sumatra, row);
        // The lambda captures by reference, which holds because `dialog` and `whileOpen` both
        // outlive DoModal.
        dialog.whileOpen = [&](HWND window) {
            whileOpen(window);
            ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        };
        return dialog.DoModal();
    }
};

// The settings program may have stored another PDF program since this program started.
TEST_F(MultiFolderOptionDialogTest, AnotherPdfProgramLeavesTheDefaultsAndTheSaveStoresThem)
{
    // A stored PDF program that is not the one this dialog drives: the dialog shows its defaults
    // instead of the stored PrintOpt7 line.
    Write(schema::pdf::kSection, schema::pdf::kPath, "内蔵PDF印刷機能");
    Write(kSection, "PrintOpt7", "paper=A5,3x,odd,duplexlong,fit,monochrome");
    Write(kSection, "PrintOptDisable7", "1");
    Write(kSection, "name7", "TestPDF");
    Run(7, [&](HWND d) {
        EXPECT_EQ("A3", TextOf(d, IDC_SUMATRA_PAPER));
        EXPECT_EQ("1", TextOf(d, IDC_SUMATRA_COPIES));
        EXPECT_TRUE(IsChecked(d, IDC_SUMATRA_ALL_PAGES));
        EXPECT_TRUE(IsChecked(d, IDC_SUMATRA_SIMPLEX));
        EXPECT_TRUE(IsChecked(d, IDC_SUMATRA_PAGE_SHRINK));
        EXPECT_TRUE(IsChecked(d, IDC_SUMATRA_COLOR));
        // Only the options fall back to defaults, so the stored PrintOptDisable7 of "1" still
        // checks the switch.
        EXPECT_TRUE(IsChecked(d, IDC_SUMATRA_DISABLE_ALL));  // the switch is still read
        EXPECT_EQ("PDFファイルの印刷プログラム: 内蔵PDF印刷機能", TextOf(d, IDC_SUMATRA_INFO));
        Click(d, IDC_SUMATRA_TEST_PRINT);
        Click(d, IDOK);
    });
    // Saving writes the defaults over the stored A5 line, and it also writes the paper size under
    // its own key.
    EXPECT_EQ("paper=A3,1x,simplex,shrink,color", Read(kSection, "PrintOpt7"));
    EXPECT_EQ("1", Read(kSection, "PrintOptDisable7"));
    EXPECT_EQ("A3", Read(kSection, "PrintOptPaperSize7"));
    const auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("SumatraPDF.exe がPDF印刷プログラムに設定されていません。", boxes[0].text);
    EXPECT_EQ("オヴェリン", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type);
    EXPECT_FALSE(boxes[0].appBox);
    EXPECT_TRUE(platform_.Started().empty());
}

TEST_F(MultiFolderOptionDialogTest, TheInfoLineShowsTheProgramReadAtOpening)
{
    Write(schema::pdf::kSection, schema::pdf::kPath, "C:\\a\\SumatraPDF.exe");
    Run(4, [&](HWND d) {
        // The path changes while the dialog is open. Neither the switch nor a help button makes
        // this program read it again; the settings program's test shows the opposite.
        Write(schema::pdf::kSection, schema::pdf::kPath, "C:\\b\\SumatraPDF.exe");
        Click(d, IDC_SUMATRA_DISABLE_ALL);
        Click(d, IDC_SUMATRA_PAGE_HELP);
        EXPECT_EQ("PDFファイルの印刷プログラム: C:\\a\\SumatraPDF.exe", TextOf(d, IDC_SUMATRA_INFO));
    });
}

// The command line has room for 271 bytes; a longer one is refused, not cut.
TEST_F(MultiFolderOptionDialogTest, ATestPageCommandBeyondItsRoomIsRefused)
{
    Write(kSection, "name5", "TestPDF");
    // With a 200-byte folder, the PDF program's path alone is over 200 bytes, so the test page's
    // command line passes the 271 bytes of room.
    const std::string folder = "C:\\" + std::string(200, 'p') + "\\";
    Write(schema::pdf::kSection, schema::pdf::kPath, folder + "SumatraPDF.exe");
    Run(5, [&](HWND d) {
        Click(d, IDC_SUMATRA_DISABLE_ALL);
        Click(d, IDC_SUMATRA_TEST_PRINT);
    });
    // A command line that is too long is refused before any start; nothing is cut to fit.
    EXPECT_TRUE(platform_.Started().empty());
    const auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_TRUE(boxes[0].appBox);
    EXPECT_EQ("テストページのコマンドラインが長すぎます (271 バイトまで)。\n"
              "PDF印刷Prog のパスやプリンターの名前、印刷の詳細設定を短くしてください。",
              boxes[0].text);
}

TEST_F(MultiFolderOptionDialogTest, AnEmptyProgramIsReportedBeforeThePrinterIsRead)
{
    // Neither the PDF program nor the printer is stored, and only the missing program is reported,
    // in one app box.
    Run(2, [&](HWND d) { Click(d, IDC_SUMATRA_TEST_PRINT); });  // neither program nor printer
    const auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_TRUE(boxes[0].appBox);
    EXPECT_EQ("PDF印刷Prog のパスが見つかりません。", boxes[0].text);
}

}  // namespace
