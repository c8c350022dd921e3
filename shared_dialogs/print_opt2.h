// CPrintOpt2: the detail dialog of the built-in PDF tool for one watched folder: the page
// range, printing on the PDF's own paper size, and the capture and reset of the printer's
// properties in the folder's device-mode file. Opened modally by the detail buttons of both
// settings programs (OpenPrintDetails), each with its own description and the folder it opens
// the dialog for.
#pragma once
#include <string>

#include "common/settings_file.h"
#include "framework/dialog.h"
#include "shared_dialogs/option_dialog_variants.h"

class CPrintOpt2 : public CDialog {
public:
    CPrintOpt2(const BuiltInToolDetailVariant& variant, int folderNumber);

protected:
    BOOL OnInitDialog() override;
    bool OnButtonClicked(int id) override;

private:
    void OnBnClickedPageHelp();
    void OnBnClickedPdfSizeHelp();
    void OnBnClickedPrinterProperties();
    void OnBnClickedReset();
    void OnBnClickedOk();
    void OnBnClickedPageShrink();
    void OnBnClickedPageFit();
    void OnBnClickedPageNoScale();

    bool HasScaleRadios() const;
    // The hidden scale radios, in the order of PageScaling.
    CRadioGroup ScaleRadios() const;
    void SelectScale(int radio);
    void ShowStoredPageScale();
    // The folder's key.
    std::string Key(const char* baseKey) const;
    std::string DevModePath() const;
    void FollowDevModeFile();
    bool RunTool(const std::string& commandLine);

    const BuiltInToolDetailVariant& variant_;
    const int folderNumber_;
    std::string printer_;
    settings::SettingsFile settingsFile_;
};
