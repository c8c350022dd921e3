/*
 * SendResultMail and WriteMailScript return 0; UnscramblePassword leaves its buffer unchanged.
 */
#include "tray/result_mail.h"

int SendResultMail(int, const char*, const char*, const char*, const char*, const char*) { return 0; }
int WriteMailScript() { return 0; }
void UnscramblePassword(char*, int) {}
