// The real platform without its boxes: a box asked of it fails the running test, names the
// box, and is answered IDCANCEL without showing anything.
#pragma once
#include "common/seams.h"

class NoBoxPlatform : public seams::Platform {
public:
    int PlatformBox(HWND owner, const char* text, const char* caption, UINT type,
                    WORD language) override;
    int AppBox(HWND owner, const char* text, const char* caption, UINT type) override;
};
