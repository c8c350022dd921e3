// The window of OvelinMFW.exe ("複数の監視フォルダーの設定"): eleven rows, one per watched folder 1
// to 11, each with its folder, its printer and its print options; the save with the restart of
// the tray monitor; files dropped onto a row are copied into that row's folder. The values are
// kept apart from the controls and exchanged only when a handler asks (DoDataExchange).
#pragma once
#include <windows.h>

#include <string>

#include "common/settings_schema.h"
#include "framework/dialog.h"
#include "multifolder/folder_rows.h"
#include "shared_dialogs/printer_list.h"

class COvelinMFWDlg : public CDialog {
public:
    // `enumeratePrinters` lists the spooler's printers (a test may put a failing one).
    explicit COvelinMFWDlg(PrinterEnumerator enumeratePrinters = ::EnumPrintersA);

    // Values, in their order.
    HICON m_hIcon;
    // The file name (no folder, no extension) of the stored PDF program as read at opening;
    // the detail buttons choose their dialog by it.
    char m_szPdfProgramBaseName[64] = "";
    char m_szIniPath[schema::kPathSize] = "";
    std::string m_strPrinter[kRowCount];  // row 1 first
    std::string m_strFolder[kRowCount];
    int m_nDropped[kRowCount] = {};  // files of the last drop onto each row
    CButton m_btnApplySave;
    CButton m_btnMultiFolder;

    // The save of button 1033 (also run first by Enter, the hidden 1006).
    void OnBnClickedApplySave();
    // 1 when `path` may be a row's folder; 0 after the box that says which folder has it.
    int CheckDuplicateFolder(const char* path);
    void SaveWindowPlacement(const WINDOWPLACEMENT* placement);

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Esc, the close box, the system close and a WM_CLOSE from another program.
    void OnCancel() override;

    // Frame and ends of the dialog.
    LRESULT OnSysCommand(WPARAM id, LPARAM lParam);
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnQueryDragIcon(WPARAM, LPARAM);
    void OnBnClickedOkButton();
    void OnBnClickedClose();
    void OnBnClickedMultiFolder();

    // The row operations; `row` is 1 to 11.
    void OnBnClickedBrowseFolder(int row);
    void OnBnClickedClearFolder(int row);
    void OnBnClickedOpenFolder(int row);
    void OnCbnSelchangePrinter(int row);
    void OnBnClickedDetail(int row);

    // Drop onto a row and the tray monitor's printed files.
    LRESULT OnDropFiles(WPARAM drop, LPARAM);
    LRESULT OnFilePrinted(WPARAM, LPARAM);

private:
    using RowHandler = void (COvelinMFWDlg::*)(int);
    // One message-map handler per row and operation, each running the operation for its row.
    template <RowHandler Handler, int Row> void ForRow() { (this->*Handler)(Row); }
    template <RowHandler Handler, class Rows> struct RowBindings;

    // Loading, in its order.
    bool OpenSettingsFile();
    void ReadPdfProgramBaseName();
    void LoadFolders();
    void FillPrinterLists();
    void LoadChosenPrinters();

    // The save's checks and the restart, in their order.
    bool RowsHoldDuplicate() const;
    bool FoldersChanged() const;
    bool RowLacksPrinter() const;
    void WritePrinters() const;
    void WriteFolders() const;
    bool RestartTrayMonitor();

    // The row whose folder field lies under the cursor; 0 when none.
    int RowUnderCursor() const;
    bool CheckDropRow(int row) const;
    void CopyDroppedFile(int row, const std::string& sourcePath);

    void StoreWindowPlacement();
    void MarkUnsaved();
    std::string& Folder(int row) { return m_strFolder[row - 1]; }
    std::string& Printer(int row) { return m_strPrinter[row - 1]; }
    std::string ReadSetting(const char* section, const std::string& key) const;
    void WriteSetting(const char* section, const std::string& key, const std::string& value) const;

    PrinterEnumerator enumeratePrinters_;
};
