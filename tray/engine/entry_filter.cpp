#include "tray/engine/entry_filter.h"

#include <cstring>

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
    return pdfOnly != 0 && extension != ".pdf" && extension != ".PDF";
}

bool BeginsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool IsExcludedName(const char* name)
{
    return BeginsWith(name, ".") || BeginsWith(name, "temp") || BeginsWith(name, "~$");
}

std::string SeparatedMarkWarning(const std::string& baseName, const std::string& name)
{
    if (FindText(baseName.c_str(), "゛"))
        return "ファイル名: " + name +
               " に分離濁点 \"゛\" がある場合は印刷できません。\n\n"
               "ファイル名の濁音を漢字1文字で表現してください。";
    if (FindText(baseName.c_str(), "゜"))
        return "ファイル名: " + name +
               " に分離半濁点 \"゜\" がある場合は印刷できません。\n\n"
               "ファイル名の半濁音を漢字1文字で表現してください。";
    return std::string();
}
