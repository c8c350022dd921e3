// A box recorded by the fake platform, compared with what a test expects.
#pragma once
#include <windows.h>

#include <string>

#include "tests/support/fake_platform.h"

// Text, caption, type and language of `box`; `where` names the case in a failure.
void ExpectBox(const RecordedBox& box, const std::string& text, const std::string& caption,
               UINT type, WORD language, const std::string& where = "");
