// CPrintOpt2: the detail dialog of the built-in PDF tool for one watched folder: the page
// range, printing on the PDF's own paper size, and the capture and reset of the printer's
// properties in the folder's device-mode file. Opened modally by the detail buttons of both
// settings programs:
//     CPrintOpt2 dialog(SettingsBuiltInToolDetail());   // or MultiFolderBuiltInToolDetail()
//     dialog.DoModal();
#pragma once
#include <string>

#include "common/settings_schema.h"
#include "framework/dialog.h"
#include "shared_dialogs/option_dialog_variants.h"

class CPrintOpt2 : public CDialog {
public:
    explicit CPrintOpt2(const BuiltInToolDetailVariant& variant);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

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
    void CheckScaleRadio(int radio);
    void SelectScale(int radio);
    void ShowStoredPageScale();
    // The folder's key, with the folder number as it is now.
    std::string Key(const char* baseKey) const;
    std::string DevModePath() const;
    void FollowDevModeFile();
    bool RunTool(const std::string& commandLine);

    const BuiltInToolDetailVariant& variant_;
    std::string printer_;
    char iniPath_[schema::kPathSize] = "";
};
