/*
 * Checks CopyText, AppendText and FormatText: each writes into a fixed buffer, returns true only
 * when the whole text fit, and on a cut keeps the part that fits with a terminating zero, never
 * half a double-byte character.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/bounded_text.h"

TEST(BoundedText, CopiesWholeOrCutsAtTheEnd)
{
    char buffer[6];
    EXPECT_TRUE(CopyText(buffer, "abcde"));
    EXPECT_STREQ("abcde", buffer);
    EXPECT_FALSE(CopyText(buffer, "abcdefgh"));
    EXPECT_STREQ("abcde", buffer);
}

TEST(BoundedText, CutNeverLeavesHalfACharacter)
{
    char buffer[5];
    // The 5-byte buffer holds 4 characters; "abc" takes 3 and 表 needs 2, so the cut stops before
    // it.
    EXPECT_FALSE(CopyText(buffer, "abc表"));  // 表 would need bytes 3 and 4
    EXPECT_STREQ("abc", buffer);
}

TEST(BoundedText, AppendsAndFormatsWithinTheBuffer)
{
    char buffer[8] = "ab";
    EXPECT_TRUE(AppendText(buffer, "cd"));
    EXPECT_STREQ("abcd", buffer);
    // The 8-byte buffer takes 3 more bytes after "abcd", ending at "abcdefg".
    EXPECT_FALSE(AppendText(buffer, "efghij"));
    EXPECT_STREQ("abcdefg", buffer);

    char small[6];
    EXPECT_TRUE(FormatText(small, sizeof small, "%d-%d", 1, 2));
    EXPECT_STREQ("1-2", small);
    EXPECT_FALSE(FormatText(small, sizeof small, "%s", "0123456789"));
    EXPECT_STREQ("01234", small);
}
