/*
 * Reads the whole file into memory, opens the printer with the datatype "RAW" and the optional
 * device mode, then writes the bytes as a single one-page document. The spooler gets the bytes
 * unchanged, and the queue behind it does the rendering.
 */
#include "tools/kolt_pdf_print/raw_print.h"

#include <winspool.h>

#include <algorithm>

#include "common/scoped_handles.h"
#include "common/sjis_text.h"

namespace {

bool ReadWholeFile(const std::string& path, std::string* content)
{
    ScopedHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return false;
    LARGE_INTEGER size{};
    // An empty file is refused, and so is one too large for a single ReadFile of a DWORD count.
    if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
        size.QuadPart > 0x7FFFFFFF)
        return false;
    content->resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    return ::ReadFile(file.Get(), &(*content)[0], static_cast<DWORD>(content->size()), &read,
                      nullptr) &&
           read == content->size();
}

// Sends the bytes as one document of one page; the document is closed in every case.
bool SendDocument(HANDLE printer, const std::string& name, const std::string& content)
{
    // Datatype "RAW" has the spooler pass the bytes through without converting them.
    DOC_INFO_1A document{const_cast<char*>(name.c_str()), nullptr, const_cast<char*>("RAW")};
    if (::StartDocPrinterA(printer, 1, reinterpret_cast<BYTE*>(&document)) == 0) return false;
    bool sent = ::StartPagePrinter(printer) != 0;
    size_t offset = 0;
    while (sent && offset < content.size()) {
        // The bytes are written in pieces of at most 1 MiB. A 2.5 MiB file takes three writes: 1,
        // 1 and 0.5 MiB.
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size() - offset, 1 << 20));
        DWORD written = 0;
        sent = ::WritePrinter(printer, const_cast<char*>(content.data() + offset), chunk,
                              &written) &&
               written > 0;
        // The offset moves by what the spooler actually took, so any part it did not take is sent
        // again on the next pass.
        offset += written;
    }
    if (sent) sent = ::EndPagePrinter(printer) != 0;
    // EndDocPrinter runs even after a failed page, so no started job is left open.
    return ::EndDocPrinter(printer) != 0 && sent;
}

}  // namespace

bool PrintFileRaw(const std::string& printer, const std::string& file, DevModeBytes& devMode)
{
    std::string content;
    if (!ReadWholeFile(file, &content)) return false;
    PRINTER_DEFAULTSA defaults{const_cast<char*>("RAW"), AsDevMode(devMode), PRINTER_ACCESS_USE};
    ScopedPrinter handle;
    if (!handle.Open(printer.c_str(), &defaults)) return false;
    // The document name shown in the queue is whatever FileNamePart yields for the path.
    return SendDocument(handle.Get(), FileNamePart(file.c_str()), content);
}
