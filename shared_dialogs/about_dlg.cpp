/*
 * Chains the about box's message map to CDialog's, built once on first use.
 */
#include "shared_dialogs/about_dlg.h"

const MessageMap* CAboutDlg::GetMessageMap() const
{
    static const MessageMap kMap(CDialog::GetMessageMap());
    return &kMap;
}
