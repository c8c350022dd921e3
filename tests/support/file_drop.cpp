/*
 * Builds in one moveable global block the drop handle that the header describes, so a test can
 * send a window WM_DROPFILES without the shell. The block holds the DROPFILES header, then the
 * ANSI paths back to back.
 */
#include "tests/support/file_drop.h"

#include <shlobj.h>

#include <cstring>

HDROP MakeFileDrop(const std::vector<std::string>& paths)
{
    // The extra byte is the zero that ends the list. GMEM_ZEROINIT supplies it, since the copy
    // loop never writes it. For "a" and "bc" the block is the header plus 2 + 3 + 1 bytes.
    size_t size = sizeof(DROPFILES) + 1;
    for (const std::string& path : paths) size += path.size() + 1;
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = FALSE;
    char* list = reinterpret_cast<char*>(header) + sizeof(DROPFILES);
    for (const std::string& path : paths) {
        std::memcpy(list, path.c_str(), path.size() + 1);
        list += path.size() + 1;
    }
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}
