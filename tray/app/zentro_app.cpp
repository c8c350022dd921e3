/*
 * Starts the tray monitor in a fixed order. It waits for a previous process named with
 * -waitterminate, takes the single-instance mutex and makes the settings folder. It then shows the
 * start-up window, sleeps the start-up delay and creates the hidden main window. Last it records
 * the process id and the default printer and starts one watch thread per watched folder. A step
 * that fails ends InitInstance, and the platform object is the real TrayPlatform unless a test
 * passes another.
 */
#include "tray/app/zentro_app.h"

#include <cstdlib>
#include <cstring>

#include "common/bounded_text.h"
#include "common/child_process.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/system_text.h"
#include "common/window_messages.h"

namespace {

// The "Global\" prefix puts the mutex in the namespace shared by all sessions.
constexpr char kInstanceMutexName[] = "Global\\Ovelin.exe";
constexpr char kWaitTerminateOption[] = "waitterminate";
constexpr DWORD kWaitTerminateMs = 10000;
constexpr char kDefaultPrinterCaption[] = "オヴェリン - E003";

TrayPlatform g_realPlatform;

// A leading decimal number, 0 when the text does not begin with a digit.
DWORD LeadingNumber(const std::string& text)
{
    // "1234x" gives 1234. A number too long for a DWORD wraps around, because nothing checks for
    // overflow.
    DWORD value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') break;
        value = value * 10 + static_cast<DWORD>(ch - '0');
    }
    return value;
}

}  // namespace

DWORD WaitTerminateProcessId(const std::vector<std::string>& arguments)
{
    DWORD processId = 0;
    // The test i + 1 < size leaves room for a value, so the option given as the last argument is
    // ignored. The ++i below skips the value it reads. Example: {"/WAITTERMINATE", "88"} gives 88.
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // For an empty argument, index 0 is the terminating null, which matches neither sign.
        if ((argument[0] == '-' || argument[0] == '/') &&
            _stricmp(argument.c_str() + 1, kWaitTerminateOption) == 0) {
            processId = LeadingNumber(arguments[++i]);
        }
    }
    return processId;
}

CZentroApp::CZentroApp() : platform_(g_realPlatform), ownArguments_(true) {}

CZentroApp::CZentroApp(TrayPlatform& platform, std::vector<std::string> arguments)
    : platform_(platform), arguments_(std::move(arguments)), ownArguments_(false)
{
}

CZentroApp::~CZentroApp() = default;

BOOL CZentroApp::InitInstance()
{
    // The command line is read here: the process's arguments exist only once the program runs.
    if (ownArguments_) arguments_.assign(__argv + (__argc > 0 ? 1 : 0), __argv + __argc);

    // Runs before the mutex is taken, because the previous process holds the mutex until it ends.
    if (!WaitForPreviousProcess()) return FALSE;
    if (!TakeInstanceMutex()) return FALSE;
    // The settings folder and file path must exist before any of the steps below read settings.
    if (!settings::EnsureSettingsFolder(kTrayCaption) ||
        !settings::SettingsFilePath(settingsFile_, kTrayCaption)) {
        ShowBox(settings::kFolderNotMadeText, kTrayCaption, MB_ICONERROR);
        return FALSE;
    }
    ShowStartupWindow();
    if (!WaitStartupDelay()) return FALSE;

    // The main window exists before the watch threads start, because they find it through the
    // application.
    mainWnd_ = std::make_unique<CMainWnd>(platform_);
    m_pMainWnd = mainWnd_.get();
    mainWnd_->CreateHidden();

    // The current process id is stored under the process section.
    settings::WriteInt(settingsFile_, schema::proc::kSection, schema::proc::kId,
                       static_cast<int>(::GetCurrentProcessId()));
    StartFileSortProgram();
    DWORD printerError = 0;
    // The error code counts as success to the framework: the program runs on with its icon
    // but watches nothing.
    if (!RecordDefaultPrinter(&printerError)) return static_cast<BOOL>(printerError);
    if (!StartWatchThreads()) return FALSE;
    return TRUE;
}

bool CZentroApp::WaitForPreviousProcess()
{
    DWORD processId = WaitTerminateProcessId(arguments_);
    if (processId == 0) return true;
    // NotOpened and Ended both let start-up go on, for example when the process has already gone.
    if (platform_.WaitForProcessEnd(processId, kWaitTerminateMs) != ProcessWait::StillRunning) {
        return true;
    }
    ShowBox("前のプロセスが終了しないため再起動できません。", kTrayCaption, MB_OK);
    return false;
}

bool CZentroApp::TakeInstanceMutex()
{
    HANDLE mutex = ::CreateMutexA(nullptr, TRUE, kInstanceMutexName);
    // Read at once, before any box can change the thread's last error.
    DWORD error = ::GetLastError();
    if (mutex == nullptr) {
        ShowBox("他のユーザが起動している可能性があります。", kTrayCaption, MB_ICONWARNING);
        return false;
    }
    // Held, never released, until the process ends.
    instanceMutex_.Reset(mutex);
    // The handle is kept even then; returning false ends start-up.
    if (error == ERROR_ALREADY_EXISTS) {
        ShowBox("既に起動しています。\n右下のタスクトレイにアイコンがあります。", kTrayCaption,
                MB_ICONWARNING, kLanguageJapanese);
        return false;
    }
    return true;
}

void CZentroApp::ShowStartupWindow()
{
    // Any nonzero value is rewritten as "1", and the start-up window is skipped.
    if (settings::ReadInt(settingsFile_, schema::other::kSection, schema::other::kDisableSplash,
                          0) != 0) {
        settings::WriteText(settingsFile_, schema::other::kSection, schema::other::kDisableSplash,
                            "1");
        return;
    }
    settings::WriteText(settingsFile_, schema::other::kSection, schema::other::kDisableSplash, "0");
    // The start-up program runs minimized and is waited for; the box appears only when it cannot
    // start.
    if (RunProgram(kStartupWindowProgramFile, SW_SHOWMINIMIZED, true).started) return;
    ShowBox("スプラッシュウインドウを起動できません。\n「設定」->「その他の設定」->「スタートアップに"
            "登録する」のチェックを入れなおしてください。\n\n回復しない場合は再インストール（上書き可）"
            "してください。",
            kTrayCaption, MB_OK);
}

bool CZentroApp::WaitStartupDelay()
{
    int delay = settings::ReadInt(settingsFile_, schema::other::kSection,
                                  schema::other::kStartupDelay, 0);
    // A missing or zero delay becomes 1 second and is saved.
    if (delay == 0) {
        settings::WriteText(settingsFile_, schema::other::kSection, schema::other::kStartupDelay,
                            "1");
        delay = 1;
    } else if (delay < schema::other::kStartupDelayMin || delay > schema::other::kStartupDelayMax) {
        ShowBox("StartupDelay は １ ～ 300 (秒) に設定する必要があります。", kTrayCaption,
                MB_ICONERROR);
        // The process ends here, so the false below is reached only when EndProcess returns.
        seams::Get().EndProcess(0);
        return false;
    }
    // Seconds to milliseconds: a delay of 5 sleeps 5000 ms.
    SleepFor(static_cast<DWORD>(delay) * 1000);
    return true;
}

void CZentroApp::StartFileSortProgram()
{
    // The file-sort program starts only when its Startup setting is nonzero.
    if (settings::ReadInt(settingsFile_, schema::filesort::kSection, schema::filesort::kStartup,
                          0) == 0)
        return;
    bool minimized = settings::ReadInt(settingsFile_, schema::filesort::kSection,
                                       schema::filesort::kMinimize, 0) != 0;
    if (!RunProgram(kFileSortProgramFile, minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL, false)
             .started)
        ShowBox(kFileSortStartFailedText, kTrayCaption, MB_OK);
}

bool CZentroApp::RecordDefaultPrinter(DWORD* error)
{
    char printer[schema::kPathSize] = "";
    if (!platform_.DefaultPrinter(printer, sizeof printer, error)) {
        // The system text of the spooler error is shown under the E003 caption.
        ShowBox(SystemErrorText(*error).c_str(), kDefaultPrinterCaption, MB_OK);
        return false;
    }
    settings::WriteText(settingsFile_, schema::printer::kSection, schema::printer::kDefaultPrinter,
                        printer);
    return true;
}

bool CZentroApp::StartWatchThreads()
{
    // Stops at the first thread that cannot start; the threads already started keep running.
    for (int folder = 0; folder < schema::kWatchedFolderCount; ++folder) {
        // The engine reads the parameter as the framework's application object.
        watchThreads_[folder] = platform_.StartWatchThread(folder, static_cast<CWinApp*>(this));
        if (!watchThreads_[folder]) return false;
    }
    return true;
}
