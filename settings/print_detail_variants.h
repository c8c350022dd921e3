// The print-option dialogs as the settings program shows them, for folder 0.
#pragma once
#include "shared_dialogs/print_details.h"

extern const PrintDetailVariants kSettingsPrintDetails;
