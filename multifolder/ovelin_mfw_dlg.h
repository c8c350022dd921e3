// The window of OvelinMFW.exe ("複数の監視フォルダーの設定"): eleven rows, one per watched folder 1
// to 11, each with its folder, its printer and its print options; the save with the restart of
// the tray monitor; files dropped onto a row are copied into that row's folder. The values are
// kept apart from the controls and exchanged only when a handler asks (DoDataExchange). The
// frame (icon, about item, settings file, unsaved marker, placement, close) is the one both
// settings programs share; here every close asks while a change is unsaved.
#pragma once
#include <windows.h>

#include <string>

#include "common/settings_schema.h"
#include "multifolder/folder_rows.h"
#include "shared_dialogs/printer_list.h"
#include "shared_dialogs/settings_window.h"

class COvelinMFWDlg : public CSettingsWindow {
public:
    // `enumeratePrinters` lists the spooler's printers (a test may put a failing one).
    explicit COvelinMFWDlg(PrinterEnumerator enumeratePrinters = ::EnumPrintersA);

    // Values, in their order; the icon, the settings file and the save button are the frame's.
    // The file name (no folder, no extension) of the stored PDF program as read at opening;
    // the detail buttons choose their dialog by it.
    char m_szPdfProgramBaseName[64] = "";
    std::string m_strPrinter[kRowCount];  // row 1 first
    std::string m_strFolder[kRowCount];
    int m_nDropped[kRowCount] = {};  // files of the last drop onto each row

    // The save of button 1033 (also run first by Enter, the hidden 1006).
    void OnBnClickedApplySave();
    // 1 when `path` may be a row's folder; 0 after the box that says which folder has it.
    int CheckDuplicateFolder(const char* path);

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // The rows' buttons and printer lists, found by their ids in the table of rows.
    bool OnButtonClicked(int id) override;
    bool OnSelectionChanged(int id) override;

    // Ends of the dialog beside the frame's close, and the second program.
    void OnBnClickedOkButton();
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
    // Loading, in its order.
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

    std::string& Folder(int row) { return m_strFolder[row - 1]; }
    std::string& Printer(int row) { return m_strPrinter[row - 1]; }
    CComboBox PrinterList(int row) const { return ItemAs<CComboBox>(RowControls(row).printer); }

    PrinterEnumerator enumeratePrinters_;
};
