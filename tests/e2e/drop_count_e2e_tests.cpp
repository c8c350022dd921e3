// The settings window (in this process) counts the real tray monitor's WM_FILE_PRINTED: a PDF
// dropped on it is copied into folder 0, printed to the CUPS PDF printer and counted.
#include "settings/moraz_dlg.h"
#include "tests/e2e/settings_e2e_fixture.h"
#include "tests/support/file_drop.h"
#include "tests/support/sample_pdf.h"

namespace {

constexpr int kStatusLine = 1025;

// The settings window, driven from inside its modal loop.
class DropWindow : public CMorazDlg {
public:
    std::function<void(DropWindow&)> whileOpen;

protected:
    BOOL OnInitDialog() override
    {
        BOOL result = CMorazDlg::OnInitDialog();
        Post(WM_APP);
        return result;
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry kEntries[] = {MapMessage(WM_APP, &DropWindow::OnOpened)};
        static const MessageMap kMap(CMorazDlg::GetMessageMap(), kEntries);
        return &kMap;
    }

private:
    LRESULT OnOpened(WPARAM, LPARAM)
    {
        whileOpen(*this);
        EndDialog(IDCANCEL);
        return 0;
    }
};

TEST_F(SettingsEndToEnd, DroppedPdfIsPrintedAndCounted)
{
    StartTray();
    std::string source = root_.File("count.pdf");
    ASSERT_TRUE(WriteFileBytes(source, MinimalPdf("Ovelin drop count 6174")));

    DropWindow window;
    std::string status;
    window.whileOpen = [&](DropWindow& open) {
        open.Send(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeFileDrop({source})), 0);
        EXPECT_EQ("1 File dropped.", open.Item(kStatusLine).Text());
        WaitUntil([&] { return (status = open.Item(kStatusLine).Text()) == "1/1 file Printed."; },
                  kPrintTimeout);
    };
    window.DoModal();
    EXPECT_EQ("1/1 file Printed.", status) << DescribeVisibleBoxes();
    EXPECT_TRUE(FileExists(folderA_ + "\\印刷済み\\count.pdf"));
}

}  // namespace
