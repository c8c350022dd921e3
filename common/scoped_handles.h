// Owners of the Windows resources that must be given back, one class each, so an early
// return never leaks one. Every owner is uncopyable; `Get` gives the resource, `IsValid`
// says whether there is one.
#pragma once
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <winspool.h>

#include <utility>

// A kernel handle (file, directory, mutex, event, process, thread) closed with CloseHandle.
class ScopedHandle {
public:
    ScopedHandle() = default;
    explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
    ~ScopedHandle() { Reset(); }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.Release()) {}
    ScopedHandle& operator=(ScopedHandle&& other) noexcept
    {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    HANDLE Get() const { return handle_; }
    // CreateFile's failure is INVALID_HANDLE_VALUE, the others' null: both count as none.
    bool IsValid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Release() { return std::exchange(handle_, nullptr); }
    void Reset(HANDLE handle = nullptr)
    {
        if (IsValid()) ::CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_ = nullptr;
};

// A listing started with FindFirstFileA, ended with FindClose.
class ScopedFind {
public:
    explicit ScopedFind(HANDLE handle) : handle_(handle) {}
    ~ScopedFind()
    {
        if (IsValid()) ::FindClose(handle_);
    }
    ScopedFind(const ScopedFind&) = delete;
    ScopedFind& operator=(const ScopedFind&) = delete;

    HANDLE Get() const { return handle_; }
    bool IsValid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

private:
    HANDLE handle_;
};

// A spooler printer handle, opened with OpenPrinterA and closed with ClosePrinter. `Close`
// closes it early and tells whether the spooler agreed.
class ScopedPrinter {
public:
    ScopedPrinter() = default;
    ~ScopedPrinter() { Close(); }
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

    bool Open(const char* printer, PRINTER_DEFAULTSA* defaults = nullptr)
    {
        Close();
        if (::OpenPrinterA(const_cast<char*>(printer), &handle_, defaults)) return true;
        handle_ = nullptr;
        return false;
    }
    bool Close()
    {
        if (handle_ == nullptr) return true;
        return ::ClosePrinter(std::exchange(handle_, nullptr)) != FALSE;
    }

    HANDLE Get() const { return handle_; }
    bool IsValid() const { return handle_ != nullptr; }

private:
    HANDLE handle_ = nullptr;
};

// A GDI object (font, pen, brush, bitmap) deleted with DeleteObject.
class ScopedGdiObject {
public:
    explicit ScopedGdiObject(HGDIOBJ object) : object_(object) {}
    ~ScopedGdiObject()
    {
        if (object_ != nullptr) ::DeleteObject(object_);
    }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

    HGDIOBJ Get() const { return object_; }
    bool IsValid() const { return object_ != nullptr; }

private:
    HGDIOBJ object_;
};

// An object selected into a device context; the one it replaced goes back in at the end.
class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
    ~ScopedSelectObject()
    {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) ::SelectObject(dc_, previous_);
    }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// COM on this thread (apartment-threaded unless told), given back when it was taken.
class ScopedCoInit {
public:
    explicit ScopedCoInit(DWORD model = COINIT_APARTMENTTHREADED)
        : result_(::CoInitializeEx(nullptr, model))
    {
    }
    ~ScopedCoInit()
    {
        if (SUCCEEDED(result_)) ::CoUninitialize();
    }
    ScopedCoInit(const ScopedCoInit&) = delete;
    ScopedCoInit& operator=(const ScopedCoInit&) = delete;

    bool IsValid() const { return SUCCEEDED(result_); }

private:
    HRESULT result_;
};

// Memory that COM or the shell handed out, freed with CoTaskMemFree.
template <typename T>
class ScopedCoMem {
public:
    explicit ScopedCoMem(T* memory = nullptr) : memory_(memory) {}
    ~ScopedCoMem() { ::CoTaskMemFree(memory_); }
    ScopedCoMem(const ScopedCoMem&) = delete;
    ScopedCoMem& operator=(const ScopedCoMem&) = delete;

    T* Get() const { return memory_; }
    bool IsValid() const { return memory_ != nullptr; }

private:
    T* memory_;
};

// An item list from the shell, freed through the shell's allocator (SHGetMalloc).
class ScopedIdList {
public:
    explicit ScopedIdList(LPITEMIDLIST list = nullptr) : list_(list) {}
    ~ScopedIdList()
    {
        if (list_ == nullptr) return;
        IMalloc* allocator = nullptr;
        if (FAILED(::SHGetMalloc(&allocator))) return;
        allocator->Free(list_);
        allocator->Release();
    }
    ScopedIdList(const ScopedIdList&) = delete;
    ScopedIdList& operator=(const ScopedIdList&) = delete;

    LPITEMIDLIST Get() const { return list_; }
    // For the shell call that fills it.
    LPITEMIDLIST* Receive() { return &list_; }
    bool IsValid() const { return list_ != nullptr; }

private:
    LPITEMIDLIST list_;
};

// Files dropped on a window (WM_DROPFILES), handed back with DragFinish.
class ScopedDrop {
public:
    explicit ScopedDrop(HDROP drop) : drop_(drop) {}
    ~ScopedDrop()
    {
        if (drop_ != nullptr) ::DragFinish(drop_);
    }
    ScopedDrop(const ScopedDrop&) = delete;
    ScopedDrop& operator=(const ScopedDrop&) = delete;

    HDROP Get() const { return drop_; }

private:
    HDROP drop_;
};
