/*
 * Runs the built-in PDF tool's detail dialog for one folder. Opening reads the folder's printer,
 * page range, optional scale and PDF-size flag into the controls, and OK writes them back under
 * the folder's keys. The printer read at opening is kept in printer_ and named in the tool's load
 * and save commands; these commands run hidden and block until the tool ends. The reset button is
 * enabled only while the folder's device-mode file exists: it is checked at opening and after a
 * capture, and the reset disables the button after deleting the file. The scale radios are
 * optional, detected by a nonzero shrink id.
 */
#include "shared_dialogs/print_opt2.h"

#include "common/child_process.h"
#include "common/kolt_pdf_command.h"
#include "common/print_options.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "shared_dialogs/option_dialog_texts.h"

namespace {

bool FileExists(const std::string& path)
{
    // Any attributes count, so a folder at that path also counts as existing.
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

// The template id comes from the variant, and variant_ is kept by reference, so it must outlive
// the dialog.
CPrintOpt2::CPrintOpt2(const BuiltInToolDetailVariant& variant, int folderNumber)
    : CDialog(variant.ids.templateId), variant_(variant), folderNumber_(folderNumber)
{
}

bool CPrintOpt2::OnButtonClicked(int id)
{
    const BuiltInToolDetailIds& ids = variant_.ids;
    const ScaleRadioIds& radios = variant_.scaleRadios;
    // The scale radios get their own handlers, which select the clicked radio alone in its group.
    const ButtonHandler<CPrintOpt2> buttons[] = {
        {ids.pageHelpButton, &CPrintOpt2::OnBnClickedPageHelp},
        {ids.pdfSizeHelpButton, &CPrintOpt2::OnBnClickedPdfSizeHelp},
        {ids.propertiesButton, &CPrintOpt2::OnBnClickedPrinterProperties},
        {ids.resetButton, &CPrintOpt2::OnBnClickedReset},
        {IDOK, &CPrintOpt2::OnBnClickedOk},
        {radios.shrink, &CPrintOpt2::OnBnClickedPageShrink},
        {radios.fit, &CPrintOpt2::OnBnClickedPageFit},
        {radios.noScale, &CPrintOpt2::OnBnClickedPageNoScale},
    };
    return RunButtonHandler(*this, buttons, id);
}

// When a step ends the opening early, the dialog still shows, in its template's state.
BOOL CPrintOpt2::OnInitDialog()
{
    CDialog::OnInitDialog();

    const settings::MissingFolder missing = variant_.createsSettingsFolder
                                                ? settings::MissingFolder::Create
                                                : settings::MissingFolder::Leave;
    // A missing settings folder is created only when the variant asks for it; otherwise opening
    // stops here.
    if (!settingsFile_.Open(kSettingsCaption, missing)) return TRUE;

    const std::string printer =
        settingsFile_.ReadText(schema::printer::kSection, Key(schema::printer::kName));
    // Without a stored printer, the box shows, printer_ stays empty, and nothing more is loaded.
    if (printer.empty()) {
        AfxMessageBox(kNoPrinterText);
        return TRUE;
    }
    printer_ = printer;

    std::string pages = settingsFile_.ReadText(
        schema::printer::kSection, Key(schema::printer::kPrintOptPageNumber),
        schema::printer::kDialogPageNumberSize, schema::printer::kAllPages);
    // For example, a stored empty range shows kAllPages unless keepsEmptyPageRange is set, in
    // which case the edit stays empty. A missing key already reads as kAllPages.
    if (pages.empty() && !variant_.keepsEmptyPageRange) pages = schema::printer::kAllPages;
    Item(variant_.ids.pageRangeEdit).SetText(pages.c_str());

    // Without scale radios, the scale key is never read.
    if (HasScaleRadios()) ShowStoredPageScale();

    const int pdfSize = settingsFile_.ReadInt(
        schema::printer::kSection, Key(schema::printer::kPdfSize), variant_.pdfSizeDefault);
    // Any nonzero stored value checks the box. pdfSizeDefault applies only when the key is
    // missing.
    ItemAs<CButton>(variant_.ids.pdfSizeCheck).SetCheck(pdfSize != 0 ? BST_CHECKED : BST_UNCHECKED);

    // Reset starts enabled only if the device-mode file already exists.
    FollowDevModeFile();
    return TRUE;
}

void CPrintOpt2::ShowStoredPageScale()
{
    const std::string stored = settingsFile_.ReadText(
        schema::printer::kSection, Key(schema::printer::kPrintOptPageScale),
        schema::printer::kPageScaleSize, schema::printer::kPageScaleDefault);
    PageScaling scaling = PageScaling::NoScale;  // any other text, the empty one included
    if (stored == PageScaleWord(PageScaling::Fit)) scaling = PageScaling::Fit;
    // For example, stored text equal to the shrink word checks the shrink radio, position 0 in
    // ScaleRadios.
    if (stored == PageScaleWord(PageScaling::Shrink)) scaling = PageScaling::Shrink;
    ScaleRadios().Check(static_cast<int>(scaling));
}

void CPrintOpt2::OnBnClickedPageHelp()
{
    ShowBox(variant_.pageHelpText, kPageHelpCaption, MB_OK, kLanguageJapanese);
}

void CPrintOpt2::OnBnClickedPdfSizeHelp()
{
    ShowBox(kPdfSizeHelpText, kPageHelpCaption, MB_OK, kLanguageJapanese);
}

// The tool lets the user set the printer's properties and writes them to the device-mode
// file; a file captured before is loaded into the printer first. Only the file's existence
// counts afterwards.
void CPrintOpt2::OnBnClickedPrinterProperties()
{
    const std::string devMode = DevModePath();
    // If the load run cannot start, the save run is not attempted either.
    if (FileExists(devMode) &&
        !RunTool(kolt::LoadDevModeCommand(devMode, printer_, variant_.restoresPrinterOnLoad))) {
        return;
    }
    if (!RunTool(kolt::SaveDevModeCommand(devMode, printer_))) return;
    // The reset button follows whether a file exists after the save; the tool's exit result is not
    // looked at.
    FollowDevModeFile();
}

void CPrintOpt2::OnBnClickedReset()
{
    CButton reset = ItemAs<CButton>(variant_.ids.resetButton);
    std::string devMode;
    // Without asksBeforeDevModePath, the path is computed before the question; with it, only after
    // OK, so a cancel never computes it.
    if (!variant_.asksBeforeDevModePath) devMode = DevModePath();
    if (ShowBox(kResetQuestionText, kTrayCaption, MB_OKCANCEL) != IDOK) {
        // On cancel, the reset button is enabled again.
        reset.EnableWindow(TRUE);
        return;
    }
    if (variant_.asksBeforeDevModePath) devMode = DevModePath();
    ::DeleteFileA(devMode.c_str());  // a failure is not reported
    // The button is disabled without checking whether the file is really gone.
    reset.EnableWindow(FALSE);
}

// The scale is written only for a checked radio (one is, whenever the template has them).
void CPrintOpt2::OnBnClickedOk()
{
    const char* section = schema::printer::kSection;
    // The page range is written as typed, even when empty.
    settingsFile_.WriteText(section, Key(schema::printer::kPrintOptPageNumber),
                            Item(variant_.ids.pageRangeEdit).Text());
    if (HasScaleRadios()) {
        const int checked = ScaleRadios().Checked();
        // A negative value means no radio is checked, and the stored scale is then left as it was.
        if (checked >= 0) {
            settingsFile_.WriteText(section, Key(schema::printer::kPrintOptPageScale),
                                    PageScaleWord(static_cast<PageScaling>(checked)));
        }
    }
    settingsFile_.WriteFlag(section, Key(schema::printer::kPdfSize),
                            ItemAs<CButton>(variant_.ids.pdfSizeCheck).GetCheck() == BST_CHECKED);
    OnOK();
}

void CPrintOpt2::OnBnClickedPageShrink() { SelectScale(variant_.scaleRadios.shrink); }
void CPrintOpt2::OnBnClickedPageFit() { SelectScale(variant_.scaleRadios.fit); }
void CPrintOpt2::OnBnClickedPageNoScale() { SelectScale(variant_.scaleRadios.noScale); }

// Only the shrink id is tested, because ScaleRadioIds are either all nonzero or all 0.
bool CPrintOpt2::HasScaleRadios() const { return variant_.scaleRadios.shrink != 0; }

CRadioGroup CPrintOpt2::ScaleRadios() const
{
    const ScaleRadioIds& radios = variant_.scaleRadios;
    return Radios({radios.shrink, radios.fit, radios.noScale});
}

void CPrintOpt2::SelectScale(int radio)
{
    ScaleRadios().Select(radio);
    UpdateData(FALSE);
}

std::string CPrintOpt2::Key(const char* baseKey) const
{
    return settings::FolderKey(baseKey, folderNumber_);
}

std::string CPrintOpt2::DevModePath() const
{
    // The file name is derived from the folder number and placed in the settings folder by
    // FolderFile.
    return settingsFile_.FolderFile(settings::DevModeFileName(folderNumber_).c_str());
}

void CPrintOpt2::FollowDevModeFile()
{
    Item(variant_.ids.resetButton).EnableWindow(FileExists(DevModePath()));
}

// Hidden, waited for until its input is idle and then until it ends, without limit.
bool CPrintOpt2::RunTool(const std::string& commandLine)
{
    // Only a failed start counts as a failure and shows the box; the tool's exit code is not
    // checked.
    if (RunProgram(commandLine, SW_HIDE, true).started) return true;
    ShowBox(kPdfToolStartFailedText, kTrayCaption, MB_OK);
    return false;
}
