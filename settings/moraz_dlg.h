// The settings window of OvelinUI.exe ("オヴェリンの設定"): three tabs for watched folder 0 and
// its printer, the print programs and the other settings; drop-to-print with its counts; and
// the small drop window. The values are kept apart from the controls and exchanged only when
// a handler asks (DoDataExchange).
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "common/settings_schema.h"
#include "framework/dialog.h"

class CMorazDlg : public CDialog {
public:
    CMorazDlg();

    // Values, in the order of the window.
    HICON m_hIcon;
    CToolTipCtrl m_ToolTip;
    char m_szIniPath[schema::kPathSize] = "";
    std::string m_strPrinter;
    int m_bSmall = 0;
    std::string m_strFolder;
    std::string m_strPdfProgram;
    std::string m_strImageProgram;
    std::string m_strPrintedAction;
    std::string m_strStatus;
    int m_nDropped = 0;
    int m_nPrinted = 0;
    int m_bLog = 0;
    int m_bStartup = 0;
    int m_bPdfOnly = 0;
    int m_bSendMail = 0;

    // Controls the handlers address.
    CTabCtrl m_Tab;
    CComboBox m_cbPrinter;
    CComboBox m_cbPrintedAction;
    CButton m_btnApplySave;

    BOOL PreTranslateMessage(MSG* message) override;

    // The save of button 1023 (also Enter and the hidden 1004).
    void OnBnClickedApplySave();
    // 1 when `folder` is none of "path1" to "path5"; 0 after the duplicate box.
    int CheckDuplicateFolder(const char* folder);
    void SaveWindowPlacement(const WINDOWPLACEMENT* placement);
    void SetSmallLayout();

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Frame and ends of the dialog.
    LRESULT OnSysCommand(WPARAM id, LPARAM lParam);
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnQueryDragIcon(WPARAM, LPARAM);
    void OnBnClickedOkButton();
    void OnBnClickedClose();
    void OnSettingChanged();

    // Tabs.
    void OnTcnSelchangeTab(NMHDR* header, LRESULT* result);
    void OnTcnSelchangingTab(NMHDR* header, LRESULT* result);

    // Folder, programs, printer and action.
    void OnBnClickedBrowseFolder();
    void OnBnClickedOpenFolder();
    void OnBnClickedPdfProgram();
    void OnBnClickedImageProgram();
    void OnCbnSelchangePrinter();
    void OnCbnSelchangePrintedAction();
    void OnHelpButton();

    // Other settings and companion programs.
    void OnBnClickedStartup();
    void OnBnClickedSendMail();
    void OnBnClickedMailSettings();
    void OnBnClickedOpenLogFolder();
    void OnBnClickedUpdateCheck();
    void OnBnClickedMultiFolder();

    // Drop-to-print and the small window.
    LRESULT OnDropFiles(WPARAM drop, LPARAM);
    LRESULT OnFilePrinted(WPARAM, LPARAM);
    void OnBnClickedShrinkWindow();

    // The print details of the stored PDF program.
    void OnBnClickedDetail();

private:
    // Loading, in its order.
    void AddAboutItemAndIcons();
    void InsertTabs();
    void ArrangeFullLayout();
    bool OpenSettingsFile();
    void LoadWatchedFolder();
    void FillPrinterList();
    void LoadPrintedAction();
    void LoadPrinter();
    void LoadPrograms();
    void LoadSwitches();
    void MirrorStartupShortcut();
    void RecordFullSize();
    void LoadWindowForm();
    void AddToolTips();
    void CheckDefaultPrinter();

    // Tab 1's download question while no PDF program is stored.
    void OfferPdfProgramDownload();
    void ShowTabControls(int tab);

    // The question and file dialog shared by the two program buttons.
    struct ProgramChoice;
    void ChooseProgram(const ProgramChoice& choice, std::string& value);

    void CopyDroppedFile(const std::string& sourcePath);
    void SetFullLayout();

    void StoreWindowPlacement();
    void MarkUnsaved();
    std::string ReadSetting(const char* section, const char* key, size_t size = schema::kPathSize);
    int ReadSettingInt(const char* section, const char* key, int fallback);
    void WriteSetting(const char* section, const char* key, const std::string& value);
    void WriteFlag(const char* section, const char* key, int flag);
};
