// Resource and command ids of Ovelin.exe, shared by its .rc file and its code.
#pragma once

#define IDR_MAINFRAME 128         // the notification-area icon
#define IDR_TRAY_MENU 130         // the icon's menu
#define ID_TRAY_EXIT 32783        // "オヴェリンの終了(&X)"
#define ID_TRAY_SETTINGS 32789    // "設定(&S)..."
#define ID_TRAY_FILE_SORT 32796   // "ダルネヴォ(&F)..."
