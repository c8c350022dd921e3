// Drop-to-print: dropped files are copied into the watched folder as the folder field shows it,
// and the tray monitor prints them like any other new file; its WM_FILE_PRINTED messages are
// counted against the last drop in the status line. The size button switches between the full
// window and the small drop window, whose state lives in [Drop Print] "WinSmall".
#include "settings/moraz_dlg.h"

#include "common/scoped_handles.h"
#include "common/seams.h"
#include "common/separated_marks.h"
#include "common/system_text.h"
#include "common/window_messages.h"
#include "resources/settings/settings_resource.h"
#include "settings/settings_texts.h"
#include "shared_dialogs/dropped_files.h"

namespace {

// Client pixels of the controls that move between the two forms.
struct FormPlace {
    int id;
    RECT small;
    RECT full;  // left, top, width, height as for MoveWindow
};
// Only these four move; the folder label and tabs are hidden or shown instead.
const FormPlace kFormPlaces[] = {
    {IDC_SHRINK_WINDOW, {290, 10, 40, 20}, {460, 10, 40, 20}},
    {IDC_FOLDER_EDIT, {10, 10, 270, 20}, {100, 65, 340, 20}},
    {IDC_PRINTER_COMBO, {10, 40, 250, 150}, {100, 105, 371, 150}},
    {IDC_STATUS_EDIT, {268, 42, 70, 20}, {35, 222, 105, 20}},
};
constexpr char kEnlargeText[] = "拡大";
constexpr char kShrinkText[] = "縮小";

// The small window's size from the full one's.
constexpr double kSmallWidthDivisor = 1.52;
// A stored full size of 760 by 560 gives a small window of 500 by 200 (760 / 1.52 and 560 / 2.8,
// cut toward zero).
constexpr double kSmallHeightDivisor = 2.8;

// Right and bottom carry width and height, so the rectangles are never pairs of corners.
void MoveTo(CControl control, const RECT& place)
{
    control.MoveWindow(place.left, place.top, place.right, place.bottom);
}

// Only exactly one takes the singular: 0 gives "0 Files dropped.", 1 gives "1 File dropped.".
std::string Counted(int count, const char* one, const char* many)
{
    return std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

LRESULT CMorazDlg::OnDropFiles(WPARAM dropHandle, LPARAM)
{
    ScopedDrop drop(reinterpret_cast<HDROP>(dropHandle));
    std::vector<std::string> files = DroppedFilePaths(drop.Get());
    // Reading the fields before the copies is what makes m_strFolder the typed text; without it
    // the folder from the last exchange would be used.
    UpdateData(TRUE);
    m_nDropped = 0;
    m_nPrinted = 0;
    for (const std::string& file : files) CopyDroppedFile(file);
    // Refused or failed files are counted too: a drop of 3 with one refused still shows 3 dropped.
    m_nDropped = static_cast<int>(files.size());
    m_nPrinted = 0;
    m_strStatus = m_bSmall != 0 ? std::to_string(m_nDropped) + " dropped."
                                : Counted(m_nDropped, " File dropped.", " Files dropped.");
    UpdateData(FALSE);
    return 0;
}

// Each refusal or failure shows its box and skips only this file; the loop goes on with the next.
void CMorazDlg::CopyDroppedFile(const std::string& sourcePath)
{
    DropTarget target = MakeDropTarget(m_strFolder, sourcePath);
    constexpr UINT kWarning = MB_OK | MB_ICONWARNING;
    const std::string markWarning = SeparatedMarkWarning(
        target.source.baseName, target.source.baseName + target.source.extension);
    if (!markWarning.empty()) {
        ShowBox(markWarning.c_str(), kTrayCaption, kWarning, kLanguageJapanese);
        return;
    }
    if (!DropTargetFits(target)) {
        ShowBox(DropPathTooLongText(target).c_str(), kTrayCaption, kWarning, kLanguageJapanese);
        return;
    }
    if (!CopyToDropTarget(sourcePath, target)) {
        // The error is that of CopyFileA, or ERROR_PATH_NOT_FOUND when the folder field is empty.
        ShowBox(SystemErrorText(::GetLastError()).c_str(), kTrayCaption, MB_OK);
    }
}

// After a drop of 2, messages give "1/2 file Printed.", then "2/2 files Printed.", then return 0
// with the status unchanged; before any drop, 0 of 0 returns 0 at once.
LRESULT CMorazDlg::OnFilePrinted(WPARAM, LPARAM)
{
    if (m_nPrinted >= m_nDropped) return 0;
    ++m_nPrinted;
    std::string counts = std::to_string(m_nPrinted) + "/" + std::to_string(m_nDropped);
    m_strStatus = m_bSmall != 0 ? counts + " Printed."
                                : counts + (m_nPrinted == 1 ? " file Printed." : " files Printed.");
    UpdateData(FALSE);
    return 1;
}

void CMorazDlg::OnBnClickedShrinkWindow()
{
    // The form is read from WinSmall, not from m_bSmall, and written back flipped below, so both
    // agree after each click.
    m_bSmall = m_szIniPath.ReadInt(schema::drop::kSection, schema::drop::kWinSmall, 0);
    bool wasSmall = m_bSmall != 0;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    int width, height;
    if (!wasSmall) {
        SetSmallLayout();
        width = static_cast<int>(
            m_szIniPath.ReadInt(schema::window::kSection, schema::window::kLargeWidth, 200) /
            kSmallWidthDivisor);
        height = static_cast<int>(
            m_szIniPath.ReadInt(schema::window::kSection, schema::window::kLargeHeight, 100) /
            kSmallHeightDivisor);
    } else {
        SetFullLayout();
        width = m_szIniPath.ReadInt(schema::window::kSection, schema::window::kLargeWidth, 100);
        height = m_szIniPath.ReadInt(schema::window::kSection, schema::window::kLargeHeight, 50);
    }
    ::SetWindowPos(m_hWnd, nullptr, window.left, window.top, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    m_szIniPath.WriteFlag(schema::drop::kSection, schema::drop::kWinSmall, !wasSmall);
    m_bSmall = wasSmall ? 0 : 1;
}

void CMorazDlg::SetSmallLayout()
{
    Item(IDC_FOLDER_LABEL).ShowWindow(SW_HIDE);
    Item(IDC_TABS).ShowWindow(SW_HIDE);
    for (const FormPlace& place : kFormPlaces) MoveTo(Item(place.id), place.small);
    Item(IDC_SHRINK_WINDOW).SetText(kEnlargeText);
    // The small form starts with a blank status line until the next drop or printed message.
    m_strStatus.clear();
    UpdateData(FALSE);
}

// Marks the whole client area for repainting with erasing, so marks of the small layout go; the
// status is left as it is.
void CMorazDlg::SetFullLayout()
{
    for (const FormPlace& place : kFormPlaces) MoveTo(Item(place.id), place.full);
    Item(IDC_SHRINK_WINDOW).SetText(kShrinkText);
    Item(IDC_TABS).ShowWindow(SW_SHOW);
    Item(IDC_FOLDER_LABEL).ShowWindow(SW_SHOW);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
