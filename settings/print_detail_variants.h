// The print-option dialogs as the settings program shows them, for folder 0.
#pragma once
#include "shared_dialogs/option_dialog_variants.h"

const BuiltInToolDetailVariant& SettingsBuiltInToolDetail();
const SumatraDetailVariant& SettingsSumatraDetail();
