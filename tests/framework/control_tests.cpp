// The control wrappers on a real dialog: moving in client pixels, showing, enabling, and each
// control's own messages (button, edit, combo box, tab control, up-down).
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "tests/framework/dialog_test_resource.h"
#include "tests/framework/frame_dialog.h"

namespace {

// The window rectangle of a control in its dialog's client pixels, read without the wrapper.
RECT ClientRectOf(HWND control)
{
    // Zero-initialised, so the returned corners start from zero if GetWindowRect leaves the
    // rectangle unfilled.
    RECT rect{};
    ::GetWindowRect(control, &rect);
    // ScreenToClient converts one point at a time, so both corners go through it separately; a
    // control at screen (110, 230) in a dialog whose client origin is at (100, 200) gives a left
    // and top of (10, 30).
    POINT topLeft{rect.left, rect.top};
    POINT bottomRight{rect.right, rect.bottom};
    ::ScreenToClient(::GetParent(control), &topLeft);
    ::ScreenToClient(::GetParent(control), &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Each side has its own check, so a failure names the side that differs.
void ExpectRect(const RECT& expected, const RECT& actual)
{
    EXPECT_EQ(expected.left, actual.left);
    EXPECT_EQ(expected.top, actual.top);
    EXPECT_EQ(expected.right, actual.right);
    EXPECT_EQ(expected.bottom, actual.bottom);
}

TEST(FrameworkControls, EveryWrapperMovesItsControlInClientPixels)
{
    WithOpenFrame([](CFrameDialog& d) {
        CControl check = d.Item(IDC_FRAME_CHECK);
        CControl* controls[] = {&d.tab, &d.button, &d.edit, &d.spin, &check};
        int step = 0;
        for (CControl* control : controls) {
            SCOPED_TRACE(::GetDlgCtrlID(control->m_hWnd));
            // The width of 120 and height of 22 match the MoveWindow call; the third control (step
            // 14) should land at (24, 44)-(144, 66).
            RECT target{10 + step, 30 + step, 130 + step, 52 + step};
            EXPECT_TRUE(control->MoveWindow(target.left, target.top, 120, 22));
            ExpectRect(target, ClientRectOf(control->m_hWnd));
            // The wrapper's own reading must agree with the one taken straight from the platform.
            ExpectRect(target, control->RectInParent());
            // Each control gets its own offset, so every target differs from the one before.
            step += 7;
        }
        // A combo box keeps the height its text field needs: the height given is its list's.
        EXPECT_TRUE(d.editCombo.MoveWindow(20, 100, 150, 120));
        // Only left, top and right are checked, because the box sets its own height; the right
        // edge is 20 + 150 = 170.
        RECT combo = ClientRectOf(d.editCombo.m_hWnd);
        EXPECT_EQ(20, combo.left);
        EXPECT_EQ(100, combo.top);
        EXPECT_EQ(170, combo.right);
        ExpectRect(combo, d.editCombo.RectInParent());
        // One control onto another's place, as the settings window does with a check box.
        EXPECT_TRUE(check.MoveWindow(d.button.RectInParent()));
        // Both sides are read without the wrapper, so the check does not depend on RectInParent
        // being right.
        ExpectRect(ClientRectOf(d.button.m_hWnd), ClientRectOf(check.m_hWnd));
    });
}

TEST(FrameworkControls, WrappersShowHideEnableAndDisable)
{
    WithOpenFrame([](CFrameDialog& d) {
        d.button.ShowWindow(SW_HIDE);
        EXPECT_FALSE(::IsWindowVisible(d.button.m_hWnd));
        d.button.ShowWindow(SW_SHOW);
        EXPECT_TRUE(::IsWindowVisible(d.button.m_hWnd));
        d.listCombo.EnableWindow(FALSE);
        EXPECT_FALSE(::IsWindowEnabled(d.listCombo.m_hWnd));
        d.listCombo.EnableWindow();
        EXPECT_TRUE(::IsWindowEnabled(d.listCombo.m_hWnd));
    });
}

TEST(FrameworkControls, ButtonsHoldTheirCheckAndCaption)
{
    WithOpenFrame([](CFrameDialog& d) {
        // The plain control that Item returns is rewrapped as a button through its window handle.
        CButton check(d.Item(IDC_FRAME_CHECK).m_hWnd);
        check.SetCheck(BST_CHECKED);
        EXPECT_EQ(BST_CHECKED, check.GetCheck());
        // The state is read back through the dialog as well, not only through the wrapper.
        EXPECT_EQ(static_cast<UINT>(BST_CHECKED), ::IsDlgButtonChecked(d.m_hWnd, IDC_FRAME_CHECK));
        check.SetCheck(BST_UNCHECKED);
        EXPECT_EQ(BST_UNCHECKED, check.GetCheck());

        // Multibyte captions, the "&S" mnemonic and the trailing "*" must come back exactly as
        // set.
        EXPECT_EQ("押す", d.button.Text());
        d.button.SetText("設定を適用し保存(&S)*");
        EXPECT_EQ("設定を適用し保存(&S)*", d.button.Text());
    });
}

TEST(FrameworkControls, EditsSelectTheirText)
{
    WithOpenFrame([](CFrameDialog& d) {
        d.edit.SetText("abcdef");
        d.edit.SetSel(1, 4);
        DWORD start = 0;
        DWORD end = 0;
        // The selection is read with a raw message, so the check does not rely on the wrapper.
        d.edit.Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(1u, start);
        EXPECT_EQ(4u, end);
    });
}

TEST(FrameworkControls, ComboBoxesListFindSelectAndTell)
{
    WithOpenFrame([](CFrameDialog& d) {
        CComboBox& combo = d.listCombo;
        // OnInitDialog filled the box with the four kComboEntries, and the new string is appended
        // at index 4, after them.
        EXPECT_EQ(4, combo.GetCount());
        EXPECT_EQ(4, combo.AddString("Bravo 2"));
        // The search ignores case: "beta" at 1 does not begin with "bravo", and "Bravo" at 2 does.
        EXPECT_EQ(2, combo.FindPrefix("bravo"));
        EXPECT_EQ(4, combo.FindPrefix("bravo", 2));  // the next after entry 2
        EXPECT_EQ(CB_ERR, combo.FindPrefix("ravo"));  // only at the beginning
        EXPECT_EQ(3, combo.SetCurSel(3));
        EXPECT_EQ(3, combo.GetCurSel());
        EXPECT_EQ("日本語プリンター", combo.ItemText(3));
        EXPECT_EQ("日本語プリンター", combo.SelectedText());
        // An index past the last entry gives an empty string.
        EXPECT_EQ("", combo.ItemText(9));
        EXPECT_FALSE(combo.IsEditable());
        EXPECT_TRUE(d.editCombo.IsEditable());
        combo.ResetContent();
        EXPECT_EQ(0, combo.GetCount());
        // With no entries there is no selection, so the selected text is empty.
        EXPECT_EQ("", combo.SelectedText());
    });
}

TEST(FrameworkControls, TabsAreInsertedByIndexAndTheFirstIsSelected)
{
    WithOpenFrame([](CFrameDialog& d) {
        // OnInitDialog inserted the three tabs, and the leading and trailing spaces must survive.
        EXPECT_EQ(3, static_cast<int>(d.tab.Send(TCM_GETITEMCOUNT)));
        const char* expected[] = {" 一 ", " 二 ", "三"};
        for (int i = 0; i < 3; ++i) {
            char text[32] = "";
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            // The buffer size is given so the control never writes past the 32 bytes.
            item.cchTextMax = sizeof text;
            d.tab.Send(TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            EXPECT_STREQ(expected[i], text);
        }
        EXPECT_EQ(0, d.tab.GetCurSel());
        d.tab.SetCurSel(2);
        EXPECT_EQ(2, d.tab.GetCurSel());
    });
}

TEST(FrameworkControls, AnUpDownKeepsItsRange)
{
    WithOpenFrame([](CFrameDialog& d) {
        d.spin.SetRange(1, 100);
        int lower = 0;
        int upper = 0;
        // The range is read back with a raw message, independent of the wrapper.
        d.spin.Send(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                    reinterpret_cast<LPARAM>(&upper));
        EXPECT_EQ(1, lower);
        EXPECT_EQ(100, upper);
    });
}

}  // namespace
