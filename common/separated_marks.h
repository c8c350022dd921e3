// File names with a separated voiced (゛) or semi-voiced (゜) mark in their base name are never
// printed: the tray monitor warns about such a file in a watched folder, and the settings
// program refuses to drop one.
#pragma once
#include <string>

// The warning for `name` (file name with extension) when its base name holds either mark,
// searched by whole characters; an empty text when it holds neither.
std::string SeparatedMarkWarning(const std::string& baseName, const std::string& name);
