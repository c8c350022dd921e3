// The folder number (1 to 11) of the row whose option dialog the multi-folder program opens;
// 0 at start. The row's detail button sets it just before the dialog opens and hands it to the
// dialog, which names every per-folder key and device-mode file with it while it is open.
#pragma once

extern int g_nCurrentRow;
