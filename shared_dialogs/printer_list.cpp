/*
 * Lists the names of the printers the spooler reports, local ones and connections, at level 4
 * through the given enumerator. The first call uses a buffer with room for one record and learns
 * the size needed. A second call with that size fills the records. If listing fails, an error box
 * is shown over the owner and the list is empty.
 */
#include "shared_dialogs/printer_list.h"

#include <winspool.h>

#include "common/seams.h"

namespace {

constexpr char kNoPrinterText[] = "Cannot find printer.";
// Room for one level-4 record: enough to learn the size needed.
constexpr DWORD kFirstBufferSize = sizeof(PRINTER_INFO_4A);

}  // namespace

std::vector<std::string> ListPrinters(HWND owner, const char* caption,
                                      PrinterEnumerator enumerate)
{
    constexpr DWORD kFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    std::vector<BYTE> buffer(kFirstBufferSize);
    DWORD needed = 0;
    DWORD returned = 0;
    BOOL listed = enumerate(kFlags, nullptr, 4, buffer.data(), static_cast<DWORD>(buffer.size()),
                            &needed, &returned);
    // A failure that reports a needed size but no records is taken as a buffer that was too small,
    // so the retry uses exactly that size.
    if (!listed && needed > 0 && returned == 0) {
        buffer.assign(needed, 0);
        listed = enumerate(kFlags, nullptr, 4, buffer.data(), needed, &needed, &returned);
    }
    std::vector<std::string> names;
    if (!listed) {
        ShowBox(kNoPrinterText, caption, MB_ICONERROR | MB_TOPMOST | MB_TASKMODAL,
                kLanguageEnglish, owner);
        return names;
    }
    const auto* records = reinterpret_cast<const PRINTER_INFO_4A*>(buffer.data());
    // Each name points into `buffer`, so it is copied into a std::string before the buffer is
    // freed on return.
    for (DWORD i = 0; i < returned; ++i) names.emplace_back(records[i].pPrinterName);
    return names;
}
