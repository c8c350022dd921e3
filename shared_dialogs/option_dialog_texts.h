// Texts that the print-option dialogs of both settings programs, and the detail buttons that
// open them, show.
#pragma once
#include <string>

// The detail buttons' answer for a PDF program that has no print details here.
inline std::string NoDetailsText(const std::string& baseName)
{
    return "PDFの印刷プログラムが " + baseName +
           " の場合はここでの詳細設定はできません。\nアプリケーションを起動し設定してください。";
}

constexpr const char kNoPrinterText[] = "プリンターの名前が設定されていません.";
constexpr const char kResetQuestionText[] =
    "プリンターのプロパティーの設定を解除しPC共通の設定にします。";
constexpr const char kPdfProgramInfoText[] = "PDFファイルの印刷プログラム: ";

// The test page.
constexpr const char kNoPdfProgramText[] = "PDF印刷Prog のパスが見つかりません。";
constexpr const char kSumatraNotChosenText[] =
    "SumatraPDF.exe がPDF印刷プログラムに設定されていません。";
constexpr const char kSumatraStartFailedText[] = "SumatraPDF.exeを起動できません。";
constexpr const char kPrinterTextHead[] = "プリンター ：";
constexpr const char kPrintFailedTail[] = " に正しく印刷できませんでした。";
constexpr const char kPrintedTail[] = " に印刷しました。";

// Virtual printers that cannot print a PDF test page, and what is said about each.
struct RefusedPrinter {
    const char* name;
    const char* text;
};
constexpr RefusedPrinter kRefusedPrinters[] = {
    {"Microsoft Print to PDF", "PDFファイルの印刷に「Microsoft Print to PDF」を指定できません。"},
    {"Microsoft XPS Document Writer",
     "PDFファイルの印刷に「Microsoft XPS Document Writer」を指定できません。"},
};

// Refusals of texts that would not fit where they go; %u is the limit in bytes.
constexpr const char kOptionsTooLongFormat[] =
    "印刷の詳細設定が長すぎます (%u バイトまで)。\n用紙サイズやページ指定を短くしてください。";
constexpr const char kTestPageCommandTooLongFormat[] =
    "テストページのコマンドラインが長すぎます (%u バイトまで)。\n"
    "PDF印刷Prog のパスやプリンターの名前、印刷の詳細設定を短くしてください。";

// Help boxes. The page-number caption heads both help boxes of the built-in tool's dialog, and
// the page help of the settings program's SumatraPDF dialog.
constexpr const char kPageHelpCaption[] = "ページ番号の指定方法";
constexpr const char kPdfSizeHelpText[] =
    "チェックが入ってると例えば PDFファイルが \nB5 サイズで作成されている場合、B5 サイズの用紙で"
    "印刷されます。";
constexpr const char kSumatraPageHelpText[] = "例： 1,2,5,11-14,16,18";
constexpr const char kPaperHelpCaption[] = "用紙サイズの指定方法";
constexpr const char kDisableAllHelpCaption[] = "設定をすべて無効にする";
constexpr const char kDisableAllHelpText[] =
    "チェックを入れるとここでの設定が無効になり\nプリンター側の設定が有効になります。";
constexpr const char kTestPageHelpCaption[] = "テストページの印刷";
constexpr const char kTestPageHelpText[] =
    "テスト印刷される PDF 元ファイル (TestPrint.pdf) は \nA4 サイズで作成された カラーの 2 "
    "ページです。";
