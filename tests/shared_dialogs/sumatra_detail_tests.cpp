// The print-detail dialog for SumatraPDF, for each folder the program's test names: the
// stored text read into the controls and composed back, the defaults, the save of its ten
// keys, the switch that turns all options off, the help boxes and the edge cases of reading
// and composing.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "common/settings_schema.h"
#include "shared_dialogs/print_opt.h"
#include "tests/shared_dialogs/open_dialog.h"
#include "tests/shared_dialogs/option_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace schema::printer;

// The PDF program path that SetUp stores; the defaults test expects the info line to end with
// exactly this text.
const char kSumatraPath[] = "C:\\Program Files\\SumatraPDF\\SumatraPDF.exe";

// What the controls show.
struct Shown {
    std::string paper, copies, pages;
    // A value of -1 in any of these means no radio of that group is checked, which is what
    // CheckedIn returns.
    int parity, sides, scaling, colour;  // the checked radio's position in its group
    std::string tray;
    // Every field is compared, so EXPECT_EQ can match whole Shown values; the operator<< below
    // lets gtest print both sides when they differ.
    bool operator==(const Shown& other) const
    {
        return paper == other.paper && copies == other.copies && pages == other.pages &&
               parity == other.parity && sides == other.sides && scaling == other.scaling &&
               colour == other.colour && tray == other.tray;
    }
};

// The four radio positions are printed with no separator between them; for example parity 2, sides
// 2, scaling 1 and colour 1 print as "2211".
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << s.paper << "|" << s.copies << "|" << s.pages << "|" << s.parity << s.sides
               << s.scaling << s.colour << "|" << s.tray;
}

// Fixture for the SumatraPDF variant of the print-detail dialog, built on OptionDialogTest's ini
// helpers and its recorded platform calls.
class SumatraDetailTest : public OptionDialogTest {
protected:
    const SumatraDetailVariant& V() const { return *Profile().sumatra; }
    const SumatraDetailIds& Ids() const { return V().ids; }

    void SetUp() override
    {
        OptionDialogTest::SetUp();
        // Stored before any dialog opens, because the dialog reads the program path for its info
        // line.
        Write(schema::pdf::kSection, schema::pdf::kPath, kSumatraPath);
    }

    // The dialog's result: IDOK when it was saved, IDCANCEL when it stayed open.
    INT_PTR RunDialog(int folder, const std::function<void(HWND)>& whileOpen)
    {
        // Opens the real CPrintOpt dialog for one folder, using the variant's control layout.
        OpenDialog<CPrintOpt> dialog(V(), folder);
        // The IDCANCEL is posted, not sent, so it is handled only after whileOpen returns; when an
        // OK press inside whileOpen has already saved, the result stays IDOK.
        dialog.whileOpen = [&](HWND window) {
            whileOpen(window);
            ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        };
        return dialog.DoModal();
    }

    // Returns the index of the first checked id in the order given, or -1 when none is checked;
    // for {allPages, oddPages, evenPages} with evenPages checked it returns 2.
    int CheckedIn(HWND d, std::initializer_list<int> group) const
    {
        int position = 0;
        for (int id : group) {
            if (IsChecked(d, id)) return position;
            ++position;
        }
        return -1;
    }
    // The radio groups are listed so that position 0 is all pages, simplex, shrink and color; the
    // cases below rely on this order.
    Shown ShownIn(HWND d) const
    {
        const SumatraDetailIds& i = Ids();
        return {TextOf(d, i.paperCombo),
                TextOf(d, i.copiesEdit),
                TextOf(d, i.pagesEdit),
                CheckedIn(d, {i.allPages, i.oddPages, i.evenPages}),
                CheckedIn(d, {i.simplex, i.duplexLong, i.duplexShort}),
                CheckedIn(d, {i.shrink, i.fit, i.noScale}),
                CheckedIn(d, {i.color, i.monochrome}),
                TextOf(d, i.trayEdit)};
    }
    // The fifteen controls the disable-all switch greys out; the copies spin, the help and
    // test-page buttons, OK and Cancel are not among them.
    std::vector<int> OptionControls() const
    {
        const SumatraDetailIds& i = Ids();
        return {i.paperCombo, i.copiesEdit,  i.pagesEdit,   i.allPages, i.oddPages,
                i.evenPages,  i.simplex,     i.duplexLong,  i.duplexShort, i.shrink,
                i.fit,        i.noScale,     i.color,       i.monochrome, i.trayEdit};
    }
    // Key names of the listed print-option settings for one folder, made through KeyOf; they are
    // used both to seed sentinels and to leave these keys out of ValuesBesides.
    std::vector<std::string> OwnKeys(int folder) const
    {
        std::vector<std::string> keys;
        for (const char* key : {kPrintOpt, kPrintOptDisable, kPrintOptPaperSize, kPrintOptBusuu,
                                kPrintOptPageNumber, kPrintOptEvenOdd, kPrintOptColor,
                                kPrintOptSimplex, kPrintOptPageScale}) {
            keys.push_back(KeyOf(key, folder));
        }
        return keys;
    }
};

// Every folder the profile lists is opened with no print options stored, so this checks the
// built-in defaults each folder starts from.
TEST_F(SumatraDetailTest, WithoutStoredOptionsTheDialogShowsTheDefaults)
{
    for (int folder : Profile().folders) {
        SCOPED_TRACE("folder " + std::to_string(folder));
        RunDialog(folder, [&](HWND d) {
            // The defaults are A4, one copy, no page range, the first radio of every group and an
            // empty tray.
            EXPECT_EQ((Shown{"A4", "1", "", 0, 0, 0, 0, ""}), ShownIn(d));
            // The paper list is compared entry for entry and in order, so each spelling must match
            // the combo exactly.
            EXPECT_EQ((std::vector<std::string>{"A2", "A3", "A4", "A5", "A6", "letter",
                                                "leagal", "tabloid", "statement"}),
                      ListOf(d, Ids().paperCombo));
            // UDM_GETRANGE32 writes the spin's lower and upper bounds into these two ints.
            int lowest = 0, highest = 0;
            ::SendDlgItemMessageA(d, Ids().copiesSpin, UDM_GETRANGE32,
                                  reinterpret_cast<WPARAM>(&lowest),
                                  reinterpret_cast<LPARAM>(&highest));
            EXPECT_EQ(1, lowest);
            EXPECT_EQ(100, highest);
            EXPECT_FALSE(IsChecked(d, Ids().disableAllCheck));
            for (int id : OptionControls()) EXPECT_TRUE(IsEnabled(d, id)) << id;
            // The tray edit exists but is hidden; ShownIn still reads its text.
            EXPECT_FALSE(IsVisible(d, Ids().trayEdit));
            EXPECT_EQ(std::string("PDFファイルの印刷プログラム: ") + kSumatraPath,
                      TextOf(d, Ids().infoLine));
        });
    }
    // Opening the dialog for all the folders showed no message box.
    EXPECT_TRUE(platform_.Boxes().empty());
}

// Each stored text shows in the controls and an unchanged save stores it again.
TEST_F(SumatraDetailTest, StoredTextsShowInTheControlsAndComposeBack)
{
    struct Case {
        const char* stored;
        Shown shown;
        const char* composed;  // nullptr: the stored text itself
    };
    // For example, the case "paper=A3,x,,odd,even,fit,shrink,FIT, ,monochrome,color,junk" reads as
    // follows: "x" gives no number, so copies stays 1; even follows odd and leaves 2; shrink
    // follows fit and leaves 0; "FIT" does not count as fit, since scaling stays 0; color follows
    // monochrome. Only the parts that were read are composed back. A bin without a blank comes
    // back unquoted, as in "bin=Tray2", while names with a blank keep their quotation marks.
    const Case cases[] = {
        {"", {"A4", "1", "", 0, 0, 0, 0, ""}, "paper=A4,1x,simplex,shrink,color"},
        {"paper=A4,2x,1,3-5,even,duplexshort,fit,monochrome",
         {"A4", "2", "1,3-5", 2, 2, 1, 1, ""}, nullptr},
        {"paper=letter,3x,odd,duplexlong,noscale,color,bin=2",
         {"letter", "3", "", 1, 1, 2, 0, "2"}, nullptr},
        {"paper=\"My Paper\",1x,simplex,shrink,color,bin=\"Upper Tray\"",
         {"My Paper", "1", "", 0, 0, 0, 0, "Upper Tray"}, nullptr},
        {"paper=A5,1x,bin=\"Tray2\"", {"A5", "1", "", 0, 0, 0, 0, "Tray2"},
         "paper=A5,1x,simplex,shrink,color,bin=Tray2"},
        // Later parts override earlier ones of their group; unknown parts and lone blanks go.
        {"paper=A3,x,,odd,even,fit,shrink,FIT, ,monochrome,color,junk",
         {"A3", "1", "", 2, 0, 0, 0, ""}, "paper=A3,1x,even,simplex,shrink,color"},
        {"paper=A4", {"A4", "1", "", 0, 0, 0, 0, ""}, "paper=A4,1x,simplex,shrink,color"},
        // A paper with a comma was cut at the comma.
        {"paper=A4,5,2x", {"A4", "5", "2x", 0, 0, 0, 0, ""}, "paper=A4,5x,2x,simplex,shrink,color"},
    };
    for (int folder : Profile().folders) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("folder ") + std::to_string(folder) + " " + c.stored);
            // Only this key is rewritten for each case; the dialog of the previous case saved over
            // it.
            Write(kSection, KeyOf(kPrintOpt, folder), c.stored);
            RunDialog(folder, [&](HWND d) {
                EXPECT_EQ(c.shown, ShownIn(d));
                // OK is pressed with nothing changed, so the save composes exactly what the
                // controls show.
                Click(d, IDOK);
            });
            // A nullptr composed value means the stored text must come back byte for byte.
            EXPECT_EQ(c.composed ? c.composed : c.stored, Read(kSection, KeyOf(kPrintOpt, folder)));
        }
    }
}

TEST_F(SumatraDetailTest, SaveWritesTheTenKeysOfTheFolderOnly)
{
    // Sentinels are written for folders 0 to 11, so a write to any other folder's key would change
    // a value that ValuesBesides compares.
    for (int other = 0; other <= 11; ++other) {
        for (const std::string& key : OwnKeys(other)) Write(kSection, key, "sentinel");
    }
    for (int folder : Profile().folders) {
        SCOPED_TRACE("folder " + std::to_string(folder));
        ::WritePrivateProfileStringA(kSection, KeyOf(kPrintOpt, folder).c_str(), nullptr,
                                     IniPath().c_str());
        // A snapshot of every ini value except this folder's keys, compared after the save.
        const auto before = ValuesBesides(OwnKeys(folder));
        RunDialog(folder, [&](HWND d) { Click(d, IDOK); });
        // The default radios are saved as the words Both, Color, Simplex and PageShrink; an empty
        // page range is saved as an empty value.
        const std::vector<std::pair<const char*, const char*>> expected = {
            {kPrintOpt, "paper=A4,1x,simplex,shrink,color"},
            {kPrintOptDisable, "0"},
            {kPrintOptPaperSize, "A4"},
            {kPrintOptBusuu, "1"},
            {kPrintOptPageNumber, ""},
            {kPrintOptEvenOdd, "Both"},
            {kPrintOptColor, "Color"},
            {kPrintOptSimplex, "Simplex"},
            {kPrintOptPageScale, "PageShrink"},
        };
        for (const auto& [key, value] : expected) {
            EXPECT_EQ(value, Read(kSection, KeyOf(key, folder))) << key;
        }
        EXPECT_EQ(before, ValuesBesides(OwnKeys(folder)));
    }
}

TEST_F(SumatraDetailTest, ChoicesMadeInTheDialogAreSavedAsWords)
{
    const int folder = Profile().folders.back();
    RunDialog(folder, [&](HWND d) {
        Type(d, Ids().paperCombo, "B5 JIS");
        Type(d, Ids().copiesEdit, "150");  // outside the spin range: saved as typed
        Type(d, Ids().pagesEdit, "2-4");
        Click(d, Ids().oddPages);
        Click(d, Ids().duplexLong);
        Click(d, Ids().noScale);
        Click(d, Ids().monochrome);
        // The switch is turned on before OK, yet the option texts and words are still saved; only
        // the disable key shows the switch, as "1".
        Click(d, Ids().disableAllCheck);
        Click(d, IDOK);
    });
    // The paper name with a blank is quoted, copies gets an "x", the page range follows, and then
    // the radio words in the order parity, sides, scaling, colour.
    EXPECT_EQ("paper=\"B5 JIS\",150x,2-4,odd,duplexlong,noscale,monochrome",
              Read(kSection, KeyOf(kPrintOpt, folder)));
    EXPECT_EQ("1", Read(kSection, KeyOf(kPrintOptDisable, folder)));
    EXPECT_EQ("B5 JIS", Read(kSection, KeyOf(kPrintOptPaperSize, folder)));
    EXPECT_EQ("150", Read(kSection, KeyOf(kPrintOptBusuu, folder)));
    EXPECT_EQ("2-4", Read(kSection, KeyOf(kPrintOptPageNumber, folder)));
    EXPECT_EQ("Odd", Read(kSection, KeyOf(kPrintOptEvenOdd, folder)));
    EXPECT_EQ("Monochrome", Read(kSection, KeyOf(kPrintOptColor, folder)));
    EXPECT_EQ("DuplexLong", Read(kSection, KeyOf(kPrintOptSimplex, folder)));
    EXPECT_EQ("PageNoScale", Read(kSection, KeyOf(kPrintOptPageScale, folder)));
}

TEST_F(SumatraDetailTest, TheSwitchDisablesTheOptionsAndKeepsTheirValues)
{
    struct Case {
        const char* stored;
        bool on;
    };
    // Only "1", also with blanks around it, turns the switch on; "10", "yes" and an empty value
    // leave it off.
    const Case cases[] = {{"1", true}, {" 1 ", true}, {"10", false}, {"yes", false}, {"", false}};
    const int folder = Profile().folders.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Write(kSection, KeyOf(kPrintOpt, folder), "paper=A5,2x,fit");
        Write(kSection, KeyOf(kPrintOptDisable, folder), c.stored);
        RunDialog(folder, [&](HWND d) {
            EXPECT_EQ(c.on, IsChecked(d, Ids().disableAllCheck));
            for (int id : OptionControls()) EXPECT_EQ(!c.on, IsEnabled(d, id)) << id;
            // These controls stay enabled whether the switch is on or off.
            for (int id : {Ids().copiesSpin, Ids().pageHelpButton, Ids().paperHelpButton,
                           Ids().disableAllHelpButton, Ids().testPageHelpButton,
                           Ids().testPageButton, IDOK, IDCANCEL}) {
                EXPECT_TRUE(IsEnabled(d, id)) << id;
            }
            // Clicking toggles both the check and the enabled state of the options.
            Click(d, Ids().disableAllCheck);
            EXPECT_EQ(!c.on, IsChecked(d, Ids().disableAllCheck));
            for (int id : OptionControls()) EXPECT_EQ(c.on, IsEnabled(d, id)) << id;
            // The shown values are unchanged by the toggle, so the switch never clears the
            // options; scaling 1 is fit.
            EXPECT_EQ((Shown{"A5", "2", "", 0, 0, 1, 0, ""}), ShownIn(d));
        });
    }
}

TEST_F(SumatraDetailTest, HelpButtonsShowTheirJapaneseBoxes)
{
    RunDialog(Profile().folders.front(), [&](HWND d) {
        // Each help button is clicked in the profile's order, so the recorded boxes can be
        // compared with the profile's help entries by index.
        for (const HelpBox& help : Profile().sumatraHelps) Click(d, help.button);
    });
    const auto boxes = platform_.Boxes();
    ASSERT_EQ(Profile().sumatraHelps.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(boxes[i].appBox);
        EXPECT_EQ(nullptr, boxes[i].owner);
        EXPECT_EQ(Profile().sumatraHelps[i].caption, boxes[i].caption);
        EXPECT_EQ(Profile().sumatraHelps[i].text, boxes[i].text);
        EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[i].type);
        EXPECT_EQ(17, boxes[i].language);
    }
}

// A text too long for where it is stored is refused, not cut.
TEST_F(SumatraDetailTest, ASavedTextBeyondTheLimitIsRefused)
{
    const int folder = Profile().folders.front();
    // A savedTextMax of zero means the profile sets no limit; 255 is then used only to size the
    // page text.
    const size_t limit = Profile().savedTextMax;
    const std::string composedHead = "paper=A4,1x,";
    const std::string tail = ",simplex,shrink,color";
    // Pages that make the composed text exactly the limit, and one byte more.
    const size_t fitting = (limit ? limit : 255) - composedHead.size() - tail.size();
    const std::string fits(fitting, '1');
    const std::string over(fitting + 1, '1');

    const INT_PTR result = RunDialog(folder, [&](HWND d) {
        Type(d, Ids().pagesEdit, over.c_str());
        Click(d, IDOK);
    });
    // With a limit, the refused save leaves the dialog open, so the posted Cancel ends it with
    // IDCANCEL. The key is not written, and exactly one app box names the limit.
    EXPECT_EQ(limit != 0 ? IDCANCEL : IDOK, result);
    if (limit != 0) {
        EXPECT_EQ("<missing>", Read(kSection, KeyOf(kPrintOpt, folder)));
        const auto boxes = platform_.Boxes();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_TRUE(boxes[0].appBox);
        EXPECT_EQ("印刷の詳細設定が長すぎます (" + std::to_string(limit) +
                      " バイトまで)。\n用紙サイズやページ指定を短くしてください。",
                  boxes[0].text);
    } else {
        // Without a limit, the long text is saved whole.
        EXPECT_EQ(composedHead + over + tail, Read(kSection, KeyOf(kPrintOpt, folder)));
    }
    // A second dialog in the same test saves a text of exactly the limit.
    RunDialog(folder, [&](HWND d) {
        Type(d, Ids().pagesEdit, fits.c_str());
        Click(d, IDOK);
    });
    EXPECT_EQ(composedHead + fits + tail, Read(kSection, KeyOf(kPrintOpt, folder)));
}

}  // namespace
