// Modal dialogs of the application layer: values shown when the dialog opens, taken only when
// asked (OK), untouched by Cancel, typing replaced by a showing, texts cut at a whole character,
// and control notifications through the message map.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/dialog.h"
#include "tests/framework/dialog_test_resource.h"

namespace {

// A dialog whose actions inside its modal loop the test chooses: they run once it is open,
// from a message the dialog posts to itself.
class CTestDialog : public CDialog {
public:
    CTestDialog() : CDialog(IDD_TEST_DIALOG) {}

    char name[8] = "初期";  // 7 bytes kept
    int flag = BST_CHECKED;
    int nameChanges = 0;
    std::function<void(CTestDialog&)> whileOpen;

    std::string ControlText(int id)
    {
        char text[64] = "";
        ::GetDlgItemTextA(m_hWnd, id, text, sizeof text);
        return text;
    }
    void Type(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text); }
    void Press(int id) { Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry kEntries[] = {
            MapNotify(IDC_TEST_NAME, EN_CHANGE, &CTestDialog::OnNameChange),
            MapMessage(WM_APP, &CTestDialog::OnOpened),
        };
        static const MessageMap kMap(CDialog::GetMessageMap(), kEntries);
        return &kMap;
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        nameChanges = 0;  // the showing itself changed the text
        Post(WM_APP);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, IDC_TEST_NAME, name);
        DDX_Check(exchange, IDC_TEST_FLAG, flag);
    }

private:
    void OnNameChange() { ++nameChanges; }
    LRESULT OnOpened(WPARAM, LPARAM)
    {
        whileOpen(*this);
        return 0;
    }
};

TEST(FrameworkDialog, ShowsTheValuesAndTakesWhatWasTypedOnOk)
{
    CTestDialog dialog;
    std::string shownName;
    int shownFlag = -1;
    dialog.whileOpen = [&](CTestDialog& d) {
        shownName = d.ControlText(IDC_TEST_NAME);
        shownFlag = static_cast<int>(::IsDlgButtonChecked(d.m_hWnd, IDC_TEST_FLAG));
        d.Type(IDC_TEST_NAME, "新しい");
        ::CheckDlgButton(d.m_hWnd, IDC_TEST_FLAG, BST_UNCHECKED);
        // Typing reaches the values only at the next taking.
        EXPECT_STREQ("初期", d.name);
        d.Press(IDOK);
    };

    EXPECT_EQ(IDOK, dialog.DoModal());

    EXPECT_EQ("初期", shownName);
    EXPECT_EQ(BST_CHECKED, shownFlag);
    EXPECT_STREQ("新しい", dialog.name);
    EXPECT_EQ(BST_UNCHECKED, dialog.flag);
    EXPECT_EQ(1, dialog.nameChanges);  // the notification reached its handler
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(FrameworkDialog, CancelTakesNothing)
{
    CTestDialog dialog;
    dialog.whileOpen = [](CTestDialog& d) {
        d.Type(IDC_TEST_NAME, "捨てる");
        d.Press(IDCANCEL);
    };
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ("初期", dialog.name);
}

TEST(FrameworkDialog, AShowingReplacesWhatWasTypedAndNotTaken)
{
    CTestDialog dialog;
    std::string afterShowing;
    dialog.whileOpen = [&](CTestDialog& d) {
        d.Type(IDC_TEST_NAME, "途中");
        d.UpdateData(FALSE);
        afterShowing = d.ControlText(IDC_TEST_NAME);
        d.EndDialog(42);
    };
    EXPECT_EQ(42, dialog.DoModal());
    EXPECT_EQ("初期", afterShowing);
}

TEST(FrameworkDialog, ATakenTextIsCutAtAWholeCharacter)
{
    CTestDialog dialog;
    dialog.whileOpen = [](CTestDialog& d) {
        d.Type(IDC_TEST_NAME, "abcdあい");  // 8 bytes; keeping 7 would split "い"
        d.Press(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("abcdあ", dialog.name);
}

}  // namespace
