// The resource ids of what this folder shows, by the names that both programs' resource
// headers give them: the program icon and the about item are the same in both, the controls of
// the two print-option dialogs have other numbers in each. A program's description of the
// dialogs includes this after its own resource header.
#pragma once
#include "shared_dialogs/about_dlg.h"
#include "shared_dialogs/option_dialog_variants.h"
#include "shared_dialogs/settings_window.h"

#if !defined(IDD_KOLT_PDF_DETAIL) || !defined(IDD_SUMATRA_PRINT_DETAIL)
#error "include a program's resource header first"
#endif

static_assert(IDR_MAINFRAME == kProgramIconId && IDD_ABOUTBOX == kAboutTemplateId &&
                  IDM_ABOUTBOX == kAboutItemCommand && IDS_ABOUTBOX == kAboutItemTextId,
              "the frame's icon and about box are the program's");

namespace {

constexpr BuiltInToolDetailIds kBuiltInToolDetailIds = {
    IDD_KOLT_PDF_DETAIL,
    IDC_KOLT_PAGE_RANGE,
    IDC_KOLT_PAGE_HELP,
    IDC_KOLT_PDF_SIZE,
    IDC_KOLT_PDF_SIZE_HELP,
    IDC_KOLT_PRINTER_PROPERTIES,
    IDC_KOLT_RESET,
};

constexpr SumatraDetailIds kSumatraDetailIds = {
    IDD_SUMATRA_PRINT_DETAIL,
    IDC_SUMATRA_PAPER,
    IDC_SUMATRA_COPIES,
    IDC_SUMATRA_COPIES_SPIN,
    IDC_SUMATRA_PAGES,
    IDC_SUMATRA_TRAY,
    IDC_SUMATRA_DISABLE_ALL,
    IDC_SUMATRA_INFO,
    IDC_SUMATRA_ALL_PAGES, IDC_SUMATRA_ODD_PAGES, IDC_SUMATRA_EVEN_PAGES,
    IDC_SUMATRA_SIMPLEX, IDC_SUMATRA_DUPLEX_LONG, IDC_SUMATRA_DUPLEX_SHORT,
    IDC_SUMATRA_PAGE_SHRINK, IDC_SUMATRA_PAGE_FIT, IDC_SUMATRA_PAGE_NOSCALE,
    IDC_SUMATRA_COLOR, IDC_SUMATRA_MONOCHROME,
    IDC_SUMATRA_PAGE_HELP,
    IDC_SUMATRA_PAPER_HELP,
    IDC_SUMATRA_DISABLE_ALL_HELP,
    IDC_SUMATRA_TEST_PRINT_HELP,
    IDC_SUMATRA_TEST_PRINT,
};

}  // namespace
