// The detail button: the print details of folder 0 for the PDF program stored in the settings
// file. The printer choice is stored first, whatever follows.
#include "settings/moraz_dlg.h"

#include "common/sjis_text.h"
#include "framework/win_app.h"
#include "settings/print_detail_variants.h"
#include "shared_dialogs/option_dialog_texts.h"
#include "shared_dialogs/print_details.h"

namespace {

constexpr int kMainFolder = 0;

// Two programs without details here have texts of their own; the others share one.
struct ProgramWithOwnText {
    const char* baseName;
    const char* text;
};
const ProgramWithOwnText kProgramsWithOwnText[] = {
    {"AcroRd32",
     "PDFの印刷プログラムが Adobe Reader DC の場合はここでの詳細設定はできません。\n"
     "Adobe Reader DC を起動し設定してください。"},
    {"PDFXCview",
     "PDFの印刷プログラムが PDF-XChange Viewer の場合はここでの詳細設定はできません。\n"
     "PDF-XChange Viewer を起動し設定してください。"},
};

std::string NoDetailsTextFor(const std::string& baseName)
{
    for (const ProgramWithOwnText& program : kProgramsWithOwnText) {
        if (baseName == program.baseName) return program.text;
    }
    return NoDetailsText(baseName);
}

}  // namespace

void CMorazDlg::OnBnClickedDetail()
{
    m_szIniPath.WriteText(schema::printer::kSection, schema::printer::kName, m_strPrinter);
    const std::string program = m_szIniPath.ReadText(schema::pdf::kSection, schema::pdf::kPath);
    // Split at whole characters: the marker's last byte is the backslash byte.
    const std::string baseName = SplitPath(program.c_str()).baseName;
    if (!OpenPrintDetails(baseName, kSettingsPrintDetails, kMainFolder)) {
        AfxMessageBox(NoDetailsTextFor(baseName).c_str());
    }
}
