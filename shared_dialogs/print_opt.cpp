#include "shared_dialogs/print_opt.h"

#include "common/bounded_text.h"
#include "common/print_program_kind.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "shared_dialogs/option_dialog_texts.h"

namespace {

constexpr int kCopiesLowest = 1;
constexpr int kCopiesHighest = 100;

// The radio buttons by group, each group in the order of its choice's enum.
struct RadioGroups {
    explicit RadioGroups(const SumatraDetailIds& ids)
        : parity{ids.allPages, ids.oddPages, ids.evenPages},
          sides{ids.simplex, ids.duplexLong, ids.duplexShort},
          scaling{ids.shrink, ids.fit, ids.noScale},
          colour{ids.color, ids.monochrome}
    {
    }
    int parity[3];
    int sides[3];
    int scaling[3];
    int colour[2];
};

// The position of the checked radio of a group; the first when none is checked.
template <size_t N> int CheckedIn(HWND dialog, const int (&group)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if (::IsDlgButtonChecked(dialog, group[i]) == BST_CHECKED) return static_cast<int>(i);
    }
    return 0;
}

template <size_t N> void CheckIn(HWND dialog, const int (&group)[N], int position)
{
    for (size_t i = 0; i < N; ++i) {
        ::CheckDlgButton(dialog, group[i],
                         static_cast<int>(i) == position ? BST_CHECKED : BST_UNCHECKED);
    }
}

// Selects `id` when it belongs to the group; false when it does not.
template <size_t N> bool SelectIn(HWND dialog, const int (&group)[N], int id)
{
    for (size_t i = 0; i < N; ++i) {
        if (group[i] == id) {
            CheckIn(dialog, group, static_cast<int>(i));
            return true;
        }
    }
    return false;
}


}  // namespace

CPrintOpt::CPrintOpt(const SumatraDetailVariant& variant)
    : CDialog(variant.templateId), variant_(variant)
{
}

void CPrintOpt::DoDataExchange(CDataExchange* exchange)
{
    DDX_Text(exchange, variant_.ids.infoLine, info_);
}

BOOL CPrintOpt::OnCommand(WPARAM wParam, LPARAM lParam)
{
    using Handler = void (CPrintOpt::*)();
    const SumatraDetailIds& ids = variant_.ids;
    const struct {
        int id;
        Handler handler;
    } clicks[] = {
        {IDOK, &CPrintOpt::OnBnClickedOk},
        {ids.disableAllCheck, &CPrintOpt::OnBnClickedDisableAll},
        {ids.pageHelpButton, &CPrintOpt::OnBnClickedPageHelp},
        {ids.paperHelpButton, &CPrintOpt::OnBnClickedPaperHelp},
        {ids.disableAllHelpButton, &CPrintOpt::OnBnClickedDisableAllHelp},
        {ids.testPageHelpButton, &CPrintOpt::OnBnClickedTestPrintHelp},
        {ids.testPageButton, &CPrintOpt::OnBnClickedTestPrint},
    };
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        for (const auto& click : clicks) {
            if (click.id == id) {
                (this->*click.handler)();
                return TRUE;
            }
        }
        if (OnRadioClicked(id)) return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CPrintOpt::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (!settings::SettingsFolderPath(iniPath_, kSettingsCaption) ||
        !settings::EnsureSettingsFolder(kSettingsCaption)) {
        ShowBox(settings::kFolderNotMadeText, kSettingsCaption, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    settings::SettingsFilePath(iniPath_, kSettingsCaption);

    RefreshInfoLine();
    FillPaperList();
    Item(variant_.ids.copiesEdit).SetText("1");
    CSpinButtonCtrl(Item(variant_.ids.copiesSpin).m_hWnd).SetRange(kCopiesLowest, kCopiesHighest);
    const RadioGroups groups(variant_.ids);
    CheckIn(m_hWnd, groups.parity, static_cast<int>(PageParity::All));
    CheckIn(m_hWnd, groups.sides, static_cast<int>(PrintSides::Simplex));
    CheckIn(m_hWnd, groups.scaling, static_cast<int>(PageScaling::Shrink));
    CheckIn(m_hWnd, groups.colour, static_cast<int>(PrintColour::Color));

    if (!variant_.checksProgramItself || StoredProgramIsSumatra()) ReadStoredOptions();

    const bool disabled = ReadKey(schema::printer::kSection,
                                  Key(schema::printer::kPrintOptDisable).c_str()) ==
                          schema::printer::kPrintOptDisabledText;
    ::CheckDlgButton(m_hWnd, variant_.ids.disableAllCheck,
                     disabled ? BST_CHECKED : BST_UNCHECKED);

    UpdateData(FALSE);
    OnBnClickedDisableAll();
    return TRUE;
}

void CPrintOpt::RefreshInfoLine()
{
    const std::string program = ReadKey(schema::pdf::kSection, schema::pdf::kPath);
    info_ = kPdfProgramInfoText + program;
    UpdateData(FALSE);
}

void CPrintOpt::FillPaperList()
{
    CComboBox list(Item(variant_.ids.paperCombo).m_hWnd);
    for (const char* paper : kPaperSizeNames) list.AddString(paper);
    list.SetCurSel(1);
}

void CPrintOpt::ReadStoredOptions()
{
    char stored[schema::kPathSize] = "";
    settings::ReadText(iniPath_, schema::printer::kSection,
                       Key(schema::printer::kPrintOpt).c_str(), schema::printer::kPrintOptDefault,
                       stored, sizeof stored);
    PrintOptionsView view = ViewFromControls();
    ReadPrintOptions(stored, view);
    ShowView(view);
}

PrintOptionsView CPrintOpt::ViewFromControls() const
{
    const SumatraDetailIds& ids = variant_.ids;
    const RadioGroups groups(ids);
    PrintOptionsView view;
    view.paper = Item(ids.paperCombo).Text();
    view.copies = Item(ids.copiesEdit).Text();
    view.pages = Item(ids.pagesEdit).Text();
    view.parity = static_cast<PageParity>(CheckedIn(m_hWnd, groups.parity));
    view.sides = static_cast<PrintSides>(CheckedIn(m_hWnd, groups.sides));
    view.scaling = static_cast<PageScaling>(CheckedIn(m_hWnd, groups.scaling));
    view.colour = static_cast<PrintColour>(CheckedIn(m_hWnd, groups.colour));
    view.tray = Item(ids.trayEdit).Text();
    return view;
}

void CPrintOpt::ShowView(const PrintOptionsView& view)
{
    const SumatraDetailIds& ids = variant_.ids;
    const RadioGroups groups(ids);
    Item(ids.paperCombo).SetText(view.paper.c_str());
    Item(ids.copiesEdit).SetText(view.copies.c_str());
    Item(ids.pagesEdit).SetText(view.pages.c_str());
    CheckIn(m_hWnd, groups.parity, static_cast<int>(view.parity));
    CheckIn(m_hWnd, groups.sides, static_cast<int>(view.sides));
    CheckIn(m_hWnd, groups.scaling, static_cast<int>(view.scaling));
    CheckIn(m_hWnd, groups.colour, static_cast<int>(view.colour));
    Item(ids.trayEdit).SetText(view.tray.c_str());
}

// The controls keep their values while disabled; the spin button, the help buttons, the
// test page, OK and Cancel stay usable.
void CPrintOpt::OnBnClickedDisableAll()
{
    if (variant_.infoLineFollowsSettings) RefreshInfoLine();
    const SumatraDetailIds& ids = variant_.ids;
    const bool disabled = DisableAllChecked();
    if (disabled) ::CheckDlgButton(m_hWnd, ids.disableAllCheck, BST_CHECKED);
    const int options[] = {ids.paperCombo, ids.copiesEdit, ids.pagesEdit,  ids.allPages,
                           ids.oddPages,   ids.evenPages,  ids.simplex,    ids.duplexLong,
                           ids.duplexShort, ids.shrink,    ids.fit,        ids.noScale,
                           ids.color,      ids.monochrome, ids.trayEdit};
    for (int id : options) Item(id).EnableWindow(!disabled);
    UpdateData(FALSE);
}

bool CPrintOpt::OnRadioClicked(int id)
{
    const RadioGroups groups(variant_.ids);
    return SelectIn(m_hWnd, groups.parity, id) || SelectIn(m_hWnd, groups.sides, id) ||
           SelectIn(m_hWnd, groups.scaling, id) || SelectIn(m_hWnd, groups.colour, id);
}

void CPrintOpt::OnBnClickedPageHelp()
{
    if (variant_.infoLineFollowsSettings) RefreshInfoLine();
    ShowBox(variant_.pageHelp.text, variant_.pageHelp.caption, MB_OK, kLanguageJapanese);
}

void CPrintOpt::OnBnClickedPaperHelp()
{
    ShowBox(variant_.paperHelp.text, variant_.paperHelp.caption, MB_OK, kLanguageJapanese);
}

void CPrintOpt::OnBnClickedDisableAllHelp()
{
    ShowBox(variant_.disableAllHelp.text, variant_.disableAllHelp.caption, MB_OK,
            kLanguageJapanese);
}

void CPrintOpt::OnBnClickedTestPrintHelp()
{
    ShowBox(variant_.testPageHelp.text, variant_.testPageHelp.caption, MB_OK,
            kLanguageJapanese);
}

std::string CPrintOpt::BuildPrintOptions()
{
    UpdateData(TRUE);
    return ComposePrintOptions(ViewFromControls());
}

// Every key is written, the switch's state whatever it is; only "PrintOptDisable" tells the
// tray monitor to ignore the text.
void CPrintOpt::OnBnClickedOk()
{
    const std::string text = BuildPrintOptions();
    if (!WithinLimit(text, variant_.savedTextMax, kOptionsTooLongFormat)) return;
    const char* section = schema::printer::kSection;
    settings::WriteText(iniPath_, section, Key(schema::printer::kPrintOpt).c_str(), text.c_str());
    settings::WriteText(iniPath_, section, Key(schema::printer::kPrintOptDisable).c_str(),
                        DisableAllChecked() ? "1" : "0");
    UpdateData(TRUE);
    const PrintOptionsView view = ViewFromControls();
    const struct {
        const char* key;
        const char* value;
    } words[] = {
        {schema::printer::kPrintOptPaperSize, view.paper.c_str()},
        {schema::printer::kPrintOptBusuu, view.copies.c_str()},
        {schema::printer::kPrintOptPageNumber, view.pages.c_str()},
        {schema::printer::kPrintOptEvenOdd, EvenOddWord(view.parity)},
        {schema::printer::kPrintOptColor, ColorWord(view.colour)},
        {schema::printer::kPrintOptSimplex, SimplexWord(view.sides)},
        {schema::printer::kPrintOptPageScale, PageScaleWord(view.scaling)},
    };
    for (const auto& word : words) {
        settings::WriteText(iniPath_, section, Key(word.key).c_str(), word.value);
    }
    EndDialog(IDOK);
}

bool CPrintOpt::DisableAllChecked() const
{
    return ::IsDlgButtonChecked(m_hWnd, variant_.ids.disableAllCheck) == BST_CHECKED;
}

bool CPrintOpt::StoredProgramIsSumatra() const
{
    const std::string program = ReadKey(schema::pdf::kSection, schema::pdf::kPath);
    return PdfProgramKind(program.c_str()) == PrintProgramKind::SumatraPdf;
}

std::string CPrintOpt::Key(const char* baseKey) const
{
    return settings::FolderKey(baseKey, variant_.folderNumber());
}

std::string CPrintOpt::ReadKey(const char* section, const char* key) const
{
    char value[schema::kPathSize] = "";
    settings::ReadText(iniPath_, section, key, "", value, sizeof value);
    return value;
}

bool CPrintOpt::WithinLimit(const std::string& text, size_t limit, const char* format) const
{
    if (limit == 0 || text.size() <= limit) return true;
    char message[512] = "";
    FormatText(message, sizeof message, format, static_cast<unsigned>(limit));
    AfxMessageBox(message);
    return false;
}
