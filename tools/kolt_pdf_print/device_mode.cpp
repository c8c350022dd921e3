/*
 * Device modes are kept as raw byte vectors of their full size, meaning the public DEVMODEA plus
 * the driver's extra bytes. They move between a file, the printer's properties dialog and the
 * user's per-printer default (GetPrinter/SetPrinter level 9). Loading rejects any file whose size
 * does not match the header it contains.
 */
#include "tools/kolt_pdf_print/device_mode.h"

#include <winspool.h>

#include <cstddef>

#include "common/scoped_handles.h"

namespace {

bool IsWholeDevMode(const BYTE* bytes, size_t size)
{
    // dmSize sits before dmFields, so the bytes must reach dmFields before the header can be read.
    if (size < offsetof(DEVMODEA, dmFields)) return false;
    const auto* devMode = reinterpret_cast<const DEVMODEA*>(bytes);
    // The file must hold exactly the public part plus the driver part. For example, dmSize 156
    // with dmDriverExtra 100 needs a 256-byte file.
    return devMode->dmSize >= offsetof(DEVMODEA, dmFields) &&
           size_t{devMode->dmSize} + devMode->dmDriverExtra == size;
}

}  // namespace

bool LoadDevModeFile(const std::string& path, DevModeBytes* devMode)
{
    ScopedHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return false;
    DWORD size = ::GetFileSize(file.Get(), nullptr);
    // Files over 64 KiB are refused before any allocation.
    if (size == INVALID_FILE_SIZE || size > 0x10000) return false;
    DevModeBytes bytes(size);
    DWORD read = 0;
    // An empty file fails here, before ReadFile is asked for zero bytes.
    if (size == 0 || !::ReadFile(file.Get(), bytes.data(), size, &read, nullptr) || read != size)
        return false;
    if (!IsWholeDevMode(bytes.data(), bytes.size())) return false;
    *devMode = std::move(bytes);
    return true;
}

bool SaveDevModeFile(const std::string& path, const DevModeBytes& devMode)
{
    ScopedHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return false;
    DWORD written = 0;
    return ::WriteFile(file.Get(), devMode.data(), static_cast<DWORD>(devMode.size()), &written,
                       nullptr) &&
           written == devMode.size();
}

bool PromptPrinterProperties(const std::string& printer, const DevModeBytes& start,
                             DevModeBytes* chosen)
{
    ScopedPrinter handle;
    if (!handle.Open(printer.c_str())) return false;
    // DocumentPropertiesA takes a non-const name but only reads it.
    auto* name = const_cast<char*>(printer.c_str());
    // With no buffers and mode 0, the call returns the size that the output buffer needs.
    LONG size = ::DocumentPropertiesA(nullptr, handle.Get(), name, nullptr, nullptr, 0);
    if (size <= 0) return false;
    DevModeBytes output(static_cast<size_t>(size));
    DevModeBytes input = start;
    // DM_IN_BUFFER is set only when a start was given. AsDevMode of an empty vector is null, so
    // the dialog then opens on the printer's own settings.
    DWORD mode = DM_OUT_BUFFER | DM_IN_PROMPT | (input.empty() ? 0 : DM_IN_BUFFER);
    LONG answer = ::DocumentPropertiesA(nullptr, handle.Get(), name, AsDevMode(output),
                                        AsDevMode(input), mode);
    if (answer != IDOK) return false;
    const DEVMODEA* result = AsDevMode(output);
    // The buffer is trimmed to the size that the result's header reports.
    output.resize(size_t{result->dmSize} + result->dmDriverExtra);
    *chosen = std::move(output);
    return true;
}

bool UserDefaultDevMode(const std::string& printer, DevModeBytes* devMode)
{
    ScopedPrinter handle;
    if (!handle.Open(printer.c_str())) return false;
    DWORD needed = 0;
    ::GetPrinterA(handle.Get(), 9, nullptr, 0, &needed);
    if (needed == 0) return false;
    std::vector<BYTE> buffer(needed);
    if (!::GetPrinterA(handle.Get(), 9, buffer.data(), needed, &needed)) return false;
    // Level 9 is the current user's default device mode. It is null when the user has none.
    const DEVMODEA* found = reinterpret_cast<PRINTER_INFO_9A*>(buffer.data())->pDevMode;
    if (found == nullptr) return false;
    const auto* bytes = reinterpret_cast<const BYTE*>(found);
    // The copy covers the public part and the driver part together.
    devMode->assign(bytes, bytes + found->dmSize + found->dmDriverExtra);
    return true;
}

bool SetUserDefaultDevMode(const std::string& printer, DevModeBytes& devMode)
{
    PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ACCESS_USE};
    ScopedPrinter handle;
    if (!handle.Open(printer.c_str(), &access)) return false;
    // The info points straight into `devMode`'s buffer, which is why the parameter is a non-const
    // reference.
    PRINTER_INFO_9A info{AsDevMode(devMode)};
    return ::SetPrinterA(handle.Get(), 9, reinterpret_cast<BYTE*>(&info), 0) != 0;
}
