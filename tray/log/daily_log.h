// The daily log: one file per day under the common application-data folder, one line per
// event, written while [印刷済みファイル] "Log" is on.
#pragma once

// Writes one line to the day's log while logging is on. Returns 1 when handled, 0 when a log
// folder cannot be made, -1 when the user name for the per-user file cannot be read.
int WriteLog(const char* folderPath, const char* fileName, const char* printer,
             const char* message, long long size, int code);

// A debug line: written only when `debugOn`; a line that cannot be written (WriteLog 0)
// shows "Debug メッセージをログできません。".
void WriteDebugLine(int debugOn, const char* folderPath, const char* fileName,
                    const char* printer, const char* message, long long size, int code);

// [印刷済みファイル] "Debug" as it stands now.
int ReadDebugFlag();
