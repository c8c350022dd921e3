/*
 * The command line is split into words the way the tool reads it, with Shift JIS characters kept
 * whole. Those words are then parsed into ToolOptions. Device-mode paths may span several words,
 * and a fixed set of page options has its values skipped.
 */
#include "tools/kolt_pdf_print/tool_options.h"

#include <cstring>

#include "common/sjis_text.h"

std::vector<std::string> SplitCommandLine(const char* commandLine)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char* p = commandLine; *p != '\0'; ++p) {
        // A lead byte and the byte after it go into the word together, unexamined. A lead byte
        // that is last on the line is taken as an ordinary character.
        if (IsSjisLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0') {
            word.append(p, 2);
            inWord = true;
            ++p;
        } else if (*p == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((*p == ' ' || *p == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += *p;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

namespace {

// These options are accepted, but their value word is skipped unused.
const char* const kIgnoredWithValue[] = {"-paper", "-firstpage", "-lastpage", "-scalex",
                                         "-scaley", "-pdforient"};

bool IsOption(const std::string& word) { return !word.empty() && word[0] == '-'; }

bool EndsWithDat(const std::string& text)
{
    // The comparison ignores case, so ".DAT" matches as well.
    return text.size() >= 4 && _stricmp(text.c_str() + text.size() - 4, ".dat") == 0;
}

// A device-mode path arrives without quotation marks, so a blank inside it splits it: the
// words up to the first one ending in ".dat" (before the next option) make the path; without
// such a word the path is the one word given.
bool TakeDevModePath(const std::vector<std::string>& words, size_t* index, std::string* path)
{
    // For example, after -loaddevmode the words "C:\My", "Files\x.dat", "-printer" give "C:\My
    // Files\x.dat", and the index stops on "Files\x.dat". If no word ends in ".dat" before the
    // next option, only "C:\My" is taken.
    size_t first = *index + 1;
    if (first >= words.size()) return false;
    size_t last = first;
    for (size_t j = first; j < words.size() && !IsOption(words[j]); ++j) {
        if (EndsWithDat(words[j])) {
            last = j;
            break;
        }
    }
    *path = words[first];
    for (size_t j = first + 1; j <= last; ++j) *path += ' ' + words[j];
    *index = last;
    return true;
}

}  // namespace

bool ParseToolOptions(const std::vector<std::string>& words, ToolOptions* options)
{
    // Word 0 is the program itself.
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!IsOption(word)) {
            // A later file word replaces an earlier one, so the last wins.
            options->file = word;
        } else if (word == "-printer") {
            // An option that needs a value fails the whole parse when it comes last.
            if (++i >= words.size()) return false;
            options->printer = words[i];
        } else if (word == "-loaddevmode") {
            if (!TakeDevModePath(words, &i, &options->loadDevMode)) return false;
        } else if (word == "-savedevmode") {
            if (!TakeDevModePath(words, &i, &options->saveDevMode)) return false;
        } else if (word == "-restoreprinter") {
            options->restorePrinter = true;
        } else {
            // Unknown options are ignored. Only those listed above also consume the word that
            // follows.
            for (const char* ignored : kIgnoredWithValue) {
                if (word == ignored) {
                    if (++i >= words.size()) return false;
                    break;
                }
            }
        }
    }
    return true;
}
