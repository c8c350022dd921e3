/*
 * Converts a WINDOWPLACEMENT to and from its colon-separated text, field for field in the same
 * order, so parsing a formatted text gives back the same placement.
 */
#include "framework/placement_text.h"

#include <cstdio>
#include <cstdlib>

std::string FormatPlacementText(const WINDOWPLACEMENT& placement)
{
    // 160 bytes cover ten ints of at most 11 characters each plus nine colons: 119, and the
    // terminator.
    char text[160];
    std::snprintf(text, sizeof text, "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i",
                  static_cast<int>(placement.flags), static_cast<int>(placement.showCmd),
                  static_cast<int>(placement.ptMinPosition.x),
                  static_cast<int>(placement.ptMinPosition.y),
                  static_cast<int>(placement.ptMaxPosition.x),
                  static_cast<int>(placement.ptMaxPosition.y),
                  static_cast<int>(placement.rcNormalPosition.left),
                  static_cast<int>(placement.rcNormalPosition.top),
                  static_cast<int>(placement.rcNormalPosition.right),
                  static_cast<int>(placement.rcNormalPosition.bottom));
    return text;
}

bool ParsePlacementText(const char* text, WINDOWPLACEMENT& placement)
{
    // strtol with base 0 reads what "%i" reads, and stops at the end of the range instead of
    // overflowing.
    long fields[10];
    const char* at = text;
    for (int i = 0; i < 10; ++i) {
        // Each field after the first needs a colon straight before it: "1:2" reads, "1 :2" fails;
        // characters after the tenth integer are not examined.
        if (i > 0 && *at++ != ':') return false;
        char* end = nullptr;
        fields[i] = std::strtol(at, &end, 0);
        if (end == at) return false;
        at = end;
    }
    WINDOWPLACEMENT parsed{};
    // length is set to the structure's size, as the system's placement functions expect.
    parsed.length = sizeof parsed;
    parsed.flags = static_cast<UINT>(fields[0]);
    parsed.showCmd = static_cast<UINT>(fields[1]);
    parsed.ptMinPosition = {fields[2], fields[3]};
    parsed.ptMaxPosition = {fields[4], fields[5]};
    parsed.rcNormalPosition = {fields[6], fields[7], fields[8], fields[9]};
    placement = parsed;
    return true;
}
