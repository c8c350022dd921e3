/*
 * Checks PrintOptionsView against its stored "paper=...,Nx,..." text: ReadPrintOptions parses
 * comma fields into the view, ComposePrintOptions writes it back, and the word functions give
 * single saved words; the cases cover defaults, parsing edge cases, cuts at whole characters and
 * round trips.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/print_options.h"

namespace {

using P = PageParity;
using S = PrintSides;
using Sc = PageScaling;
using C = PrintColour;

// Compares every field so a mismatch in any one of them fails the case.
bool SameView(const PrintOptionsView& a, const PrintOptionsView& b)
{
    return a.paper == b.paper && a.copies == b.copies && a.pages == b.pages &&
           a.parity == b.parity && a.sides == b.sides && a.scaling == b.scaling &&
           a.colour == b.colour && a.tray == b.tray;
}

// Spells out the view that was read for the failure message.
std::string Describe(const PrintOptionsView& v)
{
    return "paper[" + v.paper + "] copies[" + v.copies + "] pages[" + v.pages + "] parity " +
           EvenOddWord(v.parity) + " " + SimplexWord(v.sides) + " " +
           PageScaleWord(v.scaling) + " " + ColorWord(v.colour) + " tray[" + v.tray + "]";
}

struct ReadCase {
    const char* name;
    const char* stored;
    PrintOptionsView expected;
};

// The tray defaults to empty, as most cases have no tray field.
PrintOptionsView View(std::string paper, std::string copies, std::string pages, P parity,
                      S sides, Sc scaling, C colour, std::string tray = "")
{
    PrintOptionsView v;
    v.paper = paper;
    v.copies = copies;
    v.pages = pages;
    v.parity = parity;
    v.sides = sides;
    v.scaling = scaling;
    v.colour = colour;
    v.tray = tray;
    return v;
}

// k62 is one byte short of the 63-byte paper limit and k126 one byte short of the tray's 127, so
// the next character decides whether the cut falls inside it.
const std::string k62 = std::string(62, 'p');
const std::string k126 = std::string(126, 't');

}  // namespace

// A fresh view shows "A3", kPaperSizeNames[1], while reading a missing or empty key gives "A4".
TEST(PrintOptions, OpeningDefaultsAreTheSecondPaperAndOneCopy)
{
    PrintOptionsView view;
    EXPECT_EQ("A3", view.paper);
    EXPECT_EQ(std::string(kPaperSizeNames[1]), view.paper);
    EXPECT_EQ("1", view.copies);
    EXPECT_TRUE(view.pages.empty());
    EXPECT_TRUE(view.tray.empty());
    EXPECT_EQ(PageParity::All, view.parity);
    EXPECT_EQ(PrintSides::Simplex, view.sides);
    EXPECT_EQ(PageScaling::Shrink, view.scaling);
    EXPECT_EQ(PrintColour::Color, view.colour);
    EXPECT_STREQ("leagal", kPaperSizeNames[6]);
    EXPECT_STREQ("statement", kPaperSizeNames[kPaperSizeCount - 1]);
}

TEST(PrintOptions, ReadsTheStoredText)
{
    const ReadCase cases[] = {
        {"missing key", nullptr, View("A4", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color)},
        {"empty value", "", View("A4", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color)},
        {"every option", "paper=A4,2x,1,3-5,even,duplexshort,fit,monochrome",
         View("A4", "2", "1,3-5", P::Even, S::DuplexShort, Sc::Fit, C::Monochrome)},
        {"paper with a blank", "paper=\"A4 Plus\",1x,odd",
         View("A4 Plus", "1", "", P::Odd, S::Simplex, Sc::Shrink, C::Color)},
        {"paper not in the list", "paper=B5,3x",
         View("B5", "3", "", P::All, S::Simplex, Sc::Shrink, C::Color)},
        {"plain tray", "paper=A4,1x,bin=Tray1",
         View("A4", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color, "Tray1")},
        {"quoted tray", "paper=A4,1x,bin=\"Upper Tray\"",
         View("A4", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color, "Upper Tray")},
        {"quoted tray drops its last character whatever it is", "paper=A4,1x,bin=\"Upper",
         View("A4", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color, "Uppe")},
        {"later fields override earlier ones",
         "paper=A4,1x,odd,even,duplexlong,simplex,fit,noscale,monochrome,color,bin=A,bin=B",
         View("A4", "1", "", P::Even, S::Simplex, Sc::NoScale, C::Color, "B")},
        {"page fields are joined", "paper=A4,1x,1-3,odd,5,7-",
         View("A4", "1", "1-3,5,7-", P::Odd, S::Simplex, Sc::Shrink, C::Color)},
        {"a comma cuts the paper", "paper=\"A4,x\",1x",
         View("A4", "1", "1x", P::All, S::Simplex, Sc::Shrink, C::Color)},
        {"a comma cuts the tray", "paper=A4,1x,bin=\"a,b\",fit",
         View("A4", "1", "", P::All, S::Simplex, Sc::Fit, C::Color, "")},
        {"copies without a number", "paper=A4,x,fit",
         View("A4", "1", "", P::All, S::Simplex, Sc::Fit, C::Color)},
        {"copies without the x", "paper=A4,4,fit",
         View("A4", "4", "", P::All, S::Simplex, Sc::Fit, C::Color)},
        {"no comma reads the paper alone", "paper=Letter",
         View("Letter", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color)},
        {"a run of commas is one cut", "paper=A4,2x,,,odd,,3",
         View("A4", "2", "3", P::Odd, S::Simplex, Sc::Shrink, C::Color)},
        {"leading commas: no copies, the next field is passed over", "paper=A4,,5,odd",
         View("A4", "1", "", P::Odd, S::Simplex, Sc::Shrink, C::Color)},
        {"one-blank field skipped, other blanks ignored", "paper=A4,1x, ,  , odd,2",
         View("A4", "1", "2", P::All, S::Simplex, Sc::Shrink, C::Color)},
        {"words are exact case", "paper=A4,1x,Odd,FIT,Monochrome,Bin=x",
         View("A4", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color)},
        {"unknown fields ignored", "paper=A4,1x,a1,landscape,duplexlong",
         View("A4", "1", "", P::All, S::DuplexLong, Sc::Shrink, C::Color)},
        {"double-byte paper", "paper=\"はがき 横\",1x",
         View("はがき 横", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color)},
    };
    // Each case reads into a fresh view because page fields are appended to what the view already
    // holds.
    for (const auto& c : cases) {
        PrintOptionsView view;
        ReadPrintOptions(c.stored, view);
        EXPECT_TRUE(SameView(c.expected, view)) << c.name << ": " << Describe(view);
    }
}

TEST(PrintOptions, PaperAndTrayAreCutAtAWholeCharacter)
{
    struct CutCase {
        std::string stored;
        std::string paper;
        std::string tray;
    };
    const CutCase cases[] = {
        // 62 bytes and a double-byte character: the character does not fit the 63 bytes.
        {"paper=" + k62 + "用,1x", k62, ""},
        {"paper=" + k62 + "ab,1x", k62 + "a", ""},
        {"paper=\"" + k62 + "a\",1x", k62 + "a", ""},
        {"paper=A4,1x,bin=" + k126 + "用", "A4", k126},
        {"paper=A4,1x,bin=" + k126 + "ab", "A4", k126 + "a"},
        {"paper=A4,1x,bin=\"" + k126 + "a \"", "A4", k126 + "a"},
    };
    for (const auto& c : cases) {
        PrintOptionsView view;
        ReadPrintOptions(c.stored.c_str(), view);
        EXPECT_EQ(c.paper, view.paper) << c.stored;
        EXPECT_EQ(c.tray, view.tray) << c.stored;
    }
}

// Page fields are joined to existing pages with a comma: "9" plus "2" gives "9,2".
TEST(PrintOptions, PageFieldsAreAppendedToWhatTheViewShows)
{
    PrintOptionsView view;
    view.pages = "9";
    ReadPrintOptions("paper=A4,1x,2", view);
    EXPECT_EQ("9,2", view.pages);
}

TEST(PrintOptions, ComposesTheStoredText)
{
    struct ComposeCase {
        PrintOptionsView view;
        const char* expected;
    };
    const ComposeCase cases[] = {
        {View("A4", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color),
         "paper=A4,1x,simplex,shrink,color"},
        {View("A4", "2", "1,3-5", P::Even, S::DuplexShort, Sc::Fit, C::Monochrome),
         "paper=A4,2x,1,3-5,even,duplexshort,fit,monochrome"},
        {View("A4 Plus", "1", "", P::Odd, S::DuplexLong, Sc::NoScale, C::Color),
         "paper=\"A4 Plus\",1x,odd,duplexlong,noscale,color"},
        {View("A3", "", "", P::All, S::Simplex, Sc::Shrink, C::Color, "Tray1"),
         "paper=A3,x,simplex,shrink,color,bin=Tray1"},
        {View("letter", "100", "2-", P::All, S::Simplex, Sc::Shrink, C::Color, "Upper Tray"),
         "paper=letter,100x,2-,simplex,shrink,color,bin=\"Upper Tray\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ComposePrintOptions(c.view)) << Describe(c.view);
}

// A missing key reads as A4 with one copy, and composing that gives the default text.
TEST(PrintOptions, MissingKeyComposesToTheDefaultText)
{
    PrintOptionsView view;
    ReadPrintOptions(nullptr, view);
    EXPECT_EQ("paper=A4,1x,simplex,shrink,color", ComposePrintOptions(view));
}

// Quotation marks read in are dropped and added back only when the tray holds a blank.
TEST(PrintOptions, QuotedTrayComesBackQuotedOnlyWithABlank)
{
    PrintOptionsView view;
    ReadPrintOptions("paper=A4,1x,bin=\"Tray1\"", view);
    EXPECT_EQ("paper=A4,1x,simplex,shrink,color,bin=Tray1", ComposePrintOptions(view));
}

// Compose then read must give the same view and compose again to the same text, including the
// 63-byte paper and 127-byte tray at their limits.
TEST(PrintOptions, EachComposedTextReadsBackToTheSameView)
{
    const PrintOptionsView views[] = {
        View("A4", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color),
        View("A4", "2", "1,3-5", P::Even, S::DuplexShort, Sc::Fit, C::Monochrome),
        View("A5 横", "12", "4", P::Odd, S::DuplexLong, Sc::NoScale, C::Color, "Upper Tray"),
        View("tabloid", "1", "1-2,7", P::All, S::Simplex, Sc::Fit, C::Monochrome, "2"),
        View("はがき", "3", "", P::Even, S::Simplex, Sc::Shrink, C::Color, "手差し トレイ"),
        View(k62 + "a", "1", "", P::All, S::Simplex, Sc::Shrink, C::Color, k126 + "b"),
    };
    for (const auto& original : views) {
        const std::string text = ComposePrintOptions(original);
        PrintOptionsView readBack;
        ReadPrintOptions(text.c_str(), readBack);
        EXPECT_TRUE(SameView(original, readBack)) << text << " -> " << Describe(readBack);
        EXPECT_EQ(text, ComposePrintOptions(readBack));
    }
}

// The single words differ from the tokens in the stored text, e.g. "Both" for All and "PageShrink"
// for Shrink.
TEST(PrintOptions, SingleWordsWrittenAtSave)
{
    EXPECT_STREQ("Both", EvenOddWord(PageParity::All));
    EXPECT_STREQ("Odd", EvenOddWord(PageParity::Odd));
    EXPECT_STREQ("Even", EvenOddWord(PageParity::Even));
    EXPECT_STREQ("Color", ColorWord(PrintColour::Color));
    EXPECT_STREQ("Monochrome", ColorWord(PrintColour::Monochrome));
    EXPECT_STREQ("Simplex", SimplexWord(PrintSides::Simplex));
    EXPECT_STREQ("DuplexLong", SimplexWord(PrintSides::DuplexLong));
    EXPECT_STREQ("DuplexShort", SimplexWord(PrintSides::DuplexShort));
    EXPECT_STREQ("PageShrink", PageScaleWord(PageScaling::Shrink));
    EXPECT_STREQ("PageFit", PageScaleWord(PageScaling::Fit));
    EXPECT_STREQ("PageNoScale", PageScaleWord(PageScaling::NoScale));
}
