// A window placement as one line of text, `PlacementText`: ten integers joined by ":" in the
// order flags, show command, minimised position x and y, maximised position x and y, normal
// rectangle left, top, right and bottom.
#pragma once
#include <windows.h>

#include <string>

std::string FormatPlacementText(const WINDOWPLACEMENT& placement);

// Reads the ten integers, each in decimal, "0x" hexadecimal or "0" octal notation (what a
// "%i" conversion takes). False, and `placement` untouched, unless all ten are read.
bool ParsePlacementText(const char* text, WINDOWPLACEMENT& placement);
