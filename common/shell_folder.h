#pragma once
#include <cstddef>

// Writes the path of shell folder `csidl` into `buffer` (260 bytes). When the path cannot be
// read it shows "マイドキュメントフォルダーを取得できません。" captioned `caption` and leaves the
// buffer as it was. Always returns 1.
int GetSpecialFolderPath(int csidl, char* buffer, const char* caption);
