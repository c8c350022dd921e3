// Where the print-option dialogs of the two settings programs differ. The dialogs (CPrintOpt2,
// CPrintOpt) exist once; each program opens them with its own description from the bottom of
// this file.
#pragma once
#include <windows.h>

#include <cstddef>

// The folder whose keys and device-mode file a dialog uses, asked again each time one is named:
// 0 in the settings program, g_nCurrentRow in the multi-folder program.
using FolderNumberSource = int (*)();

// A help button's box.
struct HelpText {
    const char* caption;
    const char* text;
};

// The detail dialog of the built-in PDF tool (CPrintOpt2).
struct BuiltInToolDetailVariant {
    UINT templateId;
    int pageRangeEdit;
    int pageHelpButton;
    int pdfSizeCheck;
    int pdfSizeHelpButton;
    int propertiesButton;
    int resetButton;
    // The hidden scale radios that carry "PrintOptPageScale" from opening to saving; all 0 when
    // the template has none, and the key is then neither read nor written.
    int shrinkRadio;
    int fitRadio;
    int noScaleRadio;
    FolderNumberSource folderNumber;
    bool createsSettingsFolder;  // a missing settings folder is made, or its failure shown
    bool keepsEmptyPageRange;    // a stored empty page range stays empty (else "すべて")
    int pdfSizeDefault;          // "PdfSize" when the key is missing
    bool restoresPrinterOnLoad;  // the loading capture run carries "-restoreprinter"
    bool asksBeforeDevModePath;  // the reset asks before it names the device-mode file
    HelpText pageHelp;
    HelpText pdfSizeHelp;
};

// Control ids of the print-detail dialog for SumatraPDF.
struct SumatraDetailIds {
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

// The print-detail dialog for SumatraPDF (CPrintOpt) and its test page.
struct SumatraDetailVariant {
    UINT templateId;
    SumatraDetailIds ids;
    FolderNumberSource folderNumber;
    // The info line is read again by the enable/disable toggle and the page help; else it
    // shows the PDF program read at opening.
    bool infoLineFollowsSettings;
    // The dialog makes sure itself that the stored PDF program is SumatraPDF: at opening before
    // it reads the stored options, and first thing on the test page. The settings program
    // opens the dialog only then, and needs no such test.
    bool checksProgramItself;
    HelpText pageHelp;
    HelpText paperHelp;
    HelpText disableAllHelp;
    HelpText testPageHelp;
    // Longest texts in bytes; 0 means no limit. A longer one is refused with a box.
    size_t savedTextMax;
    size_t testPageTextMax;
    size_t testPageCommandMax;
    // The test page's command line is shown in a box before the program starts.
    bool showsTestPageCommand;
    const char* testPageStartFailedText;
};

// The descriptions of the two programs.
const BuiltInToolDetailVariant& SettingsBuiltInToolDetail();
const BuiltInToolDetailVariant& MultiFolderBuiltInToolDetail();
const SumatraDetailVariant& SettingsSumatraDetail();
const SumatraDetailVariant& MultiFolderSumatraDetail();
