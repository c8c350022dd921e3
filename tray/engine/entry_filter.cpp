/*
 * Decides from a file's extension or name whether it is left out; every test is an exact,
 * case-sensitive string comparison.
 */
#include "tray/engine/entry_filter.h"

#include "common/sjis_text.h"

bool IsExcludedExtension(const std::string& extension)
{
    static const char* const kExcluded[] = {".~tm",     ".db",        ".~tmp", ".tmp",
                                            ".partial", ".pdf~lock", ".ini",  ".crdownload"};
    for (const char* excluded : kExcluded)
        if (extension == excluded) return true;
    return false;
}

bool IsExcludedByPdfOnly(int pdfOnly, const std::string& extension)
{
    // Only these two spellings pass, so ".Pdf" is excluded.
    return pdfOnly != 0 && extension != ".pdf" && extension != ".PDF";
}

bool IsExcludedName(const char* name)
{
    return BeginsWith(name, ".") || BeginsWith(name, "temp") || BeginsWith(name, "~$");
}

