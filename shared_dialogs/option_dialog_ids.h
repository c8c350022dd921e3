// The control ids of the print-detail dialog for SumatraPDF, by the names that both programs'
// resource headers give them (their numbers differ). Include it after one program's resource
// header, in that program's description file only.
#pragma once
#include "shared_dialogs/option_dialog_variants.h"

#ifndef IDD_SUMATRA_PRINT_DETAIL
#error "include a program's resource header first"
#endif

namespace {

constexpr SumatraDetailIds kSumatraDetailIds = {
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
