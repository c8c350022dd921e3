// The multi-folder program's templates have no scale radios; its dialogs leave a missing
// settings folder alone, keep an empty page range, check the stored PDF program themselves,
// and give the test page its own room.
#include "multifolder/print_detail_variants.h"

#include "resources/multifolder/multifolder_resource.h"
#include "shared_dialogs/option_dialog_ids.h"
#include "shared_dialogs/option_dialog_texts.h"

namespace {

// The longest options text and command line of the test page.
constexpr size_t kTestPageRoom = 271;

constexpr BuiltInToolDetailVariant kBuiltInToolDetail = {
    kBuiltInToolDetailIds,
    {},  // no scale radios
    /*createsSettingsFolder=*/false,
    /*keepsEmptyPageRange=*/true,
    /*pdfSizeDefault=*/1,
    /*restoresPrinterOnLoad=*/false,
    /*asksBeforeDevModePath=*/true,
    "例 ： \nすべて ；すべてのページを印刷\n1-5 ; ページ1からページ5を印刷\n1 ; "
    "先頭ページのみ印刷",
};

constexpr SumatraDetailVariant kSumatraDetail = {
    kSumatraDetailIds,
    /*infoLineFollowsSettings=*/false,
    /*checksProgramItself=*/true,
    "ページの指定方法",
    "B4,B5 などプリンターの機種によっては動作しないサイズがあります。\n"
    "PDF テストページの印刷で確認できます。\n"
    "印刷できないサイズはここでの設定をすべて無効にしてプリンター側の設定でおこないます。",
    /*savedTextMax=*/0,
    /*testPageTextMax=*/kTestPageRoom,
    /*testPageCommandMax=*/kTestPageRoom,
    /*showsTestPageCommand=*/false,
    kSumatraStartFailedText,
};

}  // namespace

const BuiltInToolDetailVariant& MultiFolderBuiltInToolDetail() { return kBuiltInToolDetail; }
const SumatraDetailVariant& MultiFolderSumatraDetail() { return kSumatraDetail; }
