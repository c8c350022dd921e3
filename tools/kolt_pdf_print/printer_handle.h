// A spooler printer handle that closes itself.
#pragma once
#include <windows.h>
#include <winspool.h>

#include <string>

// Copying is deleted, which also removes the implicit moves, so each open printer handle has
// exactly one owner.
class PrinterHandle {
public:
    explicit PrinterHandle(const std::string& printer, PRINTER_DEFAULTSA* defaults = nullptr)
    {
        if (!::OpenPrinterA(const_cast<char*>(printer.c_str()), &handle_, defaults)) {
            // This is reset on failure, so the destructor closes only a handle that actually
            // opened, and Get() returns null to show the failure.
            handle_ = nullptr;
        }
    }
    ~PrinterHandle()
    {
        if (handle_ != nullptr) ::ClosePrinter(handle_);
    }
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;

    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};
