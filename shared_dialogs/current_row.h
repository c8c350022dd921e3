// The folder number (1 to 11) of the row whose option dialog the multi-folder program opens;
// 0 at start. The row's detail button sets it just before the dialog opens, and the option
// dialogs read it for every per-folder key and device-mode file while they are open.
#pragma once

extern int g_nCurrentRow;
