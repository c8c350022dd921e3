#include "shared_dialogs/print_opt2.h"

#include "common/bounded_text.h"
#include "common/child_process.h"
#include "common/kolt_pdf_command.h"
#include "common/print_options.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "shared_dialogs/option_dialog_texts.h"

namespace {


bool FileExists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

CPrintOpt2::CPrintOpt2(const BuiltInToolDetailVariant& variant)
    : CDialog(variant.templateId), variant_(variant)
{
}

BOOL CPrintOpt2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    using Handler = void (CPrintOpt2::*)();
    const struct {
        int id;
        Handler handler;
    } clicks[] = {
        {variant_.pageHelpButton, &CPrintOpt2::OnBnClickedPageHelp},
        {variant_.pdfSizeHelpButton, &CPrintOpt2::OnBnClickedPdfSizeHelp},
        {variant_.propertiesButton, &CPrintOpt2::OnBnClickedPrinterProperties},
        {variant_.resetButton, &CPrintOpt2::OnBnClickedReset},
        {IDOK, &CPrintOpt2::OnBnClickedOk},
        {variant_.shrinkRadio, &CPrintOpt2::OnBnClickedPageShrink},
        {variant_.fitRadio, &CPrintOpt2::OnBnClickedPageFit},
        {variant_.noScaleRadio, &CPrintOpt2::OnBnClickedPageNoScale},
    };
    if (HIWORD(wParam) == BN_CLICKED) {
        for (const auto& click : clicks) {
            if (click.id != 0 && click.id == LOWORD(wParam)) {
                (this->*click.handler)();
                return TRUE;
            }
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// When a step ends the opening early, the dialog still shows, in its template's state.
BOOL CPrintOpt2::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (!settings::SettingsFolderPath(iniPath_, kSettingsCaption)) return TRUE;
    if (variant_.createsSettingsFolder && !settings::EnsureSettingsFolder(kSettingsCaption)) {
        ShowBox(settings::kFolderNotMadeText, kSettingsCaption, MB_OK | MB_ICONERROR);
        return TRUE;
    }
    settings::SettingsFilePath(iniPath_, kSettingsCaption);

    char printer[schema::kPathSize] = "";
    settings::ReadText(iniPath_, schema::printer::kSection, Key(schema::printer::kName).c_str(),
                       "", printer, sizeof printer);
    if (printer[0] == '\0') {
        AfxMessageBox(kNoPrinterText);
        return TRUE;
    }
    printer_ = printer;

    char pages[schema::printer::kDialogPageNumberSize] = "";
    settings::ReadText(iniPath_, schema::printer::kSection,
                       Key(schema::printer::kPrintOptPageNumber).c_str(),
                       schema::printer::kAllPages, pages, sizeof pages);
    if (pages[0] == '\0' && !variant_.keepsEmptyPageRange) {
        CopyText(pages, schema::printer::kAllPages);
    }
    Item(variant_.pageRangeEdit).SetText(pages);

    if (HasScaleRadios()) ShowStoredPageScale();

    const int pdfSize = settings::ReadInt(iniPath_, schema::printer::kSection,
                                          Key(schema::printer::kPdfSize).c_str(),
                                          variant_.pdfSizeDefault);
    ::CheckDlgButton(m_hWnd, variant_.pdfSizeCheck, pdfSize != 0 ? BST_CHECKED : BST_UNCHECKED);

    FollowDevModeFile();
    return TRUE;
}

void CPrintOpt2::ShowStoredPageScale()
{
    char scale[schema::printer::kPageScaleSize] = "";
    settings::ReadText(iniPath_, schema::printer::kSection,
                       Key(schema::printer::kPrintOptPageScale).c_str(),
                       schema::printer::kPageScaleDefault, scale, sizeof scale);
    const std::string stored = scale;
    int radio = variant_.noScaleRadio;  // any other text, the empty one included
    if (stored == PageScaleWord(PageScaling::Fit)) radio = variant_.fitRadio;
    if (stored == PageScaleWord(PageScaling::Shrink)) radio = variant_.shrinkRadio;
    CheckScaleRadio(radio);
}

void CPrintOpt2::OnBnClickedPageHelp()
{
    ShowBox(variant_.pageHelp.text, variant_.pageHelp.caption, MB_OK, kLanguageJapanese);
}

void CPrintOpt2::OnBnClickedPdfSizeHelp()
{
    ShowBox(variant_.pdfSizeHelp.text, variant_.pdfSizeHelp.caption, MB_OK, kLanguageJapanese);
}

// The tool lets the user set the printer's properties and writes them to the device-mode
// file; a file captured before is loaded into the printer first. Only the file's existence
// counts afterwards.
void CPrintOpt2::OnBnClickedPrinterProperties()
{
    const std::string devMode = DevModePath();
    if (FileExists(devMode) &&
        !RunTool(kolt::LoadDevModeCommand(devMode, printer_, variant_.restoresPrinterOnLoad))) {
        return;
    }
    if (!RunTool(kolt::SaveDevModeCommand(devMode, printer_))) return;
    FollowDevModeFile();
}

void CPrintOpt2::OnBnClickedReset()
{
    std::string devMode;
    if (!variant_.asksBeforeDevModePath) devMode = DevModePath();
    if (ShowBox(kResetQuestionText, kTrayCaption, MB_OKCANCEL) != IDOK) {
        Item(variant_.resetButton).EnableWindow(TRUE);
        return;
    }
    if (variant_.asksBeforeDevModePath) devMode = DevModePath();
    ::DeleteFileA(devMode.c_str());  // a failure is not reported
    Item(variant_.resetButton).EnableWindow(FALSE);
}

void CPrintOpt2::OnBnClickedOk()
{
    settings::WriteText(iniPath_, schema::printer::kSection,
                        Key(schema::printer::kPrintOptPageNumber).c_str(),
                        Item(variant_.pageRangeEdit).Text().c_str());
    if (HasScaleRadios()) {
        const std::string scaleKey = Key(schema::printer::kPrintOptPageScale);
        const struct {
            int radio;
            const char* word;
        } scales[] = {{variant_.fitRadio, PageScaleWord(PageScaling::Fit)},
                      {variant_.shrinkRadio, PageScaleWord(PageScaling::Shrink)},
                      {variant_.noScaleRadio, PageScaleWord(PageScaling::NoScale)}};
        for (const auto& scale : scales) {
            if (::IsDlgButtonChecked(m_hWnd, scale.radio) == BST_CHECKED) {
                settings::WriteText(iniPath_, schema::printer::kSection, scaleKey.c_str(),
                                    scale.word);
            }
        }
    }
    const bool pdfSize = ::IsDlgButtonChecked(m_hWnd, variant_.pdfSizeCheck) == BST_CHECKED;
    settings::WriteText(iniPath_, schema::printer::kSection,
                        Key(schema::printer::kPdfSize).c_str(), pdfSize ? "1" : "0");
    OnOK();
}

void CPrintOpt2::OnBnClickedPageShrink() { SelectScale(variant_.shrinkRadio); }
void CPrintOpt2::OnBnClickedPageFit() { SelectScale(variant_.fitRadio); }
void CPrintOpt2::OnBnClickedPageNoScale() { SelectScale(variant_.noScaleRadio); }

bool CPrintOpt2::HasScaleRadios() const { return variant_.shrinkRadio != 0; }

void CPrintOpt2::CheckScaleRadio(int radio)
{
    for (int each : {variant_.shrinkRadio, variant_.fitRadio, variant_.noScaleRadio}) {
        ::CheckDlgButton(m_hWnd, each, each == radio ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CPrintOpt2::SelectScale(int radio)
{
    CheckScaleRadio(radio);
    UpdateData(FALSE);
}

std::string CPrintOpt2::Key(const char* baseKey) const
{
    return settings::FolderKey(baseKey, variant_.folderNumber());
}

std::string CPrintOpt2::DevModePath() const
{
    char path[schema::kPathSize] = "";
    settings::SettingsFolderFile(settings::DevModeFileName(variant_.folderNumber()).c_str(),
                                 path, kSettingsCaption);
    return path;
}

void CPrintOpt2::FollowDevModeFile()
{
    Item(variant_.resetButton).EnableWindow(FileExists(DevModePath()));
}

// Hidden, waited for until its input is idle and then until it ends, without limit.
bool CPrintOpt2::RunTool(const std::string& commandLine)
{
    if (RunProgram(commandLine, SW_HIDE, true).started) return true;
    ShowBox(kPdfToolStartFailedText, kTrayCaption, MB_OK);
    return false;
}
