/*
 * Each of the four fields is checked on its own, so a failure reports every field that differs,
 * tagged with `where`.
 */
#include "tests/support/box_check.h"

#include <gtest/gtest.h>

void ExpectBox(const RecordedBox& box, const std::string& text, const std::string& caption,
               UINT type, WORD language, const std::string& where)
{
    EXPECT_EQ(text, box.text) << where;
    EXPECT_EQ(caption, box.caption) << where;
    EXPECT_EQ(type, box.type) << where;
    EXPECT_EQ(language, box.language) << where;
}
