// The main of every test program. Under the tests lies a platform that refuses real boxes: a
// unit or dialog test that reaches the real platform for a box (a fake it forgot, or one that
// went too early) fails at once with the box's texts instead of waiting for a click that never
// comes. Everything else goes to the real platform.
#include <gtest/gtest.h>

#include "common/seams.h"
#include "tests/support/no_box_platform.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    NoBoxPlatform noBoxes;
    seams::Install(&noBoxes);
    const int result = RUN_ALL_TESTS();
    seams::Install(nullptr);
    return result;
}
