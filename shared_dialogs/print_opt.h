// CPrintOpt: the print-detail dialog "印刷の詳細設定" for SumatraPDF: the print options of one
// watched folder (paper, copies, pages, parity, sides, scaling, colour, tray and the switch
// that turns them all off), read from and written to the folder's keys, and the PDF test page
// with the options as the dialog shows them. Opened modally by the detail buttons of both
// settings programs (OpenPrintDetails), each with its own description and the folder it opens
// the dialog for.
#pragma once
#include <string>

#include "common/print_options.h"
#include "common/settings_file.h"
#include "framework/dialog.h"
#include "shared_dialogs/option_dialog_variants.h"

class CPrintOpt : public CDialog {
public:
    CPrintOpt(const SumatraDetailVariant& variant, int folderNumber);

    // The print-settings text that the controls give now.
    std::string BuildPrintOptions();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // The buttons of the description, and the radios: a radio selects itself alone in its group.
    bool OnButtonClicked(int id) override;

private:
    void OnBnClickedOk();
    void OnBnClickedDisableAll();
    void OnBnClickedPageHelp();
    void OnBnClickedPaperHelp();
    void OnBnClickedDisableAllHelp();
    void OnBnClickedTestPrintHelp();
    void OnBnClickedTestPrint();

    // The radio groups, each in the order of its choice's enum.
    CRadioGroup ParityRadios() const;
    CRadioGroup SidesRadios() const;
    CRadioGroup ScalingRadios() const;
    CRadioGroup ColourRadios() const;

    void RefreshInfoLine();
    void FillPaperList();
    void ReadStoredOptions();
    PrintOptionsView ViewFromControls() const;
    void ShowView(const PrintOptionsView& view);
    bool DisableAllChecked() const;
    bool StoredProgramIsSumatra() const;
    // The folder's key.
    std::string Key(const char* baseKey) const;
    // False after the refusal box (`format` with the limit) when `text` is longer than `limit`
    // bytes; 0 is no limit.
    bool WithinLimit(const std::string& text, size_t limit, const char* format) const;

    const SumatraDetailVariant& variant_;
    const int folderNumber_;
    settings::SettingsFile settingsFile_;
    std::string info_;  // the info line
};
