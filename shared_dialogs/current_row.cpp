/*
 * The one definition of the shared row number, starting at 0.
 */
#include "shared_dialogs/current_row.h"

int g_nCurrentRow = 0;
