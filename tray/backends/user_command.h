#pragma once

// Reads the user command for the file's extension from Command.ini into `commandTemplate`
// (260 bytes); returns its length, 0 for none.
int GetUserCommand(const char* path, char* commandTemplate);

// Runs the user command; `printer` (260 bytes) is replaced by Command.ini's printer when that
// is set. Returns 0 printed, -1 not printed, 1004 refused: the command runs through cmd and the
// file's path holds "%" (logged).
int PrintWithCommand(char* printer, const char* commandTemplate, const char* path);
