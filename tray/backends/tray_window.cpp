/*
 * Keeps the tray window handle in an atomic shared across threads.
 */
#include "tray/backends/tray_window.h"

#include <atomic>

namespace {
std::atomic<HWND> g_trayWindow{nullptr};
}

HWND GetTrayWindow() { return g_trayWindow.load(); }
void SetTrayWindow(HWND window) { g_trayWindow.store(window); }
