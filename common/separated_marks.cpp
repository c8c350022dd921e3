/*
 * Builds the warning for a base name containing a separated voiced or semi-voiced mark.
 */
#include "common/separated_marks.h"

#include "common/sjis_text.h"

std::string SeparatedMarkWarning(const std::string& baseName, const std::string& name)
{
    // The voiced mark is tested first, so a name holding both marks gets only its warning.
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
