// `PageRange`, the "PrintOptPageNumber" text: all pages, or a first and last page.
#pragma once

struct PageRange {
    bool allPages = true;
    int firstPage = 0;
    int lastPage = 0;
};

// Empty, "すべて" or a text that does not begin (after blanks) with a number: all pages.
// "A" and "A-0" are page A alone; "A-B" pages A to B; anything after what was read is ignored.
PageRange ParsePageRange(const char* text);
