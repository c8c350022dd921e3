// The settings window of OvelinUI.exe ("オヴェリンの設定"): three tabs for watched folder 0 and
// its printer, the print programs and the other settings; drop-to-print with its counts; and
// the small drop window. The values are kept apart from the controls and exchanged only when
// a handler asks (DoDataExchange). The frame (icon, about item, settings file, unsaved marker,
// placement, close) is the one both settings programs share.
#pragma once
#include <windows.h>

#include <string>

#include "common/settings_schema.h"
#include "shared_dialogs/settings_window.h"

class CMorazDlg : public CSettingsWindow {
public:
    CMorazDlg();

    // Values, in the order of the window; the icon and the settings file are the frame's.
    CToolTipCtrl m_ToolTip;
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
    // The send-mail switch: read at opening, and taken from its check box at every click, which
    // may turn it off, so that a showing never changes what the box shows.
    int m_bSendMail = 0;

    // Controls the handlers address; the save button is the frame's.
    CTabCtrl m_Tab;
    CComboBox m_cbPrinter;
    CComboBox m_cbPrintedAction;

    BOOL PreTranslateMessage(MSG* message) override;

    // The save of button 1023 (also Enter and the hidden 1004).
    void OnBnClickedApplySave();
    // 1 when `folder` is none of "path1" to "path5"; 0 after the duplicate box.
    int CheckDuplicateFolder(const char* folder);
    void SetSmallLayout();

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Ends of the dialog beside the frame's close.
    void OnBnClickedOkButton();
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
    void InsertTabs();
    void ArrangeFullLayout();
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
};
