// The printers a settings dialog offers: the local printers and the user's connections.
#pragma once
#include <windows.h>
#include <winspool.h>

#include <string>
#include <vector>

// The platform's EnumPrintersA, or a stand-in for a test.
using PrinterEnumerator = BOOL(WINAPI*)(DWORD flags, LPSTR name, DWORD level, LPBYTE buffer,
                                        DWORD size, LPDWORD needed, LPDWORD returned);

// The names of the printers in the spooler's order. When the spooler cannot list them, shows
// "Cannot find printer." over `owner` with `caption` and returns an empty list.
std::vector<std::string> ListPrinters(HWND owner, const char* caption,
                                      PrinterEnumerator enumerate = ::EnumPrintersA);
