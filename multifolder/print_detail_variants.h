// The print-option dialogs as the multi-folder program shows them, for the folder of the row
// whose detail button opened them.
#pragma once
#include "shared_dialogs/print_details.h"

extern const PrintDetailVariants kMultiFolderPrintDetails;
