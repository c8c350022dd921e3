// Data exchange both ways between a dialog's values and its controls: growable texts,
// integers, check boxes, combo boxes (editable and list-only) and controls bound by id.
#include <gtest/gtest.h>

#include <string>

#include "tests/framework/dialog_test_resource.h"
#include "tests/framework/frame_dialog.h"

namespace {

TEST(FrameworkExchange, ControlsAreBoundByIdWhenTheValuesAreShown)
{
    CFrameDialog dialog;
    // Captured in the first run and checked only after both runs, to show that the first run bound
    // the control too.
    HWND firstTab = nullptr;
    dialog.whileOpen = [&](CFrameDialog& d) {
        firstTab = d.tab.m_hWnd;
        d.EndDialog(IDOK);
    };
    // The same object is opened a second time; its members must follow the new windows, not keep
    // the old handles.
    ASSERT_EQ(IDOK, dialog.DoModal());
    // The same object run again is bound to its new controls.
    dialog.whileOpen = [&](CFrameDialog& d) {
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_FRAME_TAB), d.tab.m_hWnd);
        EXPECT_TRUE(::IsWindow(d.tab.m_hWnd));
        d.EndDialog(IDOK);
    };
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_NE(nullptr, firstTab);

    WithOpenFrame([](CFrameDialog& d) {
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_FRAME_TAB), d.tab.m_hWnd);
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_FRAME_BUTTON), d.button.m_hWnd);
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_FRAME_EDIT), d.edit.m_hWnd);
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_FRAME_SPIN), d.spin.m_hWnd);
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_FRAME_EDIT_COMBO), d.editCombo.m_hWnd);
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_FRAME_LIST_COMBO), d.listCombo.m_hWnd);
    });
}

TEST(FrameworkExchange, TextsOfAnyLengthGoBothWays)
{
    WithOpenFrame([](CFrameDialog& d) {
        // At 600 characters the text is longer than a MAX_PATH-sized buffer of 260, so the
        // exchange must not cut it.
        std::string longText(600, 'x');
        d.text = "監視フォルダー\\" + longText;
        d.UpdateData(FALSE);
        EXPECT_EQ(d.text, d.Item(IDC_FRAME_EDIT).Text());

        d.Item(IDC_FRAME_EDIT).SetText("表示");
        EXPECT_EQ("監視フォルダー\\" + longText, d.text);  // typing alone takes nothing
        EXPECT_TRUE(d.UpdateData(TRUE));
        EXPECT_EQ("表示", d.text);
    });
}

TEST(FrameworkExchange, IntegersAreShownInDecimalAndTakenOnlyWhenWhole)
{
    struct Case {
        const char* typed;
        bool taken;
        int value;
    };
    // The value is reset to 5 before each case, so a rejected text shows up as 5 left untouched;
    // "12abc" has trailing letters, "" has no digits, and 99999999999 is above the int maximum of
    // 2147483647, while the spaces around -7 are accepted.
    const Case cases[] = {
        {"42", true, 42}, {" -7 ", true, -7}, {"0", true, 0},
        {"12abc", false, 5}, {"", false, 5}, {"99999999999", false, 5},
    };
    WithOpenFrame([&](CFrameDialog& d) {
        d.number = 123;
        d.UpdateData(FALSE);
        EXPECT_EQ("123", d.Item(IDC_FRAME_NUMBER).Text());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            d.number = 5;
            d.Item(IDC_FRAME_NUMBER).SetText(c.typed);
            // UpdateData(TRUE) returns FALSE when a text cannot be taken.
            EXPECT_EQ(c.taken, d.UpdateData(TRUE) != FALSE);
            EXPECT_EQ(c.value, d.number);
        }
    });
}

TEST(FrameworkExchange, CheckBoxesShowFlagsAndAValueOutsideThemAsUnchecked)
{
    WithOpenFrame([](CFrameDialog& d) {
        CButton box(::GetDlgItem(d.m_hWnd, IDC_FRAME_CHECK));
        d.check = BST_CHECKED;
        d.UpdateData(FALSE);
        EXPECT_EQ(BST_CHECKED, box.GetCheck());

        // 7 is not a button state, so the box shows unchecked and the showing also writes
        // BST_UNCHECKED back into the value.
        d.check = 7;
        d.UpdateData(FALSE);
        EXPECT_EQ(BST_UNCHECKED, box.GetCheck());
        EXPECT_EQ(BST_UNCHECKED, d.check);

        box.SetCheck(BST_CHECKED);
        d.UpdateData(TRUE);
        EXPECT_EQ(BST_CHECKED, d.check);
    });
}

TEST(FrameworkExchange, ComboBoxesSelectTheFirstEntryThatBeginsWithTheValue)
{
    // Both boxes list kComboEntries; before each showing the editable box shows nothing and
    // the list-only box shows entry 1.
    struct Case {
        const char* value;
        int editSelected;
        const char* editShows;
        int listSelected;
        const char* listShows;
    };
    // A match ignores case and needs the whole value as a prefix, so "bR" skips "beta" and selects
    // "Bravo", and "Alpha Printer 2" matches nothing; with no match, the editable box shows the
    // value itself and the list-only box keeps entry 1.
    const Case cases[] = {
        {"Alpha Printer", 0, "Alpha Printer", 0, "Alpha Printer"},
        {"alpha", 0, "Alpha Printer", 0, "Alpha Printer"},
        {"B", 1, "beta", 1, "beta"},
        {"bR", 2, "Bravo", 2, "Bravo"},
        {"日本語", 3, "日本語プリンター", 3, "日本語プリンター"},
        {"", CB_ERR, "", 1, "beta"},  // the platform's search finds nothing for nothing
        {"Gamma", CB_ERR, "Gamma", 1, "beta"},
        {"Alpha Printer 2", CB_ERR, "Alpha Printer 2", 1, "beta"},
    };
    WithOpenFrame([&](CFrameDialog& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.value);
            // Each box is reset before every case, so a selection left from the previous case
            // cannot make a result pass.
            d.editCombo.SetCurSel(-1);
            d.editCombo.SetText("");
            d.listCombo.SetCurSel(1);
            d.editComboValue = c.value;
            d.listComboValue = c.value;

            d.UpdateData(FALSE);

            EXPECT_EQ(c.editSelected, d.editCombo.GetCurSel());
            EXPECT_EQ(c.editShows, d.editCombo.Text());
            EXPECT_EQ(c.listSelected, d.listCombo.GetCurSel());
            EXPECT_EQ(c.listShows, d.listCombo.Text());

            // Taking reads what each box shows.
            d.UpdateData(TRUE);
            EXPECT_EQ(c.editShows, d.editComboValue);
            EXPECT_EQ(c.listShows, d.listComboValue);
        }
    });
}

}  // namespace
