// Window messages, titles and exit codes by which the programs meet.
#pragma once
#include <windows.h>

constexpr UINT WM_TRAY_NOTIFY = WM_USER + 1;      // notification-icon callback
constexpr UINT WM_FILE_PRINTED = WM_USER + 120;   // wParam: folder number
constexpr UINT WM_SETTINGS_SAVED = WM_USER + 120; // wParam 1, to the file-sorting program

// A started program that ends with this code was running already.
constexpr DWORD EXIT_ALREADY_RUNNING = 2;

constexpr const char kSettingsWindowTitle[] = "オヴェリンの設定";
constexpr const char kMultiFolderWindowTitle[] = "複数の監視フォルダーの設定";
constexpr const char kMultiFolder2WindowTitle[] = "複数の監視フォルダー(12~22)の設定";
constexpr const char kVersionCheckerWindowTitle[] = "更新 ?";
constexpr const char kMailSettingsWindowTitle[] = "メール送信の設定";
constexpr const char kFileSortWindowTitle[] = "ダルネヴォ";

constexpr const char kTrayCaption[] = "オヴェリン";
constexpr const char kSettingsCaption[] = "オヴェリンの設定";
