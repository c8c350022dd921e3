// The detail button: the print details of folder 0 for the PDF program stored in the settings
// file. The printer choice is stored first, whatever follows.
#include "settings/moraz_dlg.h"

#include "common/sjis_text.h"
#include "framework/win_app.h"
#include "shared_dialogs/option_dialog_texts.h"
#include "shared_dialogs/print_opt.h"
#include "shared_dialogs/print_opt2.h"

namespace {

constexpr char kAdobeReaderText[] =
    "PDFの印刷プログラムが Adobe Reader DC の場合はここでの詳細設定はできません。\n"
    "Adobe Reader DC を起動し設定してください。";
constexpr char kPdfXChangeViewerText[] =
    "PDFの印刷プログラムが PDF-XChange Viewer の場合はここでの詳細設定はできません。\n"
    "PDF-XChange Viewer を起動し設定してください。";

}  // namespace

void CMorazDlg::OnBnClickedDetail()
{
    WriteSetting(schema::printer::kSection, schema::printer::kName, m_strPrinter);
    std::string program = ReadSetting(schema::pdf::kSection, schema::pdf::kPath);
    // Split at whole characters: the marker's last byte is the backslash byte.
    std::string baseName = SplitPath(program.c_str()).baseName;
    if (baseName == schema::kBuiltInPdfMarker || baseName == "KoltPdfPrint") {
        CPrintOpt2 detail(SettingsBuiltInToolDetail());
        detail.DoModal();
    } else if (baseName == "SumatraPDF") {
        CPrintOpt detail(SettingsSumatraDetail());
        detail.DoModal();
    } else if (baseName == "AcroRd32") {
        AfxMessageBox(kAdobeReaderText);
    } else if (baseName == "PDFXCview") {
        AfxMessageBox(kPdfXChangeViewerText);
    } else {
        AfxMessageBox(NoDetailsText(baseName).c_str());
    }
}
