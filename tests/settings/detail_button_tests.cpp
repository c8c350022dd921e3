// The detail button: the printer choice stored first, then the dispatch on the stored PDF
// program's base name, with case, split at whole characters.
#include "tests/settings/settings_dialog_fixture.h"
#include "tests/support/test_machine.h"

namespace {

using DetailButton = SettingsDialogTest;

// Generic refusal text with the base name spliced in. An empty name leaves two spaces around the
// gap.
std::string NoDetailsText(const std::string& name)
{
    return "PDFの印刷プログラムが " + name +
           " の場合はここでの詳細設定はできません。\nアプリケーションを起動し設定してください。";
}

// Two base names get their own texts. Any other name gets the generic text, with the extension cut
// off and case kept. So the lower-case spelling of the name that opens a dialog in the next test
// falls here, and so does an empty path.
TEST_F(DetailButton, OtherProgramsGetTheirMessageAfterThePrinterIsStored)
{
    const struct {
        const char* stored;
        std::string text;
    } cases[] = {
        {"C:\\Adobe\\AcroRd32.exe",
         "PDFの印刷プログラムが Adobe Reader DC の場合はここでの詳細設定はできません。\nAdobe "
         "Reader DC を起動し設定してください。"},
        {"C:\\X\\PDFXCview.exe",
         "PDFの印刷プログラムが PDF-XChange Viewer の場合はここでの詳細設定はできません。\nPDF-"
         "XChange Viewer を起動し設定してください。"},
        {"C:\\Tools\\sumatrapdf.exe", NoDetailsText("sumatrapdf")},
        {"C:\\Adobe\\Acrobat.exe", NoDetailsText("Acrobat")},
        {"C:\\Foxit\\FoxitReader.exe", NoDetailsText("FoxitReader")},
        {"", NoDetailsText("")},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        ::DeleteFileA(ini_.c_str());
        Write("プリンター", "DefaultPrinter", DefaultPrinterName());
        Write("プリンター", "name", PdfPrinter());
        RunDialog([&](OpenSettingsDialog& d) {
            // Written after loading, which puts the built-in marker in place of an empty one.
            Write("PDF印刷Prog", "path", c.stored);
            // The stored program counts, not the field.
            d.Type(IDC_PDF_PROGRAM_EDIT, "内蔵PDF印刷機能");
            d.Choose(IDC_PRINTER_COMBO, RawPrinterB());
            d.Click(IDC_DETAIL);
        });
        // The chosen printer is stored even though the button then only shows a box.
        EXPECT_EQ(RawPrinterB(), Read("プリンター", "name")) << c.stored;
        std::vector<RecordedBox> boxes = platform.Boxes();
        ASSERT_EQ(1u, boxes.size()) << c.stored;
        EXPECT_TRUE(boxes[0].appBox) << c.stored;
        EXPECT_EQ(c.text, boxes[0].text) << c.stored;
        // Masking with 0xF keeps just the button-type bits, so icon and other flags are not
        // compared.
        EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type & 0xF) << c.stored;
    }
}

}  // namespace

namespace {

// The caption of the dialog that opened over the settings window, closed with its Cancel.
std::string g_opened;

// Set before the click, this timer fires inside the opened dialog's modal loop. It records the
// caption it found and posts IDCANCEL, so that Click can return.
void CALLBACK CloseDetailDialog(HWND, UINT, UINT_PTR, DWORD)
{
    for (const char* caption : {"詳細", "印刷の詳細設定"}) {
        if (HWND dialog = ::FindWindowA(nullptr, caption)) {
            g_opened = caption;
            ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }
    }
}

TEST_F(DetailButton, BuiltInToolAndSumatraOpenTheirDialogs)
{
    const struct {
        const char* stored;
        const char* opened;
    } cases[] = {
        {"内蔵PDF印刷機能", "詳細"},
        {"D:\\Any\\KoltPdfPrint.exe", "詳細"},
        {"C:\\Tools\\SumatraPDF.exe", "印刷の詳細設定"},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        ::DeleteFileA(ini_.c_str());
        Write("プリンター", "DefaultPrinter", DefaultPrinterName());
        Write("PDF印刷Prog", "path", c.stored);
        g_opened.clear();
        RunDialog([&](OpenSettingsDialog& d) {
            d.Choose(IDC_PRINTER_COMBO, RawPrinterB());
            ::SetTimer(d.m_hWnd, 7, 50, CloseDetailDialog);
            d.Click(IDC_DETAIL);
            ::KillTimer(d.m_hWnd, 7);
        });
        // g_opened was cleared before the run, so an empty value here means no dialog was found.
        EXPECT_EQ(c.opened, g_opened) << c.stored;
        EXPECT_EQ(RawPrinterB(), Read("プリンター", "name")) << c.stored;
        // These stored programs open a dialog and show no box.
        EXPECT_TRUE(platform.Boxes().empty()) << c.stored;
    }
}

}  // namespace
