// The about box of a settings program: template 100 of the running program (its icon, two
// lines of text and OK), opened from the item that loading appends to the system menu.
#pragma once
#include "framework/dialog.h"

// The ids both settings programs' resources give the box and its system-menu item.
constexpr UINT kAboutTemplateId = 100;
constexpr UINT kAboutItemCommand = 0x10;  // below the system commands' 0xF000
constexpr UINT kAboutItemTextId = 101;    // "バージョン情報 ...(&A)..."

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(kAboutTemplateId) {}

protected:
    const MessageMap* GetMessageMap() const override;
};
