// The print options of one watched folder as the print-detail dialogs show them, and their
// stored form: the print-settings text that SumatraPDF receives after "-print-settings"
// ("paper=A4,2x,1-3,duplexlong,fit,monochrome"), plus the single words written beside it.
// Functions of text only, shared by both settings programs.
#pragma once
#include <cstddef>
#include <string>

enum class PageParity { All, Odd, Even };
enum class PrintSides { Simplex, DuplexLong, DuplexShort };
enum class PageScaling { Shrink, Fit, NoScale };
enum class PrintColour { Color, Monochrome };

// What the dialog shows before the stored text is read: the paper list's second entry, one
// copy, all pages, one-sided, shrink to the paper, colour, no tray.
struct PrintOptionsView {
    std::string paper = "A3";
    std::string copies = "1";
    std::string pages;
    PageParity parity = PageParity::All;
    PrintSides sides = PrintSides::Simplex;
    PageScaling scaling = PageScaling::Shrink;
    PrintColour colour = PrintColour::Color;
    std::string tray;
};

// The paper list, in list order ("leagal" is spelled so); the second entry is selected first.
constexpr int kPaperSizeCount = 9;
extern const char* const kPaperSizeNames[kPaperSizeCount];

// A missing or empty stored text reads as this.
extern const char kDefaultPrintOptText[];

// Longest paper and tray texts taken from the stored text, in bytes.
constexpr size_t kPrintOptPaperMax = 63;
constexpr size_t kPrintOptTrayMax = 127;

// Reads the stored text (nullptr or "" for a missing key) into `view`: the paper and the
// copies always; page fields are appended to `view.pages`; the words and "bin=" replace what
// the view held for their group, and anything else keeps the view's value.
void ReadPrintOptions(const char* stored, PrintOptionsView& view);

// The stored text for what the view shows.
std::string ComposePrintOptions(const PrintOptionsView& view);

// The single words stored beside the text: "PrintOptEvenOdd", "PrintOptColor",
// "PrintOptSimplex" and "PrintOptPageScale".
const char* EvenOddWord(PageParity parity);
const char* ColorWord(PrintColour colour);
const char* SimplexWord(PrintSides sides);
const char* PageScaleWord(PageScaling scaling);
