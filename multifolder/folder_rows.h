// The eleven rows of the multi-folder window: row N edits watched folder N. Every row has the
// same controls; this table names them, so that each row operation exists once and takes the
// row number.
#pragma once
#include "resources/multifolder/multifolder_resource.h"

constexpr int kRowCount = 11;

struct FolderRowControls {
    int path;     // the folder's edit
    int clear;    // "x"
    int browse;   // "..."
    int open;     // "開く"
    int printer;  // the printer combo box
    int detail;   // "詳細"
};

// Row 1 first.
constexpr FolderRowControls kFolderRows[kRowCount] = {
    {IDC_PATH1, IDC_CLEAR1, IDC_BROWSE1, IDC_OPEN1, IDC_PRINTER1, IDC_DETAIL1},
    {IDC_PATH2, IDC_CLEAR2, IDC_BROWSE2, IDC_OPEN2, IDC_PRINTER2, IDC_DETAIL2},
    {IDC_PATH3, IDC_CLEAR3, IDC_BROWSE3, IDC_OPEN3, IDC_PRINTER3, IDC_DETAIL3},
    {IDC_PATH4, IDC_CLEAR4, IDC_BROWSE4, IDC_OPEN4, IDC_PRINTER4, IDC_DETAIL4},
    {IDC_PATH5, IDC_CLEAR5, IDC_BROWSE5, IDC_OPEN5, IDC_PRINTER5, IDC_DETAIL5},
    {IDC_PATH6, IDC_CLEAR6, IDC_BROWSE6, IDC_OPEN6, IDC_PRINTER6, IDC_DETAIL6},
    {IDC_PATH7, IDC_CLEAR7, IDC_BROWSE7, IDC_OPEN7, IDC_PRINTER7, IDC_DETAIL7},
    {IDC_PATH8, IDC_CLEAR8, IDC_BROWSE8, IDC_OPEN8, IDC_PRINTER8, IDC_DETAIL8},
    {IDC_PATH9, IDC_CLEAR9, IDC_BROWSE9, IDC_OPEN9, IDC_PRINTER9, IDC_DETAIL9},
    {IDC_PATH10, IDC_CLEAR10, IDC_BROWSE10, IDC_OPEN10, IDC_PRINTER10, IDC_DETAIL10},
    {IDC_PATH11, IDC_CLEAR11, IDC_BROWSE11, IDC_OPEN11, IDC_PRINTER11, IDC_DETAIL11},
};

// The controls of row `row` (1 to 11).
constexpr const FolderRowControls& RowControls(int row) { return kFolderRows[row - 1]; }
