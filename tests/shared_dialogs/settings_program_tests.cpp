// The print-option dialogs on the settings program's templates: folder 0, the hidden scale
// radios of the built-in tool's dialog, the info line that follows the stored PDF program and
// the test page's command line shown before the start.
#include <gtest/gtest.h>

#include "common/settings_schema.h"
#include "resources/settings/settings_resource.h"
#include "settings/print_detail_variants.h"
#include "shared_dialogs/print_opt.h"
#include "shared_dialogs/print_opt2.h"
#include "tests/shared_dialogs/open_dialog.h"
#include "tests/shared_dialogs/option_fixture.h"

const ProgramProfile& Profile()
{
    // Only folder 0 is tried; an empty page range shows "すべて", a missing PDF-size key shows
    // unchecked, the saved text is capped at 255 bytes and the test page's command line at 127
    // bytes, and that command line is shown before the start.
    static const ProgramProfile profile = {
        &kSettingsPrintDetails.builtInTool,
        &kSettingsPrintDetails.sumatra,
        {0},
        "すべて",
        false,
        "KoltPdfPrint.exe -restoreprinter -loaddevmode ",
        {{IDC_KOLT_PAGE_HELP, "ページ番号の指定方法",
          "例 ： \nすべて ；すべてのページを印刷\n空白 ： すべてのページを印刷\n1-5 ; "
          "ページ1からページ5を印刷\n1 ; 先頭ページのみ印刷\n1-1 ; 先頭ページのみ印刷"},
         OnButton(kPdfSizeHelpExpected, IDC_KOLT_PDF_SIZE_HELP)},
        {{IDC_SUMATRA_PAGE_HELP, "ページ番号の指定方法", "例： 1,2,5,11-14,16,18"},
         {IDC_SUMATRA_PAPER_HELP, "用紙サイズの指定方法",
          "用紙サイズに\"PDF\"を指定すると元のPDFの用紙サイズで印刷します。\n印刷したい用紙サイズ"
          "が候補にない場合はここでの設定をすべて無効にして\n実プリンターのプロパティの設定でおこ"
          "ないます。"},
         OnButton(kDisableAllHelpExpected, IDC_SUMATRA_DISABLE_ALL_HELP),
         OnButton(kTestPageHelpExpected, IDC_SUMATRA_TEST_PRINT_HELP)},
        255,
        127,
        true,
        "PDF印刷プログラムを起動できません。",
    };
    return profile;
}

namespace {

using namespace schema::printer;

class SettingsOptionDialogTest : public OptionDialogTest {
protected:
    template <class Dialog, class Variant>
    INT_PTR Run(const Variant& variant, const std::function<void(HWND)>& whileOpen)
    {
        // This program's dialogs always open on folder 0.
        OpenDialog<Dialog> dialog(variant, 0);
        dialog.whileOpen = [&](HWND window) {
            whileOpen(window);
            ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        };
        return dialog.DoModal();
    }
};

// The radios are never shown; they carry the stored scaling from opening to saving.
TEST_F(SettingsOptionDialogTest, HiddenScaleRadiosCarryTheStoredScaling)
{
    struct Case {
        const char* stored;  // nullptr: missing
        int checked;
        const char* saved;
    };
    // Only a missing key gives PageFit. The three exact names are kept as they are, while a
    // differently cased or empty value falls to PageNoScale. For example, "pagefit" checks the
    // no-scale radio and is saved as "PageNoScale".
    const Case cases[] = {
        {nullptr, IDC_KOLT_PAGE_FIT, "PageFit"},
        {"PageFit", IDC_KOLT_PAGE_FIT, "PageFit"},
        {"PageShrink", IDC_KOLT_PAGE_SHRINK, "PageShrink"},
        {"PageNoScale", IDC_KOLT_PAGE_NOSCALE, "PageNoScale"},
        {"pagefit", IDC_KOLT_PAGE_NOSCALE, "PageNoScale"},
        {"", IDC_KOLT_PAGE_NOSCALE, "PageNoScale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "<missing>");
        ::DeleteFileA(IniPath().c_str());
        Write(kSection, kName, "TestPDF");
        if (c.stored) Write(kSection, kPrintOptPageScale, c.stored);
        Run<CPrintOpt2>(kSettingsPrintDetails.builtInTool, [&](HWND d) {
            for (int radio : {IDC_KOLT_PAGE_SHRINK, IDC_KOLT_PAGE_FIT, IDC_KOLT_PAGE_NOSCALE}) {
                // Exactly one radio is checked, and none is visible.
                EXPECT_EQ(radio == c.checked, IsChecked(d, radio)) << radio;
                EXPECT_FALSE(IsVisible(d, radio)) << radio;
            }
            Click(d, IDOK);
        });
        EXPECT_EQ(c.saved, Read(kSection, kPrintOptPageScale));
    }
}

// A scale radio that gets a click (only a program could give one) selects itself alone.
TEST_F(SettingsOptionDialogTest, AScaleRadioSelectsItselfAlone)
{
    Write(kSection, kName, "TestPDF");
    Run<CPrintOpt2>(kSettingsPrintDetails.builtInTool, [&](HWND d) {
        ::SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_KOLT_PAGE_SHRINK, BN_CLICKED), 0);
        EXPECT_TRUE(IsChecked(d, IDC_KOLT_PAGE_SHRINK));
        EXPECT_FALSE(IsChecked(d, IDC_KOLT_PAGE_FIT));
        EXPECT_FALSE(IsChecked(d, IDC_KOLT_PAGE_NOSCALE));
        Click(d, IDOK);
    });
    // The saved scaling is the one selected while the dialog was open, not the default.
    EXPECT_EQ("PageShrink", Read(kSection, kPrintOptPageScale));
}

TEST_F(SettingsOptionDialogTest, TheInfoLineFollowsTheStoredPdfProgram)
{
    Write(schema::pdf::kSection, schema::pdf::kPath, "C:\\a\\SumatraPDF.exe");
    Run<CPrintOpt>(kSettingsPrintDetails.sumatra, [&](HWND d) {
        EXPECT_EQ("PDFファイルの印刷プログラム: C:\\a\\SumatraPDF.exe", TextOf(d, IDC_SUMATRA_INFO));
        // Each of these clicks makes the dialog read the stored PDF program again, so the info
        // line follows each new path.
        Write(schema::pdf::kSection, schema::pdf::kPath, "C:\\b\\SumatraPDF.exe");
        Click(d, IDC_SUMATRA_DISABLE_ALL);
        EXPECT_EQ("PDFファイルの印刷プログラム: C:\\b\\SumatraPDF.exe", TextOf(d, IDC_SUMATRA_INFO));
        Write(schema::pdf::kSection, schema::pdf::kPath, "C:\\c\\SumatraPDF.exe");
        Click(d, IDC_SUMATRA_PAGE_HELP);
        EXPECT_EQ("PDFファイルの印刷プログラム: C:\\c\\SumatraPDF.exe", TextOf(d, IDC_SUMATRA_INFO));
    });
}

}  // namespace
