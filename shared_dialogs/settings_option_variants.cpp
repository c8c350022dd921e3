// The print-option dialogs as the settings program (OvelinUI.exe) shows them: folder 0.
#include "common/program_names.h"
#include "resources/settings/settings_resource.h"
#include "shared_dialogs/option_dialog_ids.h"
#include "shared_dialogs/option_dialog_texts.h"
#include "shared_dialogs/option_dialog_variants.h"

namespace {

// Gives 0 to both variants below, which take it as a function rather than as a value.
int MainFolder() { return 0; }

// This program's built-in tool page takes its ids from the program's own resource header, sets the
// flags shown inline, and has two help boxes, each a caption with its text; the page help gives
// examples of page-range entries.
constexpr BuiltInToolDetailVariant kBuiltInToolDetail = {
    IDD_KOLT_PDF_DETAIL,
    IDC_KOLT_PAGE_RANGE,
    IDC_KOLT_PAGE_HELP,
    IDC_KOLT_PDF_SIZE,
    IDC_KOLT_PDF_SIZE_HELP,
    IDC_KOLT_PRINTER_PROPERTIES,
    IDC_KOLT_RESET,
    IDC_KOLT_PAGE_SHRINK,
    IDC_KOLT_PAGE_FIT,
    IDC_KOLT_PAGE_NOSCALE,
    MainFolder,
    /*createsSettingsFolder=*/true,
    /*keepsEmptyPageRange=*/false,
    /*pdfSizeDefault=*/0,
    /*restoresPrinterOnLoad=*/true,
    /*asksBeforeDevModePath=*/false,
    {kPageHelpCaption,
     "例 ： \nすべて ；すべてのページを印刷\n空白 ： すべてのページを印刷\n1-5 ; "
     "ページ1からページ5を印刷\n1 ; 先頭ページのみ印刷\n1-1 ; 先頭ページのみ印刷"},
    {kPageHelpCaption, kPdfSizeHelpText},
};

// The other print page takes its control ids as one shared table and limits saved text to 255 and
// test-page text to 127, with the command limit at 0; it also carries the text shown when the PDF
// tool fails to start.
constexpr SumatraDetailVariant kSumatraDetail = {
    IDD_SUMATRA_PRINT_DETAIL,
    kSumatraDetailIds,
    MainFolder,
    /*infoLineFollowsSettings=*/true,
    /*checksProgramItself=*/false,
    {kPageHelpCaption, kSumatraPageHelpText},
    {kPaperHelpCaption,
     "用紙サイズに\"PDF\"を指定すると元のPDFの用紙サイズで印刷します。\n"
     "印刷したい用紙サイズが候補にない場合はここでの設定をすべて無効にして\n"
     "実プリンターのプロパティの設定でおこないます。"},
    {kDisableAllHelpCaption, kDisableAllHelpText},
    {kTestPageHelpCaption, kTestPageHelpText},
    /*savedTextMax=*/255,
    /*testPageTextMax=*/127,
    /*testPageCommandMax=*/0,
    /*showsTestPageCommand=*/true,
    kPdfToolStartFailedText,
};

}  // namespace

// Both accessors return references to these static constants, so every caller shares the same
// record.
const BuiltInToolDetailVariant& SettingsBuiltInToolDetail() { return kBuiltInToolDetail; }
const SumatraDetailVariant& SettingsSumatraDetail() { return kSumatraDetail; }
