#include "common/print_options.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "common/sjis_text.h"

const char* const kPaperSizeNames[kPaperSizeCount] = {
    "A2", "A3", "A4", "A5", "A6", "letter", "leagal", "tabloid", "statement",
};

const char kDefaultPrintOptText[] = "paper=A4,1x";

namespace {

const char kPaperWord[] = "paper=";
const char kBinWord[] = "bin=";

// The text cut to at most `limit` bytes without splitting a double-byte character.
std::string CutAtWholeChar(const std::string& text, size_t limit)
{
    return text.substr(0, CharBoundaryBefore(text.c_str(), limit));
}

bool HasBlank(const std::string& text)
{
    return FindFirstChar(text.c_str(), ' ') != nullptr;
}

std::string QuotedWhenBlank(const std::string& text)
{
    return HasBlank(text) ? "\"" + text + "\"" : text;
}

// The first field is "paper=" and the paper, perhaps between double quotes.
std::string PaperOfFirstField(const std::string& field)
{
    std::string paper = field.substr(CharBoundaryBefore(field.c_str(), sizeof kPaperWord - 1));
    if (!paper.empty() && paper.front() == '"') paper.erase(0, 1);
    if (!paper.empty() && paper.back() == '"') paper.pop_back();
    return CutAtWholeChar(paper, kPrintOptPaperMax);
}

// "%dx": the number, or 1 when none can be read. A number too large for an int is capped
// rather than left undefined.
std::string CopiesOf(const char* text)
{
    char* end = nullptr;
    long copies = std::strtol(text, &end, 10);
    if (end == text) copies = 1;
    return std::to_string(copies);
}

// "bin=" followed by the tray, or by the tray between double quotes: the opening quote and
// the last character are dropped.
std::string TrayOfField(const std::string& field)
{
    std::string tray = field.substr(sizeof kBinWord - 1);
    if (!tray.empty() && tray.front() == '"') {
        tray.erase(0, 1);
        if (!tray.empty()) tray.pop_back();
    }
    return CutAtWholeChar(tray, kPrintOptTrayMax);
}

// A whole field that names a choice selects it; false for any other field.
bool SelectByWord(const std::string& field, PrintOptionsView& view)
{
    if (field == "odd") view.parity = PageParity::Odd;
    else if (field == "even") view.parity = PageParity::Even;
    else if (field == "simplex") view.sides = PrintSides::Simplex;
    else if (field == "duplexlong") view.sides = PrintSides::DuplexLong;
    else if (field == "duplexshort") view.sides = PrintSides::DuplexShort;
    else if (field == "shrink") view.scaling = PageScaling::Shrink;
    else if (field == "fit") view.scaling = PageScaling::Fit;
    else if (field == "noscale") view.scaling = PageScaling::NoScale;
    else if (field == "color") view.colour = PrintColour::Color;
    else if (field == "monochrome") view.colour = PrintColour::Monochrome;
    else return false;
    return true;
}

void ReadField(const std::string& field, PrintOptionsView& view)
{
    if (field == " ") return;
    if (std::isdigit(static_cast<unsigned char>(field.front()))) {
        if (!view.pages.empty()) view.pages += ',';
        view.pages += field;
        return;
    }
    if (SelectByWord(field, view)) return;
    if (field.compare(0, sizeof kBinWord - 1, kBinWord) == 0) view.tray = TrayOfField(field);
}

}  // namespace

void ReadPrintOptions(const char* stored, PrintOptionsView& view)
{
    const std::string text = (stored && *stored) ? stored : kDefaultPrintOptText;
    // A comma is a single byte that no double-byte character contains.
    const size_t firstComma = text.find(',');
    view.paper = PaperOfFirstField(text.substr(0, firstComma));
    view.copies = "1";
    if (firstComma == std::string::npos) return;

    const std::string rest = text.substr(firstComma + 1);
    view.copies = CopiesOf(rest.c_str());

    // Fields between commas; a run of commas is one cut. The first is the copies field.
    bool copiesField = true;
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find(',', start);
        if (end == std::string::npos) end = rest.size();
        if (end > start) {
            if (!copiesField) ReadField(rest.substr(start, end - start), view);
            copiesField = false;
        }
        start = end + 1;
    }
}

std::string ComposePrintOptions(const PrintOptionsView& view)
{
    std::string text = kPaperWord + QuotedWhenBlank(view.paper) + ",";
    text += view.copies + "x";
    if (!view.pages.empty()) text += "," + view.pages;
    if (view.parity == PageParity::Odd) text += ",odd";
    if (view.parity == PageParity::Even) text += ",even";
    static const char* const kSides[] = {",simplex", ",duplexlong", ",duplexshort"};
    text += kSides[static_cast<int>(view.sides)];
    static const char* const kScaling[] = {",shrink", ",fit", ",noscale"};
    text += kScaling[static_cast<int>(view.scaling)];
    text += view.colour == PrintColour::Color ? ",color" : ",monochrome";
    if (!view.tray.empty()) text += "," + std::string(kBinWord) + QuotedWhenBlank(view.tray);
    return text;
}

const char* EvenOddWord(PageParity parity)
{
    static const char* const kWords[] = {"Both", "Odd", "Even"};
    return kWords[static_cast<int>(parity)];
}

const char* ColorWord(PrintColour colour)
{
    return colour == PrintColour::Color ? "Color" : "Monochrome";
}

const char* SimplexWord(PrintSides sides)
{
    static const char* const kWords[] = {"Simplex", "DuplexLong", "DuplexShort"};
    return kWords[static_cast<int>(sides)];
}

const char* PageScaleWord(PageScaling scaling)
{
    static const char* const kWords[] = {"PageShrink", "PageFit", "PageNoScale"};
    return kWords[static_cast<int>(scaling)];
}
