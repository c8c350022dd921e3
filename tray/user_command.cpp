/*
 * GetUserCommand empties its output buffer and returns 0; PrintWithCommand always returns -1.
 */
#include "tray/user_command.h"

int GetUserCommand(const char*, char* t) { t[0] = 0; return 0; }
int PrintWithCommand(char*, const char*, const char*) { return -1; }
