// The resource templates of OvelinUI.exe read back from real dialog windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "resources/settings/settings_resource.h"
#include "tests/resources/dialog_template_check.h"

// Same check as for the multi-folder program, run against this program's own icon and about
// string. The expected string here has no name before (&A).
TEST(SettingsTemplates, IconAndAboutString)
{
    EXPECT_NE(nullptr, LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME)));
    char text[64] = "";
    // The buffer stays empty if the string is missing. The bytes compared are in the process ANSI
    // code page.
    LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, text, sizeof text);
    EXPECT_STREQ("バージョン情報 (&A)...", text);
}

TEST(SettingsTemplates, AboutBox)
{
    // Same frame as the other about box: 235 by 55 in a 9-point font, with WS_EX_APPWINDOW in the
    // second extended slot.
    const ExpectedDialog dialog = {IDD_ABOUTBOX, "バージョン情報", 235, 55, "MS UI Gothic", 9,
                               MODAL_FRAME, WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                               0, WS_EX_APPWINDOW};
    // Only the first static's text differs from the other program's about box; every coordinate
    // matches.
    ExpectDialogTemplate(dialog, {
        {-1, Kind::Icon, nullptr, 11, 17, 20, 20, V, N, 0, 0},
        {-1, Kind::Text, "オヴェリン 設定画面", 40, 10, 119, 8, V, N, SS_NOPREFIX, 0},
        {-1, Kind::Text, "Copyright (C) 2026 オヴェリン", 40, 25, 119, 8, V, N, 0, 0},
        {IDOK, Kind::DefPushButton, "OK", 178, 7, 50, 16, V, N, WS_GROUP | TAB, 0},
    });
}

TEST(SettingsTemplates, MainDialog)
{
    // Unlike the multi-folder main dialog, MODAL_FRAME, WS_VISIBLE and WS_MINIMIZEBOX share the
    // first style slot, while WS_MAXIMIZEBOX and WS_THICKFRAME fill the second.
    const ExpectedDialog dialog = {IDD_SETTINGS_DIALOG, "オヴェリンの設定", 311, 175,
                               "MS UI Gothic", 9, MODAL_FRAME | WS_VISIBLE | WS_MINIMIZEBOX,
                               WS_MAXIMIZEBOX | WS_THICKFRAME, WS_EX_APPWINDOW, 0};
    // Scrolls both ways as text is typed; a 20-px field has no room for scroll bars.
    const DWORD pdfEdit = ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL | TAB;
    // The tab control 1000 is listed after the buttons even though it sits at 12, 7. Edits 1001
    // and 1007 put ES_MULTILINE in the second slot, while 1002 has it in the first through
    // pdfEdit. Combo 1012 has CBS_SORT in the first slot and list 1024 in the second. Edit 1025 is
    // read-only, has N for its border and no TAB, and 1004 is the only control with H.
    ExpectDialogTemplate(dialog, {
        {1001, Kind::Edit, "", 279, 31, 24, 14, V, B, ES_AUTOHSCROLL | TAB, ES_MULTILINE},
        {1008, Kind::PushButton, "...", 186, 21, 26, 15, V, N, TAB, 0},
        {1022, Kind::PushButton, "開く", 217, 21, 22, 16, V, N, TAB, 0},
        {1012, Kind::DropDown, "", 187, 45, 50, 80, V, N, CBS_SORT | WS_VSCROLL | TAB, 0},
        {1021, Kind::PushButton, "複数の監視フォルダーの設定(&M) ...", 168, 91, 105, 18, V, N,
         TAB, 0},
        {1002, Kind::Edit, "", 277, 57, 27, 14, V, B, pdfEdit, WS_HSCROLL | WS_VSCROLL},
        {1010, Kind::PushButton, "Button_PDF", 150, 115, 35, 15, V, N, TAB, 0},
        {1007, Kind::Edit, "", 51, 134, 30, 16, V, B, ES_AUTOHSCROLL | TAB, ES_MULTILINE},
        {1011, Kind::PushButton, "Button_IMG", 193, 117, 35, 15, V, N, TAB, 0},
        {1004, Kind::PushButton, "OK(&O)", 126, 138, 50, 14, H, N, TAB, 0},
        {1005, Kind::PushButton, "閉じる(&C)", 247, 136, 50, 16, V, N, TAB, 0},
        {1023, Kind::PushButton, "設定を適用し保存(&S)", 170, 136, 71, 16, V, N, TAB, 0},
        {1000, Kind::Tab, "", 12, 7, 85, 66, V, N, 0, 0},
        {1013, Kind::Text, "監視フォルダー :", 229, 33, 42, 11, V, N, 0, 0},
        {1014, Kind::Text, "プリンター :", 231, 57, 30, 10, V, N, 0, 0},
        {1015, Kind::Text, "PDF :", 125, 17, 27, 9, V, N, 0, 0},
        {1016, Kind::Text, "画像 :", 125, 35, 27, 9, V, N, 0, 0},
        {1024, Kind::DropDownList, "", 72, 153, 59, 78, V, N, WS_VSCROLL | TAB, CBS_SORT},
        {1019, Kind::Text, "印刷済みファイル :", 16, 155, 54, 12, V, N, 0, 0},
        {1025, Kind::Edit, "", 15, 139, 146, 12, V, N, ES_AUTOHSCROLL | ES_READONLY, 0},
        {1026, Kind::CheckBox, "ログファイルを作成する(&L)", 50, 67, 85, 13, V, N, TAB, 0},
        {1027, Kind::CheckBox, "スタートアップに登録する(&S)", 50, 48, 109, 10, V, N, TAB, 0},
        {1028, Kind::PushButton, "ログフォルダーを開く(&O)...", 130, 64, 81, 15, V, N, TAB, 0},
        {1029, Kind::PushButton, "縮小", 258, 7, 23, 11, V, N, TAB, 0},
        {1030, Kind::CheckBox, "PDF ファイルのみを印刷する", 224, 84, 66, 10, V, N, TAB, 0},
        {1032, Kind::CheckBox, "ログをメールで送信する(&M)", 50, 89, 87, 13, V, N, TAB, 0},
        {1033, Kind::PushButton, "メール送信の設定(&T)...", 193, 87, 74, 15, V, N, TAB, 0},
        {1034, Kind::PushButton, "詳細", 258, 117, 33, 15, V, N, TAB, 0},
        {1051, Kind::CheckBox, "エラーのみ(&E)", 138, 92, 47, 9, V, N, TAB, 0},
        {1053, Kind::PushButton, "?", 289, 7, 14, 13, V, N, TAB, 0},
    });
}

TEST(SettingsTemplates, DetailDialogOfTheBuiltInPdfTool)
{
    // This dialog is 199 by 178. Compared with the multi-folder one it has an extra note line and
    // a scaling radio group.
    const ExpectedDialog dialog = {IDD_KOLT_PDF_DETAIL, "詳細", 199, 178, "MS UI Gothic", 9,
                               MODAL_FRAME, WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                               0, WS_EX_APPWINDOW};
    // The '?' buttons 1033 and 1034 put TAB in the second slot, unlike every other push button
    // here. The scaling group 1037, 1036, 1038 is marked H and begins with WS_GROUP but no TAB.
    // Its last button shares y 155 with OK and Cancel.
    ExpectDialogTemplate(dialog, {
        {-1, Kind::Text, "PDFファイルと画像ファイルの印刷の詳細を設定します。", 24, 7, 157, 11, V,
         N, 0, 0},
        {-1, Kind::Text, "(＊PDFファイルと画像ファイル以外は有効ではありません。）", 19, 21, 166,
         8, V, N, 0, 0},
        {-1, Kind::Text, "ページ指定", 22, 58, 34, 9, V, N, 0, 0},
        {1040, Kind::Edit, "", 58, 54, 87, 13, V, B, ES_AUTOHSCROLL | TAB, 0},
        {1033, Kind::PushButton, "?", 150, 54, 14, 12, V, N, 0, TAB},
        {1055, Kind::CheckBox, "元のPDFの用紙サイズで印刷する", 22, 83, 105, 11, V, N, TAB, 0},
        {1034, Kind::PushButton, "?", 150, 82, 14, 12, V, N, 0, TAB},
        {1056, Kind::PushButton, "プリンターのプロパティーの設定(&P)...", 22, 110, 106, 19, V, N,
         TAB, 0},
        {1057, Kind::PushButton, "リセット(&S)", 131, 110, 34, 19, V, N, TAB, 0},
        {1037, Kind::RadioButton, "用紙からはみ出る場合に縮小して印刷", 22, 129, 117, 13, H, N,
         WS_GROUP, 0},
        {1036, Kind::RadioButton, "用紙に合わせて拡大・縮小して印刷", 22, 142, 118, 13, H, N, 0,
         WS_GROUP},
        {1038, Kind::RadioButton, "実サイズで印刷", 22, 155, 58, 13, H, N, 0, WS_GROUP},
        {IDOK, Kind::DefPushButton, "保存する(&S)", 77, 155, 50, 16, V, N, TAB, 0},
        {IDCANCEL, Kind::PushButton, "キャンセル", 131, 155, 50, 16, V, N, TAB, 0},
    });
}

TEST(SettingsTemplates, PrintDetailDialogForSumatra)
{
    // WS_EX_NOPARENTNOTIFY is in the first extended slot and WS_EX_APPWINDOW in the second, the
    // reverse of the multi-folder test of this id.
    const ExpectedDialog dialog = {IDD_SUMATRA_PRINT_DETAIL, "印刷の詳細設定", 411, 264,
                               "MS Shell Dlg", 8, MODAL_FRAME,
                               WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                               WS_EX_NOPARENTNOTIFY, WS_EX_APPWINDOW};
    // Up-down 1035 follows edit 1039 in the list, so UDS_AUTOBUDDY picks that edit as its buddy.
    const DWORD spin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
    const DWORD info = ES_AUTOHSCROLL | ES_READONLY;
    // Radio ids 1036 to 1038 reuse the detail dialog's ids and labels, in the order 1037, 1036,
    // 1038. The first group box has WS_GROUP in the first slot and the other three have it in the
    // second. Static 1017 is the only label here with its own id, and edit 1003 is marked H and
    // has no TAB.
    ExpectDialogTemplate(dialog, {
        {1050, Kind::DropDown, "", 77, 44, 70, 78, V, N, WS_VSCROLL | TAB, CBS_SORT},
        {1039, Kind::Edit, "", 76, 64, 28, 12, V, B, ES_AUTOHSCROLL | TAB, 0},
        {1035, Kind::UpDown, nullptr, 107, 66, 12, 10, V, N, spin, 0},
        {1040, Kind::Edit, "", 75, 84, 101, 12, V, B, ES_AUTOHSCROLL | TAB, 0},
        {1048, Kind::RadioButton, "偶数と奇数すべて", 44, 113, 107, 10, V, N, WS_GROUP | TAB, 0},
        {1044, Kind::RadioButton, "奇数ページ", 44, 125, 54, 10, V, N, 0, WS_GROUP},
        {1045, Kind::RadioButton, "偶数ページ", 44, 137, 54, 10, V, N, 0, WS_GROUP},
        {1046, Kind::RadioButton, "カラー", 44, 181, 35, 10, V, N, WS_GROUP | TAB, 0},
        {1047, Kind::RadioButton, "モノクローム(白黒）", 44, 193, 78, 10, V, N, 0, WS_GROUP},
        {1041, Kind::RadioButton, "片面に印刷", 235, 55, 124, 10, V, N, WS_GROUP | TAB, 0},
        {1042, Kind::RadioButton, "両面に印刷 - 長辺綴じ", 235, 67, 124, 10, V, N, 0, WS_GROUP},
        {1043, Kind::RadioButton, "両面に印刷 - 短辺綴じ", 235, 79, 124, 10, V, N, 0, WS_GROUP},
        {1037, Kind::RadioButton, "用紙からはみ出る場合に縮小して印刷", 236, 111, 136, 12, V, N,
         WS_GROUP | TAB, 0},
        {1036, Kind::RadioButton, "用紙に合わせて拡大・縮小して印刷", 236, 123, 138, 12, V, N, 0,
         WS_GROUP},
        {1038, Kind::RadioButton, "実サイズで印刷", 236, 135, 86, 12, V, N, 0, WS_GROUP},
        {1003, Kind::Edit, "", 305, 171, 68, 12, H, B, ES_AUTOHSCROLL, 0},
        {1049, Kind::CheckBox, "設定をすべて無効にする", 221, 195, 99, 11, V, N, TAB, 0},
        {1052, Kind::PushButton, "PDF テスト ページを印刷する(&T)...", 44, 225, 140, 16, V, N,
         TAB, 0},
        {IDOK, Kind::DefPushButton, "保存する(&S)", 243, 227, 61, 16, V, N, TAB, 0},
        {IDCANCEL, Kind::PushButton, "キャンセル", 315, 227, 50, 16, V, N, TAB, 0},
        {-1, Kind::GroupBox, "", 31, 101, 166, 56, V, N, WS_GROUP, TAB},
        {-1, Kind::GroupBox, "", 31, 167, 166, 44, V, N, 0, WS_GROUP | TAB},
        {-1, Kind::GroupBox, "", 222, 45, 166, 52, V, N, 0, WS_GROUP | TAB},
        {-1, Kind::GroupBox, "", 222, 101, 166, 56, V, N, 0, WS_GROUP | TAB},
        {1033, Kind::PushButton, "?", 185, 84, 16, 11, V, N, TAB, 0},
        {1017, Kind::Text, "印刷部数", 35, 67, 36, 10, V, N, 0, 0},
        {-1, Kind::Text, "ページ指定", 35, 87, 39, 8, V, N, 0, 0},
        {-1, Kind::Text, "トレイ/ビンの名前/番号", 224, 173, 80, 10, H, N, 0, 0},
        {-1, Kind::Text, "用紙サイズ", 34, 46, 38, 8, V, N, 0, 0},
        {1034, Kind::PushButton, "?", 155, 45, 16, 11, V, N, TAB, 0},
        {1008, Kind::PushButton, "?", 326, 195, 16, 11, V, N, TAB, 0},
        {1009, Kind::PushButton, "?", 189, 230, 16, 11, V, N, TAB, 0},
        {1054, Kind::Edit, "", 35, 14, 354, 22, V, N, info, TAB},
    });
}
