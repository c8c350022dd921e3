/*
 * LoadFolderSettings ignores its arguments, fills no buffer and always returns 0.
 */
#include "tray/folder_settings.h"

int LoadFolderSettings(int, char*, char*, char*, char*, int*, char*) { return 0; }
