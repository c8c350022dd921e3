// The about box of a settings program: template 100 of the running program (its icon, two
// lines of text and OK).
#pragma once
#include "framework/dialog.h"

constexpr UINT kAboutTemplateId = 100;

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(kAboutTemplateId) {}

protected:
    const MessageMap* GetMessageMap() const override;
};
