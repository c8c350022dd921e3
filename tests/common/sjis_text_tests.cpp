/*
 * Tests the Shift-JIS string helpers: splitting paths into folder, base name and extension,
 * searching for a character, detecting double-byte text, finding character boundaries and
 * comparing prefixes. Most cases hold characters whose second byte equals the backslash byte, so a
 * byte-by-byte scan would split inside a character. The expected results show that the helpers
 * step by whole characters.
 */
#include <gtest/gtest.h>

#include "common/sjis_text.h"

// "能" is 0x94 0x5C in Shift-JIS: its second byte is the backslash byte.
TEST(SjisText, MarkerEndingInBackslashByteIsOneName)
{
    // sizeof counts the terminator, so sizeof minus 2 indexes the last byte of the literal.
    ASSERT_EQ('\\', "内蔵PDF印刷機能"[sizeof("内蔵PDF印刷機能") - 2]);
    // The trailing 0x5C belongs to a character, so it isn't a separator and the folder part stays
    // empty.
    PathParts parts = SplitPath("内蔵PDF印刷機能");
    EXPECT_EQ("", parts.folder);
    EXPECT_EQ("内蔵PDF印刷機能", parts.baseName);
    EXPECT_EQ("", parts.extension);
}

TEST(SjisText, SplitsPathsAtWholeCharacters)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* base;
        const char* ext;
    } cases[] = {
        {"C:\\Program Files\\SumatraPDF\\SumatraPDF.exe", "C:\\Program Files\\SumatraPDF\\",
         "SumatraPDF", ".exe"},
        {"C:\\表\\ソ.pdf", "C:\\表\\", "ソ", ".pdf"},  // 表 and ソ end in 0x5C
        {"C:\\a.b\\file", "C:\\a.b\\", "file", ""},
        {"C:\\x\\archive.tar.gz", "C:\\x\\", "archive.tar", ".gz"},
        {"C:\\x\\.hidden", "C:\\x\\", "", ".hidden"},
        {"KoltPdfPrint.exe", "", "KoltPdfPrint", ".exe"},
    };
    for (const auto& c : cases) {
        PathParts parts = SplitPath(c.path);
        EXPECT_EQ(c.folder, parts.folder) << c.path;
        EXPECT_EQ(c.base, parts.baseName) << c.path;
        EXPECT_EQ(c.ext, parts.extension) << c.path;
    }
}

TEST(SjisText, SearchesByCharacter)
{
    // 表 and 示 take two bytes each, so the real backslash sits at offset 4; the 0x5C inside 表 at
    // offset 1 is skipped.
    const char* text = "表示\\x";
    EXPECT_EQ(text + 4, FindFirstChar(text, '\\'));
    EXPECT_EQ(text + 4, FindLastChar(text, '\\'));
    // In "能" the only 0x5C byte is a trailing byte, so no match is found.
    EXPECT_EQ(nullptr, FindFirstChar("能", '\\'));
    EXPECT_TRUE(ContainsDoubleByte("PC-能"));
    EXPECT_FALSE(ContainsDoubleByte("PC-01"));
    EXPECT_FALSE(ContainsDoubleByte("ｰ>"));  // half-width kana are single bytes
}

TEST(SjisText, BoundaryNeverSplitsACharacter)
{
    const char* text = "a表b";  // a, 0x95 0x5C, b
    // Offset 2 falls inside 表 (bytes 1–2), so the boundary moves back to 1. Offset 3 already
    // starts 'b'. Offset 10 is past the end and is clamped to the length, 4.
    EXPECT_EQ(1u, CharBoundaryBefore(text, 2));
    EXPECT_EQ(3u, CharBoundaryBefore(text, 3));
    EXPECT_EQ(4u, CharBoundaryBefore(text, 10));
}

TEST(SjisText, BeginsWithComparesBytesFromTheStart)
{
    struct Case {
        const char* text;
        const char* prefix;
        bool begins;
    } cases[] = {
        {"~$memo.docx", "~$", true},
        {"temp1.txt", "temp", true},
        {"Temp1.txt", "temp", false},  // with case
        {"tem", "temp", false},        // shorter than the prefix
        {"cmd.exe/c", "cmd/", false},
        {"表示.pdf", "表", true},
        {"a", "", true},
    };
    // The comparison is byte-exact and case-sensitive. An empty prefix always matches, and
    // "cmd.exe/c" fails at byte 3 against "cmd/".
    for (const auto& c : cases) EXPECT_EQ(c.begins, BeginsWith(c.text, c.prefix)) << c.text;
}
