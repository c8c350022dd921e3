// CPrintOpt: the print-detail dialog "印刷の詳細設定" for SumatraPDF: the print options of one
// watched folder (paper, copies, pages, parity, sides, scaling, colour, tray and the switch
// that turns them all off), read from and written to the folder's keys, and the PDF test page
// with the options as the dialog shows them. Opened modally by the detail buttons of both
// settings programs:
//     CPrintOpt dialog(SettingsSumatraDetail());   // or MultiFolderSumatraDetail()
//     dialog.DoModal();
#pragma once
#include <string>

#include "common/print_options.h"
#include "common/settings_schema.h"
#include "framework/dialog.h"
#include "shared_dialogs/option_dialog_variants.h"

class CPrintOpt : public CDialog {
public:
    explicit CPrintOpt(const SumatraDetailVariant& variant);

    // The print-settings text that the controls give now.
    std::string BuildPrintOptions();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnBnClickedOk();
    void OnBnClickedDisableAll();
    void OnBnClickedPageHelp();
    void OnBnClickedPaperHelp();
    void OnBnClickedDisableAllHelp();
    void OnBnClickedTestPrintHelp();
    void OnBnClickedTestPrint();
    // A radio button selects itself and clears the others of its group.
    bool OnRadioClicked(int id);

    void RefreshInfoLine();
    void FillPaperList();
    void ReadStoredOptions();
    PrintOptionsView ViewFromControls() const;
    void ShowView(const PrintOptionsView& view);
    bool DisableAllChecked() const;
    bool StoredProgramIsSumatra() const;
    std::string Key(const char* baseKey) const;
    std::string ReadKey(const char* section, const char* key) const;
    // False after the refusal box (`format` with the limit) when `text` is longer than `limit`
    // bytes; 0 is no limit.
    bool WithinLimit(const std::string& text, size_t limit, const char* format) const;

    const SumatraDetailVariant& variant_;
    char iniPath_[schema::kPathSize] = "";
    std::string info_;  // the info line
};
