// The multi-folder program's templates have no scale radios. Its dialogs leave a missing
// settings folder alone and keep an empty page range; the window read the stored PDF program
// when it opened, so the SumatraPDF dialog checks the program itself and its info line shows it
// as it was read then; the test page starts without showing its command line.
#include "multifolder/print_detail_variants.h"

#include "resources/multifolder/multifolder_resource.h"
#include "shared_dialogs/option_dialog_texts.h"
#include "shared_dialogs/resource_ids.h"

namespace {

// The saved text has no limit; the test page has the room of 271 bytes for its options text
// and for its command line.
constexpr size_t kTestPageRoom = 271;
constexpr PrintTextLimits kTextLimits = {0, kTestPageRoom, kTestPageRoom};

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
    {/*infoLineFollowsSettings=*/false, /*checksProgramItself=*/true},
    "ページの指定方法",
    "B4,B5 などプリンターの機種によっては動作しないサイズがあります。\n"
    "PDF テストページの印刷で確認できます。\n"
    "印刷できないサイズはここでの設定をすべて無効にしてプリンター側の設定でおこないます。",
    kTextLimits,
    /*showsTestPageCommand=*/false,
    kSumatraStartFailedText,
};

}  // namespace

const PrintDetailVariants kMultiFolderPrintDetails = {kBuiltInToolDetail, kSumatraDetail};
