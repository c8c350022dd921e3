// The resource templates of OvelinMFW.exe read back from real dialog windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "resources/multifolder/multifolder_resource.h"
#include "tests/resources/dialog_template_check.h"

namespace {

// One folder row: its label, the y of its controls and of its label, and its ids.
struct Row {
    // Text of the right-aligned label that the second pass over kRows adds after the three shared
    // buttons.
    const char* label;
    // y is shared by all six controls of the row and labelY is the label's own top. Most rows put
    // the label 4 units lower (86 and 90 for row 1), but row 8 uses 250 and 251. Rows step by 23,
    // except from 224 to 250 and from 250 to 270.
    int y, labelY;
    // Ids of the row's six controls, in the order they are pushed. They do not run in one block
    // per row: row 6, for example, mixes 1021 and 1027 with 1034 to 1036.
    int path, clear, browse, open, printer, detail;
};

// Eleven rows, top to bottom. Each row yields six controls in the first loop of
// MainDialogRowsThenTheRest and one label in the second loop.
const Row kRows[11] = {
    {"1 :", 86, 90, 1001, 1022, 1003, 1028, 1005, 1062},
    {"2 :", 109, 113, 1004, 1023, 1007, 1029, 1008, 1063},
    {"3 :", 132, 136, 1010, 1024, 1011, 1030, 1012, 1064},
    {"4 :", 155, 159, 1014, 1025, 1015, 1031, 1016, 1065},
    {"5 :", 178, 182, 1018, 1026, 1019, 1032, 1020, 1066},
    {"6 :", 201, 205, 1021, 1027, 1034, 1035, 1036, 1067},
    {"7 :", 224, 228, 1037, 1038, 1039, 1040, 1041, 1068},
    {"8 :", 250, 251, 1042, 1043, 1044, 1045, 1046, 1069},
    {"9 :", 270, 274, 1047, 1048, 1049, 1050, 1051, 1070},
    {"10 :", 293, 297, 1052, 1053, 1054, 1055, 1056, 1071},
    {"11 :", 316, 320, 1057, 1058, 1059, 1060, 1061, 1072},
};

}  // namespace

TEST(MultiFolderTemplates, IconAndAboutString)
{
    // GetModuleHandleA(nullptr) is the running executable, so these checks pass only when the
    // resource script is linked into the test binary itself.
    EXPECT_NE(nullptr, LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME)));
    char text[64] = "";
    // The return value is not checked, so a missing string leaves the buffer empty and the
    // comparison below fails. The ANSI call returns text in the process code page and EXPECT_STREQ
    // compares bytes, so the literal has to be encoded the same way.
    LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, text, sizeof text);
    EXPECT_STREQ("バージョン情報 OvelinMFW(&A)...", text);
}

TEST(MultiFolderTemplates, AboutBox)
{
    // After the font name and size come two style slots and two extended-style slots. The about
    // box puts WS_EX_APPWINDOW in the second extended slot, while the main dialog below puts it in
    // the first.
    const ExpectedDialog dialog = {IDD_ABOUTBOX, "バージョン情報 OvelinMFW", 235, 55, "MS UI Gothic",
                               9, MODAL_FRAME, WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                               0, WS_EX_APPWINDOW};
    // Statics without their own id are given as -1. Each entry ends with two style slots, and
    // every entry here leaves the second at 0.
    ExpectDialogTemplate(dialog, {
        {-1, Kind::Icon, nullptr, 11, 17, 20, 20, V, N, 0, 0},
        {-1, Kind::Text, "OvelinMFW Version 1.0", 40, 10, 119, 8, V, N, SS_NOPREFIX, 0},
        {-1, Kind::Text, "Copyright (C) 2026 オヴェリン", 40, 25, 119, 8, V, N, 0, 0},
        {IDOK, Kind::DefPushButton, "OK", 178, 7, 50, 16, V, N, WS_GROUP | TAB, 0},
    });
}

TEST(MultiFolderTemplates, MainDialogRowsThenTheRest)
{
    // Here the style bits are spelled out instead of using MODAL_FRAME. DS_MODALFRAME shares the
    // second slot with the minimize and maximize boxes.
    const ExpectedDialog dialog = {IDD_MULTIFOLDER_DIALOG, "複数の監視フォルダーの設定", 469, 353,
                               "游ゴシック", 8,
                               WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                               WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME,
                               WS_EX_APPWINDOW, 0};
    // Built in four stages: all row controls, then the three action buttons, then the eleven
    // labels, then the headings, the note and button 1081.
    std::vector<ExpectedControl> controls;
    for (const Row& row : kRows) {
        // Every row uses the same columns: x 36, 227, 243, 259, 287 and 432, with widths 188, 12,
        // 12, 21, 139 and 25, all at row.y. Only the edit has B in the border position.
        controls.push_back({row.path, Kind::Edit, "", 36, row.y, 188, 12, V, B,
                            ES_AUTOHSCROLL | TAB, 0});
        controls.push_back({row.clear, Kind::PushButton, "x", 227, row.y, 12, 12, V, N, TAB, 0});
        controls.push_back(
            {row.browse, Kind::PushButton, "...", 243, row.y, 12, 12, V, N, TAB, 0});
        controls.push_back(
            {row.open, Kind::PushButton, "開く", 259, row.y, 21, 12, V, N, TAB, 0});
        // The height of 132 is the combo box's template height, which includes its drop-down list,
        // rather than the 12 used by the other controls in the row.
        controls.push_back({row.printer, Kind::DropDown, "", 287, row.y, 139, 132, V, N,
                            CBS_SORT | WS_VSCROLL | TAB, 0});
        controls.push_back(
            {row.detail, Kind::PushButton, "詳細", 432, row.y, 25, 12, V, N, TAB, 0});
    }
    // These three buttons sit between the row controls and the labels. 1006 is the only one with H
    // in the visibility slot.
    const std::vector<ExpectedControl> rest = {
        {1033, Kind::PushButton, "設定を適用し保存(&S)", 272, 43, 87, 12, V, N, TAB, 0},
        {IDCANCEL, Kind::PushButton, "閉じる(&C)", 367, 43, 57, 12, V, N, TAB, 0},
        {1006, Kind::DefPushButton, "OK(&O)", 419, 54, 29, 18, H, N, TAB, 0},
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    // A second pass over the same table adds one right-aligned label per row at x 22, width 11,
    // using labelY rather than y.
    for (const Row& row : kRows)
        controls.push_back({-1, Kind::RightText, row.label, 22, row.labelY, 11, 8, V, N, 0, 0});
    // The two column headings share y 70. The note is one no-wrap static whose lines are split
    // only by the newlines in its text.
    const std::vector<ExpectedControl> after = {
        {-1, Kind::Text, "プリンター", 328, 70, 47, 9, V, N, 0, 0},
        {-1, Kind::TextNoWrap,
         "・複数のフォルダーを監視する場合に設定します。 \n"
         "・フォルダーとプリンターを関連付けます。\n"
         "・「設定を適用し保存(S)」をクリックすると＊が消え設定が反映されます。\n"
         "・マウスで画面のリサイズができます。\n"
         "・ファイルをこの画面の区画にドロップすることでも印刷できます。",
         21, 15, 248, 45, V, N, 0, 0},
        {-1, Kind::Text, "監視フォルダー", 80, 70, 72, 9, V, N, 0, 0},
        {1081, Kind::PushButton, "複数の監視フォルダー(12~22)の設定(&M) ...", 273, 18, 154, 16,
         V, N, TAB, 0},
    };
    controls.insert(controls.end(), after.begin(), after.end());
    ExpectDialogTemplate(dialog, controls);
}

TEST(MultiFolderTemplates, DetailDialogOfTheBuiltInPdfTool)
{
    // The dialog is 213 by 164. Ids 1066 and 1068 also appear as row ids in the main dialog, which
    // is allowed because each template has its own id space.
    const ExpectedDialog dialog = {IDD_KOLT_PDF_DETAIL, "詳細", 213, 164, "MS UI Gothic", 9,
                               MODAL_FRAME, WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                               0, WS_EX_APPWINDOW};
    // The two '?' buttons both sit at x 164, each one next to the page edit or the checkbox it
    // follows.
    ExpectDialogTemplate(dialog, {
        {-1, Kind::Text, "PDFファイルと画像ファイルの印刷の詳細を設定します。", 37, 7, 159, 14, V,
         N, 0, 0},
        {-1, Kind::Text, "ページ指定", 37, 38, 32, 9, V, N, 0, 0},
        {1066, Kind::Edit, "", 74, 33, 77, 15, V, B, ES_AUTOHSCROLL | TAB, 0},
        {1092, Kind::PushButton, "?", 164, 35, 13, 13, V, N, TAB, 0},
        {1090, Kind::CheckBox, "元のPDFサイズで印刷する", 37, 59, 110, 15, V, N, TAB, 0},
        {1068, Kind::PushButton, "?", 164, 57, 13, 13, V, N, TAB, 0},
        {1091, Kind::PushButton, "プリンターのプロパティーの設定(&P)...", 37, 85, 110, 19, V, N,
         TAB, 0},
        {1093, Kind::PushButton, "リセット(&S)", 151, 85, 35, 19, V, N, TAB, 0},
        {IDOK, Kind::DefPushButton, "保存する(&S)", 87, 132, 50, 14, V, N, TAB, 0},
        {IDCANCEL, Kind::PushButton, "キャンセル", 149, 131, 50, 14, V, N, TAB, 0},
    });
}

TEST(MultiFolderTemplates, PrintDetailDialogForSumatra)
{
    // Both extended styles are in the second slot here, whereas the same dialog id in the settings
    // tests puts WS_EX_NOPARENTNOTIFY in the first.
    const ExpectedDialog dialog = {IDD_SUMATRA_PRINT_DETAIL, "印刷の詳細設定", 414, 265,
                               "MS Shell Dlg", 8, MODAL_FRAME,
                               WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0,
                               WS_EX_NOPARENTNOTIFY | WS_EX_APPWINDOW};
    // UDS_AUTOBUDDY takes the control just before the up-down in z-order as its buddy, so up-down
    // 1065 has to follow edit 1064 in the list.
    const DWORD spin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
    // In each radio group the first button has WS_GROUP | TAB in the first slot and the others
    // have WS_GROUP in the second, which gives the groups 1068-1070, 1071-1072, 1073-1075 and
    // 1076-1078. The combo keeps CBS_SORT in its second slot, unlike the main dialog's printer
    // combos. The four group boxes put TAB in the second slot, and 1079 is the only edit with H
    // and without TAB.
    ExpectDialogTemplate(dialog, {
        {1063, Kind::DropDown, "", 77, 36, 72, 69, V, N, WS_VSCROLL | TAB, CBS_SORT},
        {1064, Kind::Edit, "", 77, 60, 44, 14, V, B, ES_AUTOHSCROLL | TAB, 0},
        {1065, Kind::UpDown, nullptr, 121, 60, 10, 14, V, N, spin, 0},
        {1066, Kind::Edit, "", 75, 86, 96, 12, V, B, ES_AUTOHSCROLL | TAB, 0},
        {1068, Kind::RadioButton, "すべてのページ", 46, 117, 66, 10, V, N, WS_GROUP | TAB, 0},
        {1069, Kind::RadioButton, "奇数ページ", 46, 131, 54, 10, V, N, 0, WS_GROUP},
        {1070, Kind::RadioButton, "偶数ページ", 46, 145, 56, 10, V, N, 0, WS_GROUP},
        {1071, Kind::RadioButton, "カラー", 46, 189, 100, 10, V, N, WS_GROUP | TAB, 0},
        {1072, Kind::RadioButton, "モノクローム(白黒)", 45, 205, 107, 10, V, N, 0, WS_GROUP},
        {1073, Kind::RadioButton, "片面に印刷", 227, 52, 85, 10, V, N, WS_GROUP | TAB, 0},
        {1074, Kind::RadioButton, "両面に印刷 - 長辺綴じ", 227, 65, 97, 10, V, N, 0, WS_GROUP},
        {1075, Kind::RadioButton, "両面に印刷 - 短辺綴じ", 227, 78, 97, 10, V, N, 0, WS_GROUP},
        {1076, Kind::RadioButton, "用紙からはみ出る場合に縮小して印刷", 227, 117, 147, 10, V, N,
         WS_GROUP | TAB, 0},
        {1077, Kind::RadioButton, "用紙に合わせて拡大・縮小して印刷", 227, 131, 139, 10, V, N, 0,
         WS_GROUP},
        {1078, Kind::RadioButton, "実サイズで印刷", 227, 145, 69, 10, V, N, 0, WS_GROUP},
        {1079, Kind::Edit, "", 313, 186, 66, 14, H, B, ES_AUTOHSCROLL, 0},
        {1080, Kind::CheckBox, "設定をすべて無効にする", 215, 204, 95, 14, V, N, TAB, 0},
        {IDOK, Kind::DefPushButton, "OK", 246, 236, 50, 14, V, N, TAB, 0},
        {IDCANCEL, Kind::PushButton, "キャンセル", 315, 235, 50, 14, V, N, TAB, 0},
        {-1, Kind::Text, "出力トレイ/ビンの名前/番号", 215, 187, 96, 12, H, N, 0, 0},
        {-1, Kind::Text, "用紙サイズ", 30, 40, 46, 10, V, N, 0, 0},
        {-1, Kind::Text, "印刷部数", 29, 64, 42, 9, V, N, 0, 0},
        {-1, Kind::Text, "ページ指定", 32, 86, 42, 13, V, N, 0, 0},
        {1067, Kind::PushButton, "?", 177, 87, 16, 11, V, N, TAB, 0},
        {-1, Kind::GroupBox, "", 34, 103, 157, 64, V, N, 0, TAB},
        {-1, Kind::GroupBox, "", 34, 172, 159, 57, V, N, 0, TAB},
        {-1, Kind::GroupBox, "", 215, 37, 167, 63, V, N, 0, TAB},
        {-1, Kind::GroupBox, "", 215, 103, 168, 64, V, N, 0, TAB},
        {1081, Kind::PushButton, "?", 153, 37, 16, 11, V, N, TAB, 0},
        {1084, Kind::PushButton, "PDF テストページを印刷する(&T)...", 37, 236, 127, 14, V, N,
         TAB, 0},
        {1085, Kind::PushButton, "?", 169, 238, 16, 11, V, N, TAB, 0},
        {1086, Kind::PushButton, "?", 316, 206, 16, 11, V, N, TAB, 0},
        {1088, Kind::Edit, "", 30, 12, 337, 13, V, N, ES_AUTOHSCROLL | ES_READONLY | TAB, 0},
    });
}
