// The settings program's templates carry the hidden scale radios; its dialogs make a missing
// settings folder, follow the stored PDF program on their info line, and show the test page's
// command line before it runs.
#include "settings/print_detail_variants.h"

#include "common/program_names.h"
#include "resources/settings/settings_resource.h"
#include "shared_dialogs/option_dialog_ids.h"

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
    /*infoLineFollowsSettings=*/true,
    /*checksProgramItself=*/false,
    "ページ番号の指定方法",
    "用紙サイズに\"PDF\"を指定すると元のPDFの用紙サイズで印刷します。\n"
    "印刷したい用紙サイズが候補にない場合はここでの設定をすべて無効にして\n"
    "実プリンターのプロパティの設定でおこないます。",
    /*savedTextMax=*/255,
    /*testPageTextMax=*/127,
    /*testPageCommandMax=*/0,
    /*showsTestPageCommand=*/true,
    kPdfToolStartFailedText,
};

}  // namespace

const BuiltInToolDetailVariant& SettingsBuiltInToolDetail() { return kBuiltInToolDetail; }
const SumatraDetailVariant& SettingsSumatraDetail() { return kSumatraDetail; }
