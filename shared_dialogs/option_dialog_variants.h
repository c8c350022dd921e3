// Where the print-option dialogs of the two settings programs differ. The dialogs (CPrintOpt2,
// CPrintOpt) exist once; each program describes its own templates and differences in one of
// these, beside its resources, and hands it to the dialog with the folder number when it opens
// one.
#pragma once
#include <windows.h>

#include <cstddef>

// Control ids of the detail dialog of the built-in PDF tool (CPrintOpt2), its template first.
struct BuiltInToolDetailIds {
    UINT templateId;
    int pageRangeEdit;
    int pageHelpButton;
    int pdfSizeCheck;
    int pdfSizeHelpButton;
    int propertiesButton;
    int resetButton;
};

// The hidden radios that carry "PrintOptPageScale" from opening to saving, in the order of
// PageScaling; all 0 when the template has none, and the key is then neither read nor written.
struct ScaleRadioIds {
    int shrink;
    int fit;
    int noScale;
};

// The detail dialog of the built-in PDF tool (CPrintOpt2).
struct BuiltInToolDetailVariant {
    BuiltInToolDetailIds ids;
    ScaleRadioIds scaleRadios;
    bool createsSettingsFolder;  // a missing settings folder is made, or its failure shown
    bool keepsEmptyPageRange;    // a stored empty page range stays empty (else "すべて")
    int pdfSizeDefault;          // "PdfSize" when the key is missing
    bool restoresPrinterOnLoad;  // the loading capture run carries "-restoreprinter"
    bool asksBeforeDevModePath;  // the reset asks before it names the device-mode file
    const char* pageHelpText;    // the page-range help box
};

// Control ids of the print-detail dialog for SumatraPDF (CPrintOpt), its template first.
struct SumatraDetailIds {
    UINT templateId;
    int paperCombo;
    int copiesEdit;
    int copiesSpin;
    int pagesEdit;
    int trayEdit;
    int disableAllCheck;
    int infoLine;
    int allPages, oddPages, evenPages;           // in the order of PageParity
    int simplex, duplexLong, duplexShort;        // PrintSides
    int shrink, fit, noScale;                    // PageScaling
    int color, monochrome;                       // PrintColour
    int pageHelpButton;
    int paperHelpButton;
    int disableAllHelpButton;
    int testPageHelpButton;
    int testPageButton;
};

// How the SumatraPDF dialog learns the stored PDF program.
struct StoredProgramUse {
    // The info line is read again by the enable/disable toggle and the page help; else it
    // shows the PDF program read at opening.
    bool infoLineFollowsSettings;
    // The dialog makes sure itself that the stored PDF program is SumatraPDF: at opening before
    // it reads the stored options, and first thing on the test page. A program that opens the
    // dialog only for SumatraPDF, read just before, needs no such test.
    bool checksProgramItself;
};

// Longest texts of the SumatraPDF dialog in bytes; 0 means no limit. A longer one is refused
// with a box.
struct PrintTextLimits {
    size_t saved;            // the print-settings text that OK stores
    size_t testPageText;     // the same text given to the test page
    size_t testPageCommand;  // the test page's command line
};

// The print-detail dialog for SumatraPDF (CPrintOpt) and its test page.
struct SumatraDetailVariant {
    SumatraDetailIds ids;
    StoredProgramUse program;
    const char* pageHelpCaption;  // the page help box's caption
    const char* paperHelpText;    // the paper help box's text
    PrintTextLimits limits;
    // The test page's command line is shown in a box before the program starts.
    bool showsTestPageCommand;
    const char* testPageStartFailedText;
};
