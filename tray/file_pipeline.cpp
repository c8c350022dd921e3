/*
 * Both functions ignore their arguments and always return 0.
 */
#include "tray/file_pipeline.h"

int ProcessFile(int, char*, const char*, char*, char*, char*) { return 0; }
int GetReadableFileSize(const char*) { return 0; }
