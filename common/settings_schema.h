// The one home of the settings file's layout: file and folder names, every section and key,
// defaults, fixed texts and the number of bytes each reader keeps. All three programs use it.
#pragma once
#include <cstddef>

namespace schema {

// Buffer sizes: a reader keeps the size minus one bytes of a value.
constexpr size_t kPathSize = 260;          // paths, names, most values (259 kept)
constexpr size_t kComputerNameSize = 256;  // GetComputerNameA buffer
constexpr size_t kDialogPrinterSize = 128; // printer names in the settings dialogs

// Files and folders.
constexpr const char kSettingsFolderName[] = "Ovelin";         // under CSIDL_APPDATA
constexpr const char kSettingsFileName[] = "Ovelin.ini";
constexpr const char kCommandFileName[] = "Command.ini";
constexpr const char kMailScriptName[] = "mail.ps1";
constexpr const char kMailLauncherName[] = "mail.bat";
constexpr const char kAdobeBatchName[] = "adobe.bat";
constexpr const char kLogFolderName[] = "Log";                 // under CSIDL_COMMON_APPDATA\Ovelin
constexpr const char kPrintedFolderName[] = "印刷済み";
constexpr const char kErrorFolderName[] = "Error";
constexpr const char kManagementFolderName[] = "管理";
constexpr const char kComputerNameFileName[] = "ComputerName.ini";
constexpr const char kTestPageName[] = "TestPrint.pdf";

// Folder numbers: 0 is the main folder, 1 to 11 the multi-folder rows, 12 to 22 the second
// multi-folder program's rows. The tray monitor watches 0 to 11.
constexpr int kWatchedFolderCount = 12;
constexpr int kLastFolderNumber = 22;

// [監視フォルダー]
namespace watch {
constexpr const char kSection[] = "監視フォルダー";
constexpr const char kPath[] = "path";  // per folder
}

// [プリンター]
namespace printer {
constexpr const char kSection[] = "プリンター";
constexpr const char kName[] = "name";  // per folder
constexpr const char kDefaultPrinter[] = "DefaultPrinter";
constexpr const char kPrintOpt[] = "PrintOpt";
constexpr const char kPrintOptDefault[] = "paper=A4,1x";
constexpr const char kPrintOptDisable[] = "PrintOptDisable";
constexpr const char kPrintOptDisabledText[] = "1";
constexpr const char kPrintOptPageNumber[] = "PrintOptPageNumber";
constexpr size_t kTrayPageNumberSize = 128;
constexpr size_t kDialogPageNumberSize = 32;
constexpr const char kAllPages[] = "すべて";
constexpr const char kPdfSize[] = "PdfSize";
constexpr const char kPrintOptPageScale[] = "PrintOptPageScale";
constexpr const char kPageScaleDefault[] = "PageFit";
constexpr size_t kPageScaleSize = 32;
constexpr const char kPrintOptPaperSize[] = "PrintOptPaperSize";
constexpr const char kPrintOptBusuu[] = "PrintOptBusuu";
constexpr const char kPrintOptEvenOdd[] = "PrintOptEvenOdd";
constexpr const char kPrintOptColor[] = "PrintOptColor";
constexpr const char kPrintOptSimplex[] = "PrintOptSimplex";
}

// Print-program values of [PDF印刷Prog] and [Image印刷Prog] "path".
constexpr const char kBuiltInPdfMarker[] = "内蔵PDF印刷機能";
constexpr const char kBuiltInImageMarker[] = "内蔵画像印刷機能";
constexpr const char kBuiltInPdfToolFile[] = "KoltPdfPrint.exe";

// [PDF印刷Prog]
namespace pdf {
constexpr const char kSection[] = "PDF印刷Prog";
constexpr const char kPath[] = "path";
constexpr const char kWait[] = "Wait";        // 0 to 600 s
constexpr int kWaitMax = 600;
constexpr const char kRetry[] = "Retry";      // 1 to 50, default 20
constexpr int kRetryDefault = 20;
constexpr int kRetryMax = 50;
constexpr const char kPdfOnly[] = "PDFOnly";
}

// [Image印刷Prog]
namespace image {
constexpr const char kSection[] = "Image印刷Prog";
constexpr const char kPath[] = "path";
constexpr const char kWait[] = "Wait";  // 0 to 600 s
constexpr int kWaitMax = 600;
}

// [Office印刷]
namespace office {
constexpr const char kSection[] = "Office印刷";
constexpr const char kMacro[] = "Macro";  // 5 to 120 s, 15 when 0
constexpr int kMacroDefault = 15;
constexpr int kMacroMin = 5;
constexpr int kMacroMax = 120;
}

// [その他の設定]
namespace other {
constexpr const char kSection[] = "その他の設定";
constexpr const char kDisableSplash[] = "DisableSplash";
constexpr const char kStartupDelay[] = "StartupDelay";  // 1 to 300 s
constexpr int kStartupDelayMin = 1;
constexpr int kStartupDelayMax = 300;
constexpr const char kShellWait[] = "Wait";              // 0 to 600 s
constexpr int kShellWaitMax = 600;
constexpr const char kStartup[] = "Startup";
}

// [ダルネヴォ]
namespace filesort {
constexpr const char kSection[] = "ダルネヴォ";
constexpr const char kStartup[] = "startup";
constexpr const char kMinimize[] = "minimize";
}

// [印刷済みファイル]
namespace printed {
constexpr const char kSection[] = "印刷済みファイル";
constexpr const char kTodo[] = "todo";
constexpr size_t kTodoSize = 64;     // disposition and vanished-file line
constexpr size_t kTodoLogSize = 32;  // the log's copy
constexpr const char kDebug[] = "Debug";
constexpr const char kLog[] = "Log";
}

// `PrintedFileAction` texts, compared whole.
namespace action {
constexpr const char kMoveToFolder[] = "フォルダーに移動";
constexpr const char kDateFolder[] = "日付別フォルダー";
constexpr const char kRenameByTime[] = "時刻名にリネーム";
constexpr const char kRenameNumbered[] = "ファイル名(n)にリネーム";
constexpr const char kRecycleBin[] = "ごみ箱に移動";
constexpr const char kDelete[] = "削除する";
}

// [メール]
namespace mail {
constexpr const char kSection[] = "メール";
constexpr const char kSendMail[] = "SendMail";
constexpr const char kErrOnly[] = "ErrOnly";
constexpr const char kServer[] = "Server";
constexpr size_t kServerSize = 260;
constexpr const char kPort[] = "Port";
constexpr const char kPortDefault[] = "587";
constexpr size_t kPortSize = 64;
constexpr const char kUser[] = "User";
constexpr size_t kUserSize = 128;
constexpr const char kToAddress[] = "ToAddress";
constexpr size_t kToAddressSize = 128;
constexpr const char kSubject[] = "Subject";
constexpr size_t kSubjectSize = 128;
constexpr const char kPass[] = "Pass";
constexpr size_t kPassSize = 256;
// "Pass" is stored scrambled by the mail-settings program: this step subtracted from every byte
// at an even position (first, third...) and added at an odd one, with 8-bit wrap-around.
constexpr unsigned char kPassScrambleStep = 3;
constexpr int kBodyLineCount = 5;
constexpr const char* const kBodyKeys[kBodyLineCount] = {"Body1", "Body2", "Body3", "Body4",
                                                          "Body5"};
constexpr const char* const kBodyDefaults[kBodyLineCount] = {
    "印刷結果: 日付", "印刷結果：監視フォルダー", "印刷結果：ファイル名",
    "印刷結果：プリンター名", "印刷結果：印刷済みファイル"};
constexpr size_t kBodySize = 256;
}

// [ProcID]
namespace proc {
constexpr const char kSection[] = "ProcID";
constexpr const char kId[] = "ID";
constexpr const char kVersion[] = "Version";
constexpr const char kVersionText[] = "Ver. 7.96";
constexpr const char kComputer[] = "Computer";
}

// [Settings]
namespace window {
constexpr const char kSection[] = "Settings";
constexpr const char kLargeWidth[] = "LargeWidth";
constexpr const char kLargeHeight[] = "LargeHeight";
constexpr const char kOvelinPos[] = "OvelinPos";
constexpr const char kOvelinMfw[] = "OvelinMFW";
constexpr size_t kPlacementSize = 80;
constexpr const char kPlacementFormat[] = "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i";
}

// [Drop Print]
namespace drop {
constexpr const char kSection[] = "Drop Print";
constexpr const char kWinSmall[] = "WinSmall";
}

// Command.ini [Command Line]
namespace command {
constexpr const char kSection[] = "Command Line";
constexpr const char kPrinter[] = "printer";
constexpr const char kFilePlaceholder[] = "%file";
constexpr const char kPrinterPlaceholder[] = "%printer";
}

// ComputerName.ini [コンピューター]
namespace computer {
constexpr const char kSection[] = "コンピューター";
constexpr const char kName[] = "name";
}

}  // namespace schema
