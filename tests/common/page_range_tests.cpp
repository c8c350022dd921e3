/*
 * Checks ParsePageRange: text that does not start with a number, after leading blanks, means all
 * pages; a single number or a missing or zero end gives a one-page range; text after the first
 * comma is ignored.
 */
#include <gtest/gtest.h>

#include "common/page_range.h"

struct PageRangeCase {
    const char* text;
    bool allPages;
    int first;
    int last;
};

TEST(PageRange, ReadsTheStoredForms)
{
    const PageRangeCase cases[] = {
        {"", true, 0, 0},       {"すべて", true, 0, 0},  {"abc", true, 0, 0},
        {"5", false, 5, 5},     {"2-0", false, 2, 2},    {"3-7", false, 3, 7},
        {"1,3-5", false, 1, 1}, {"  4-6", false, 4, 6},  {"8-", false, 8, 8},
        {"すべて ", true, 0, 0},
    };
    for (const auto& c : cases) {
        PageRange range = ParsePageRange(c.text);
        EXPECT_EQ(c.allPages, range.allPages) << c.text;
        if (!c.allPages) {
            EXPECT_EQ(c.first, range.firstPage) << c.text;
            EXPECT_EQ(c.last, range.lastPage) << c.text;
        }
    }
}
