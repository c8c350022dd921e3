#pragma once

// Writes one line to the day's log while logging is on. Returns 1 when handled, 0 when a log
// folder cannot be made, -1 when the user name for the per-user file cannot be read.
int WriteLog(const char* folderPath, const char* fileName, const char* printer,
             const char* message, int size, int code);
