// The owner of the shell calls made while a file is processed (the shell back-end's verb, the
// result mail's launcher, the mail of a move that gives up): the hidden main window, which a
// watch thread finds through the application object it is given. Their boxes keep no owner.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "common/bounded_text.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "framework/win_app.h"
#include "framework/wnd.h"
#include "tests/engine/engine_fixture.h"
#include "tray/engine/file_pipeline.h"
#include "tray/engine/watch_loop.h"

namespace {

// The application object with its hidden main window, as the tray monitor makes them before
// it starts the watch threads.
class ApplicationWithWindow {
public:
    ApplicationWithWindow()
    {
        window_.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 0, 0, 1, 1, nullptr,
                         nullptr);
        application_.m_pMainWnd = &window_;
    }
    ~ApplicationWithWindow() { window_.DestroyWindow(); }

    CWinApp* application() { return &application_; }
    HWND window() const { return window_.m_hWnd; }

private:
    CWinApp application_;
    CWnd window_;
};

// A shell that refuses every verb as access denied, which is not a missing association.
class RefusingShell : public FakePlatform {
public:
    BOOL ShellRunEx(SHELLEXECUTEINFOA* info) override
    {
        FakePlatform::ShellRunEx(info);
        info->hInstApp = reinterpret_cast<HINSTANCE>(SE_ERR_ACCESSDENIED);
        ::SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
};

// Folder 0 in a folder of its own per file, printed files moved into 印刷済み, the folder's
// printer already the recorded default. Each test runs no shell verb for real: its own fake
// platform records them.
class ShellOwnerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        settings_.Set(schema::printer::kSection, schema::printer::kDefaultPrinter,
                      Printer().c_str());
        settings_.Set(schema::printed::kSection, schema::printed::kTodo,
                      schema::action::kMoveToFolder);
    }

    // Processes `name` from its own watched folder, the shell calls owned by `owner`.
    void Process(const TempFolder& folder, const std::string& name, HWND owner)
    {
        ConfigureFolder(0, folder.path());
        char folderPath[schema::kPathSize], printer[schema::kPathSize];
        char pdfProgram[schema::kPathSize] = "", imageProgram[schema::kPathSize] = "";
        CopyText(folderPath, folder.path().c_str());
        CopyText(printer, Printer().c_str());
        ProcessFile(0, folderPath, name.c_str(), printer, pdfProgram, imageProgram, owner);
    }
};

}  // namespace

TEST(ShellOwner, IsTheMainWindowOfTheApplicationObject)
{
    ApplicationWithWindow withWindow;
    ASSERT_NE(nullptr, withWindow.window());
    CWinApp withoutWindow;

    EXPECT_EQ(withWindow.window(), MainWindowOf(withWindow.application()));
    EXPECT_EQ(nullptr, MainWindowOf(&withoutWindow));
    EXPECT_EQ(nullptr, MainWindowOf(nullptr));
}

TEST_F(ShellOwnerTest, EveryShellCallOfAFileIsOwnedByTheMainWindow)
{
    struct Case {
        const char* name;
        const char* content;
        const char* errOnly;
        bool moveBlocked;  // 印刷済み holds a folder of the file's name: the move gives up
        std::vector<std::string> shellRuns;  // verb and file name, in order
    } cases[] = {
        // the result mail
        {"report.xyz", "data", "0", false, {"print report.xyz", "open mail.bat"}},
        // no result mail for a printed file, but the mail of the move that gave up
        {"blocked.xyz", "data", "1", true, {"print blocked.xyz", "open mail.bat"}},
    };
    ApplicationWithWindow tray;
    const HWND owner = MainWindowOf(tray.application());
    settings_.Set(schema::mail::kSection, schema::mail::kSendMail, "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform shell;
        TempFolder folder;
        settings_.Set(schema::mail::kSection, schema::mail::kErrOnly, c.errOnly);
        ASSERT_TRUE(WriteFileBytes(folder.File(c.name), c.content));
        if (c.moveBlocked) {
            ASSERT_TRUE(CreateDirectoryA(folder.File("印刷済み").c_str(), nullptr));
            ASSERT_TRUE(
                CreateDirectoryA(folder.File(std::string("印刷済み\\") + c.name).c_str(), nullptr));
        }
        Process(folder, c.name, owner);

        std::vector<std::string> runs;
        for (const RecordedShellRun& run : shell.ShellRuns()) {
            EXPECT_TRUE(run.extended);
            EXPECT_EQ(owner, run.owner) << run.file;
            runs.push_back(run.verb + " " + FileNamePart(run.file.c_str()));
        }
        EXPECT_EQ(c.shellRuns, runs);
        EXPECT_TRUE(shell.Boxes().empty());
    }
}

TEST_F(ShellOwnerTest, TheBoxOfAFailedShellCallHasNoOwner)
{
    ApplicationWithWindow tray;
    RefusingShell shell;
    TempFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.File("report.xyz"), "data"));
    Process(folder, "report.xyz", tray.window());

    ASSERT_EQ(1u, shell.ShellRuns().size());
    EXPECT_EQ(tray.window(), shell.ShellRuns()[0].owner);
    const std::vector<RecordedBox> boxes = shell.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("オヴェリン - ShellExecute", boxes[0].caption);
    EXPECT_EQ(nullptr, boxes[0].owner);
}
