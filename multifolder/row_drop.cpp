// Files dropped onto a row are copied into that row's watched folder, where the tray monitor
// prints them like any other new file. The row is the one whose folder field spans the
// cursor's height. After a drop the tray monitor's WM_FILE_PRINTED puts the held values back
// into the fields.
#include "multifolder/ovelin_mfw_dlg.h"

#include <shellapi.h>

#include "common/scoped_handles.h"
#include "common/seams.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "shared_dialogs/dropped_files.h"

namespace {

constexpr char kCopyFailedText[] = "監視フォルダーへのファイルのコピーに失敗しました。";

void ShowDropRefused(const std::string& text)
{
    ShowBox(text.c_str(), kTrayCaption, MB_OK | MB_ICONWARNING, kLanguageJapanese);
}

}  // namespace

LRESULT COvelinMFWDlg::OnDropFiles(WPARAM wParam, LPARAM)
{
    ScopedDrop drop(reinterpret_cast<HDROP>(wParam));
    const int row = RowUnderCursor();
    if (row == 0) return 0;
    m_nDropped[row - 1] = 0;
    if (!CheckDropRow(row)) return 0;
    const std::vector<std::string> files = DroppedFilePaths(drop.Get());
    UpdateData(TRUE);
    for (const std::string& file : files) CopyDroppedFile(row, file);
    m_nDropped[row - 1] = static_cast<int>(files.size());
    UpdateData(FALSE);
    return Default();
}

// Only the height counts, and a cursor exactly on a field's top or bottom edge is in no row.
int COvelinMFWDlg::RowUnderCursor() const
{
    POINT cursor{};
    ::GetCursorPos(&cursor);
    for (int row = 1; row <= kRowCount; ++row) {
        RECT field{};
        ::GetWindowRect(Item(RowControls(row).path).m_hWnd, &field);
        if (field.top < cursor.y && field.bottom > cursor.y) return row;
    }
    return 0;
}

// The values as held: a folder typed and not yet taken does not count.
bool COvelinMFWDlg::CheckDropRow(int row) const
{
    const std::string number = std::to_string(row);
    if (m_strFolder[row - 1].empty()) {
        ShowDropRefused("監視フォルダー" + number + "が設定されていません。");
        return false;
    }
    if (m_strPrinter[row - 1].empty()) {
        ShowDropRefused("プリンター" + number + "が設定されていません。");
        return false;
    }
    return true;
}

// A failed copy is told and the next file goes on; a target path over the limit is refused
// whole, never cut.
void COvelinMFWDlg::CopyDroppedFile(int row, const std::string& sourcePath)
{
    const DropTarget target = MakeDropTarget(m_strFolder[row - 1], sourcePath);
    if (!DropTargetFits(target)) {
        AfxMessageBox(DropPathTooLongText(target).c_str(), MB_OK);
        return;
    }
    if (!CopyToDropTarget(sourcePath, target)) {
        AfxMessageBox(kCopyFailedText, MB_OK);
    }
}

LRESULT COvelinMFWDlg::OnFilePrinted(WPARAM, LPARAM)
{
    for (int dropped : m_nDropped) {
        if (dropped != 0) {
            UpdateData(FALSE);
            break;
        }
    }
    return 0;
}
