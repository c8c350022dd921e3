/*
 * Both box overrides of the platform go through RefuseBox. ADD_FAILURE records a failure but lets
 * the test run on. The caption and text go through SjisToUtf8 before they are reported, and the
 * caller gets IDCANCEL as the answer.
 */
#include "tests/support/no_box_platform.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_platform.h"

namespace {

int RefuseBox(const char* kind, const char* text, const char* caption)
{
    // A null caption or text is reported as empty.
    ADD_FAILURE() << kind << " reached the real platform: \"" << SjisToUtf8(caption ? caption : "")
                  << "\": \"" << SjisToUtf8(text ? text : "") << "\"";
    return IDCANCEL;
}

}  // namespace

int NoBoxPlatform::PlatformBox(HWND, const char* text, const char* caption, UINT, WORD)
{
    return RefuseBox("A message box", text, caption);
}

int NoBoxPlatform::AppBox(HWND, const char* text, const char* caption, UINT)
{
    return RefuseBox("An application box", text, caption);
}
