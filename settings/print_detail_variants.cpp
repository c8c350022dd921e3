// The settings program's templates carry the hidden scale radios. Its dialogs make a missing
// settings folder; the detail button has just read the stored PDF program, so the SumatraPDF
// dialog's info line follows it and the dialog does not check it again; the test page's
// command line is shown before it runs.
#include "settings/print_detail_variants.h"

#include "common/program_names.h"
#include "resources/settings/settings_resource.h"
#include "shared_dialogs/option_dialog_texts.h"
#include "shared_dialogs/resource_ids.h"

namespace {

constexpr BuiltInToolDetailVariant kBuiltInToolDetail = {
    kBuiltInToolDetailIds,
    {IDC_KOLT_PAGE_SHRINK, IDC_KOLT_PAGE_FIT, IDC_KOLT_PAGE_NOSCALE},
    /*createsSettingsFolder=*/true,
    /*keepsEmptyPageRange=*/false,
    /*pdfSizeDefault=*/0,
    /*restoresPrinterOnLoad=*/true,
    /*asksBeforeDevModePath=*/false,
    "例 ： \nすべて ；すべてのページを印刷\n空白 ： すべてのページを印刷\n1-5 ; "
    "ページ1からページ5を印刷\n1 ; 先頭ページのみ印刷\n1-1 ; 先頭ページのみ印刷",
};

constexpr SumatraDetailVariant kSumatraDetail = {
    kSumatraDetailIds,
    {/*infoLineFollowsSettings=*/true, /*checksProgramItself=*/false},
    kPageHelpCaption,
    "用紙サイズに\"PDF\"を指定すると元のPDFの用紙サイズで印刷します。\n"
    "印刷したい用紙サイズが候補にない場合はここでの設定をすべて無効にして\n"
    "実プリンターのプロパティの設定でおこないます。",
    {/*saved=*/255, /*testPageText=*/127, /*testPageCommand=*/0},
    /*showsTestPageCommand=*/true,
    kPdfToolStartFailedText,
};

}  // namespace

const PrintDetailVariants kSettingsPrintDetails = {kBuiltInToolDetail, kSumatraDetail};
