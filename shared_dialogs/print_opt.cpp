/*
 * Runs the SumatraPDF print-detail dialog for one folder. Opening first sets defaults in the
 * controls, then overlays the folder's stored print-settings text, then applies the disable-all
 * switch. PrintOptionsView carries values between the controls and the stored data:
 * ViewFromControls fills it, ShowView puts it back, and ComposePrintOptions turns it into the
 * text. Each radio group lists its variant ids in enum order, so a group's checked position casts
 * straight to its enum. OK stores the combined text, the switch, and each option under its own
 * key, and every key name goes through Key with the folder number.
 */
#include "shared_dialogs/print_opt.h"

#include <algorithm>

#include "common/bounded_text.h"
#include "common/print_program_kind.h"
#include "common/seams.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "shared_dialogs/option_dialog_texts.h"

namespace {

// Range of the copies spin button; the copies edit starts at 1, the lowest value.
constexpr int kCopiesLowest = 1;
constexpr int kCopiesHighest = 100;

// The choice a group shows: the position of its checked radio, the first when none is checked.
int ChoiceOf(const CRadioGroup& group) { return std::max(group.Checked(), 0); }

}  // namespace

// The template id comes from the variant, so each program loads its own resource. variant_ is kept
// by reference and must outlive the dialog.
CPrintOpt::CPrintOpt(const SumatraDetailVariant& variant, int folderNumber)
    : CDialog(variant.ids.templateId), variant_(variant), folderNumber_(folderNumber)
{
}

void CPrintOpt::DoDataExchange(CDataExchange* exchange)
{
    // Only the info line takes part in data exchange. Every other control is read and set
    // directly, so UpdateData(FALSE) refreshes just info_.
    DDX_Text(exchange, variant_.ids.infoLine, info_);
}

bool CPrintOpt::OnButtonClicked(int id)
{
    const SumatraDetailIds& ids = variant_.ids;
    // The table is built on each click from the variant's ids, because the ids differ between the
    // two programs' templates.
    const ButtonHandler<CPrintOpt> buttons[] = {
        {IDOK, &CPrintOpt::OnBnClickedOk},
        {ids.disableAllCheck, &CPrintOpt::OnBnClickedDisableAll},
        {ids.pageHelpButton, &CPrintOpt::OnBnClickedPageHelp},
        {ids.paperHelpButton, &CPrintOpt::OnBnClickedPaperHelp},
        {ids.disableAllHelpButton, &CPrintOpt::OnBnClickedDisableAllHelp},
        {ids.testPageHelpButton, &CPrintOpt::OnBnClickedTestPrintHelp},
        {ids.testPageButton, &CPrintOpt::OnBnClickedTestPrint},
    };
    // Ids missing from the table go to the radio groups in turn, stopping at the first group whose
    // Select returns true; if none does, the click is reported as unhandled.
    return RunButtonHandler(*this, buttons, id) || ParityRadios().Select(id) ||
           SidesRadios().Select(id) || ScalingRadios().Select(id) || ColourRadios().Select(id);
}

BOOL CPrintOpt::OnInitDialog()
{
    CDialog::OnInitDialog();

    // If the settings file cannot be opened, this returns before any control is filled. A missing
    // settings folder is created.
    if (!settingsFile_.Open(kSettingsCaption, settings::MissingFolder::Create)) return FALSE;

    RefreshInfoLine();
    // The default paper is the list's second entry, index 1.
    FillPaperList();
    Item(variant_.ids.copiesEdit).SetText("1");
    ItemAs<CSpinButtonCtrl>(variant_.ids.copiesSpin).SetRange(kCopiesLowest, kCopiesHighest);
    ParityRadios().Check(static_cast<int>(PageParity::All));
    SidesRadios().Check(static_cast<int>(PrintSides::Simplex));
    ScalingRadios().Check(static_cast<int>(PageScaling::Shrink));
    ColourRadios().Check(static_cast<int>(PrintColour::Color));

    // This must run after the defaults above. ViewFromControls captures those defaults and
    // ReadPrintOptions overlays the stored text on them, so any option the text omits keeps its
    // default. When the dialog checks the program itself and the stored program is not SumatraPDF,
    // only the defaults are shown.
    if (!variant_.program.checksProgramItself || StoredProgramIsSumatra()) ReadStoredOptions();

    // The switch is on only when the stored text equals the disabled marker exactly. Any other
    // text leaves it off.
    const bool disabled =
        settingsFile_.ReadText(schema::printer::kSection, Key(schema::printer::kPrintOptDisable)) ==
        schema::printer::kPrintOptDisabledText;
    ItemAs<CButton>(variant_.ids.disableAllCheck).SetCheck(disabled ? BST_CHECKED : BST_UNCHECKED);

    UpdateData(FALSE);
    // Called directly so the option controls are greyed or enabled to match the switch just set.
    // With infoLineFollowsSettings, this also rereads the info line.
    OnBnClickedDisableAll();
    return TRUE;
}

CRadioGroup CPrintOpt::ParityRadios() const
{
    const SumatraDetailIds& ids = variant_.ids;
    return Radios({ids.allPages, ids.oddPages, ids.evenPages});
}

CRadioGroup CPrintOpt::SidesRadios() const
{
    const SumatraDetailIds& ids = variant_.ids;
    return Radios({ids.simplex, ids.duplexLong, ids.duplexShort});
}

CRadioGroup CPrintOpt::ScalingRadios() const
{
    const SumatraDetailIds& ids = variant_.ids;
    return Radios({ids.shrink, ids.fit, ids.noScale});
}

CRadioGroup CPrintOpt::ColourRadios() const
{
    const SumatraDetailIds& ids = variant_.ids;
    return Radios({ids.color, ids.monochrome});
}

void CPrintOpt::RefreshInfoLine()
{
    // The info line shows a fixed prefix followed by the stored PDF program path, pushed to the
    // control at once.
    info_ = kPdfProgramInfoText + settingsFile_.ReadText(schema::pdf::kSection, schema::pdf::kPath);
    UpdateData(FALSE);
}

void CPrintOpt::FillPaperList()
{
    CComboBox list = ItemAs<CComboBox>(variant_.ids.paperCombo);
    for (const char* paper : kPaperSizeNames) list.AddString(paper);
    list.SetCurSel(1);
}

void CPrintOpt::ReadStoredOptions()
{
    // The stored text is read with a path-sized limit, and a missing key gives kPrintOptDefault.
    const std::string stored =
        settingsFile_.ReadText(schema::printer::kSection, Key(schema::printer::kPrintOpt),
                               schema::kPathSize, schema::printer::kPrintOptDefault);
    PrintOptionsView view = ViewFromControls();
    ReadPrintOptions(stored.c_str(), view);
    ShowView(view);
}

PrintOptionsView CPrintOpt::ViewFromControls() const
{
    const SumatraDetailIds& ids = variant_.ids;
    PrintOptionsView view;
    view.paper = Item(ids.paperCombo).Text();
    view.copies = Item(ids.copiesEdit).Text();
    view.pages = Item(ids.pagesEdit).Text();
    // Each cast relies on the group's enum order. For example, oddPages is at position 1, so it
    // gives the PageParity with value 1.
    view.parity = static_cast<PageParity>(ChoiceOf(ParityRadios()));
    view.sides = static_cast<PrintSides>(ChoiceOf(SidesRadios()));
    view.scaling = static_cast<PageScaling>(ChoiceOf(ScalingRadios()));
    view.colour = static_cast<PrintColour>(ChoiceOf(ColourRadios()));
    view.tray = Item(ids.trayEdit).Text();
    return view;
}

void CPrintOpt::ShowView(const PrintOptionsView& view)
{
    const SumatraDetailIds& ids = variant_.ids;
    Item(ids.paperCombo).SetText(view.paper.c_str());
    Item(ids.copiesEdit).SetText(view.copies.c_str());
    Item(ids.pagesEdit).SetText(view.pages.c_str());
    ParityRadios().Check(static_cast<int>(view.parity));
    SidesRadios().Check(static_cast<int>(view.sides));
    ScalingRadios().Check(static_cast<int>(view.scaling));
    ColourRadios().Check(static_cast<int>(view.colour));
    Item(ids.trayEdit).SetText(view.tray.c_str());
}

// The controls keep their values while disabled; the spin button, the help buttons, the
// test page, OK and Cancel stay usable.
void CPrintOpt::OnBnClickedDisableAll()
{
    if (variant_.program.infoLineFollowsSettings) RefreshInfoLine();
    const SumatraDetailIds& ids = variant_.ids;
    const bool disabled = DisableAllChecked();
    if (disabled) ItemAs<CButton>(ids.disableAllCheck).SetCheck(BST_CHECKED);
    const int options[] = {ids.paperCombo, ids.copiesEdit, ids.pagesEdit,  ids.allPages,
                           ids.oddPages,   ids.evenPages,  ids.simplex,    ids.duplexLong,
                           ids.duplexShort, ids.shrink,    ids.fit,        ids.noScale,
                           ids.color,      ids.monochrome, ids.trayEdit};
    // Each listed option control is enabled exactly when the switch is off.
    for (int id : options) Item(id).EnableWindow(!disabled);
    UpdateData(FALSE);
}

void CPrintOpt::OnBnClickedPageHelp()
{
    // The info line is reread first, so it shows the currently stored program while the box is
    // open.
    if (variant_.program.infoLineFollowsSettings) RefreshInfoLine();
    ShowBox(kSumatraPageHelpText, variant_.pageHelpCaption, MB_OK, kLanguageJapanese);
}

void CPrintOpt::OnBnClickedPaperHelp()
{
    ShowBox(variant_.paperHelpText, kPaperHelpCaption, MB_OK, kLanguageJapanese);
}

void CPrintOpt::OnBnClickedDisableAllHelp()
{
    ShowBox(kDisableAllHelpText, kDisableAllHelpCaption, MB_OK, kLanguageJapanese);
}

void CPrintOpt::OnBnClickedTestPrintHelp()
{
    ShowBox(kTestPageHelpText, kTestPageHelpCaption, MB_OK, kLanguageJapanese);
}

std::string CPrintOpt::BuildPrintOptions()
{
    // UpdateData(TRUE) only pulls the info line back into info_. The options text itself comes
    // from the controls through ComposePrintOptions.
    UpdateData(TRUE);
    return ComposePrintOptions(ViewFromControls());
}

// Every key is written, the switch's state whatever it is; only "PrintOptDisable" tells the
// tray monitor to ignore the text.
void CPrintOpt::OnBnClickedOk()
{
    // A text over the saved limit returns before anything is written, and the dialog stays open.
    const std::string text = BuildPrintOptions();
    if (!WithinLimit(text, variant_.limits.saved, kOptionsTooLongFormat)) return;
    const char* section = schema::printer::kSection;
    settingsFile_.WriteText(section, Key(schema::printer::kPrintOpt), text);
    // The switch is stored as its own flag, so the composed text is saved whether the switch is on
    // or off.
    settingsFile_.WriteFlag(section, Key(schema::printer::kPrintOptDisable), DisableAllChecked());
    UpdateData(TRUE);
    // The controls are read again to give each option its own key. The paper, copies and pages are
    // stored as entered, and the radio choices as words from EvenOddWord, ColorWord, SimplexWord
    // and PageScaleWord.
    const PrintOptionsView view = ViewFromControls();
    const struct {
        const char* key;
        std::string value;
    } words[] = {
        {schema::printer::kPrintOptPaperSize, view.paper},
        {schema::printer::kPrintOptBusuu, view.copies},
        {schema::printer::kPrintOptPageNumber, view.pages},
        {schema::printer::kPrintOptEvenOdd, EvenOddWord(view.parity)},
        {schema::printer::kPrintOptColor, ColorWord(view.colour)},
        {schema::printer::kPrintOptSimplex, SimplexWord(view.sides)},
        {schema::printer::kPrintOptPageScale, PageScaleWord(view.scaling)},
    };
    for (const auto& word : words) settingsFile_.WriteText(section, Key(word.key), word.value);
    // The dialog closes with IDOK only after every key above has been written.
    EndDialog(IDOK);
}

bool CPrintOpt::DisableAllChecked() const
{
    return ItemAs<CButton>(variant_.ids.disableAllCheck).GetCheck() == BST_CHECKED;
}

bool CPrintOpt::StoredProgramIsSumatra() const
{
    const std::string program = settingsFile_.ReadText(schema::pdf::kSection, schema::pdf::kPath);
    // This judges the full stored path with PdfProgramKind, unlike PrintDetailsFor, which is given
    // a base name.
    return PdfProgramKind(program.c_str()) == PrintProgramKind::SumatraPdf;
}

std::string CPrintOpt::Key(const char* baseKey) const
{
    return settings::FolderKey(baseKey, folderNumber_);
}

bool CPrintOpt::WithinLimit(const std::string& text, size_t limit, const char* format) const
{
    // For example, with a limit of 256, a 300-byte text is refused and the box shows 256 through
    // format; a limit of 0 lets any length through.
    if (limit == 0 || text.size() <= limit) return true;
    char message[512] = "";
    // The message is formatted into a 512-byte buffer, with the limit passed as unsigned.
    FormatText(message, sizeof message, format, static_cast<unsigned>(limit));
    AfxMessageBox(message);
    return false;
}
