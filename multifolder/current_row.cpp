/*
 * Defines the shared current row number, which starts at 0.
 */
#include "multifolder/current_row.h"

int g_nCurrentRow = 0;
