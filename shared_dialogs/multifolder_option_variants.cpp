// The print-option dialogs as the multi-folder program (OvelinMFW.exe) shows them: the folder
// of the row whose detail button opened them.
#include "resources/multifolder/multifolder_resource.h"
#include "shared_dialogs/current_row.h"
#include "shared_dialogs/option_dialog_ids.h"
#include "shared_dialogs/option_dialog_texts.h"
#include "shared_dialogs/option_dialog_variants.h"

namespace {

int CurrentRow() { return g_nCurrentRow; }

// The longest options text and command line of the test page.
constexpr size_t kTestPageRoom = 271;

constexpr BuiltInToolDetailVariant kBuiltInToolDetail = {
    IDD_KOLT_PDF_DETAIL,
    IDC_KOLT_PAGE_RANGE,
    IDC_KOLT_PAGE_HELP,
    IDC_KOLT_PDF_SIZE,
    IDC_KOLT_PDF_SIZE_HELP,
    IDC_KOLT_PRINTER_PROPERTIES,
    IDC_KOLT_RESET,
    0, 0, 0,  // no scale radios
    CurrentRow,
    /*createsSettingsFolder=*/false,
    /*keepsEmptyPageRange=*/true,
    /*pdfSizeDefault=*/1,
    /*restoresPrinterOnLoad=*/false,
    /*asksBeforeDevModePath=*/true,
    {kPageHelpCaption,
     "例 ： \nすべて ；すべてのページを印刷\n1-5 ; ページ1からページ5を印刷\n1 ; "
     "先頭ページのみ印刷"},
    {kPageHelpCaption, kPdfSizeHelpText},
};

constexpr SumatraDetailVariant kSumatraDetail = {
    IDD_SUMATRA_PRINT_DETAIL,
    kSumatraDetailIds,
    CurrentRow,
    /*infoLineFollowsSettings=*/false,
    /*checksProgramItself=*/true,
    {"ページの指定方法", kSumatraPageHelpText},
    {kPaperHelpCaption,
     "B4,B5 などプリンターの機種によっては動作しないサイズがあります。\n"
     "PDF テストページの印刷で確認できます。\n"
     "印刷できないサイズはここでの設定をすべて無効にしてプリンター側の設定でおこないます。"},
    {kDisableAllHelpCaption, kDisableAllHelpText},
    {kTestPageHelpCaption, kTestPageHelpText},
    /*savedTextMax=*/0,
    /*testPageTextMax=*/kTestPageRoom,
    /*testPageCommandMax=*/kTestPageRoom,
    /*showsTestPageCommand=*/false,
    kSumatraStartFailedText,
};

}  // namespace

const BuiltInToolDetailVariant& MultiFolderBuiltInToolDetail() { return kBuiltInToolDetail; }
const SumatraDetailVariant& MultiFolderSumatraDetail() { return kSumatraDetail; }
