/*
 * Parses the page text with sscanf "%d-%d", falling back to all pages for empty text, the
 * all-pages word, or text with no leading number.
 */
#include "common/page_range.h"

#include <cstdio>
#include <cstring>

#include "common/settings_schema.h"

PageRange ParsePageRange(const char* text)
{
    PageRange range;
    if (text[0] == '\0' || std::strcmp(text, schema::printer::kAllPages) == 0) return range;
    int first = 0;
    int last = 0;
    int read = std::sscanf(text, "%d-%d", &first, &last);
    if (read < 1) return range;
    range.allPages = false;
    range.firstPage = first;
    // For example, "3-" reads one number and gives page 3 alone.
    range.lastPage = (read == 2 && last != 0) ? last : first;
    return range;
}
