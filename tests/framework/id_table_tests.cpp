// Controls met in tables of ids: a click or a list's selection change that the message map
// does not take reaches OnButtonClicked or OnSelectionChanged, a table of buttons runs its
// handlers and never a row of id 0, a handler that does not know the id declines (OK and
// Cancel then get their default), a group of radios checks one alone, and a control is reached
// as the wrapper of its kind.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/framework/dialog_test_resource.h"
#include "tests/framework/frame_dialog.h"

namespace {

// The frame dialog with a map entry of its own, a table of buttons, the group of radios and
// one list it knows; every handler and every decline is recorded in `calls`.
class CTableDialog : public CFrameDialog {
public:
    CRadioGroup Group() const
    {
        return Radios({IDC_FRAME_RADIO1, IDC_FRAME_RADIO2, IDC_FRAME_RADIO3});
    }

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry kEntries[] = {
            MapNotify(IDC_FRAME_BUTTON, BN_CLICKED, &CTableDialog::OnMapped),
        };
        static const MessageMap kMap(CFrameDialog::GetMessageMap(), kEntries);
        return &kMap;
    }

    bool OnButtonClicked(int id) override
    {
        const ButtonHandler<CTableDialog> buttons[] = {
            {IDC_FRAME_CHECK, &CTableDialog::OnTableCheck},
            {0, &CTableDialog::OnNever},  // a button this template lacks
            {IDOK, &CTableDialog::OnTableOk},
        };
        if (RunButtonHandler(*this, buttons, id)) return true;
        if (Group().Select(id)) {
            calls.push_back("radio " + std::to_string(Group().Checked()));
            return true;
        }
        calls.push_back("button " + std::to_string(id) + " declined");
        return false;
    }

    bool OnSelectionChanged(int id) override
    {
        const bool known = id == IDC_FRAME_LIST_COMBO;
        calls.push_back("selection " + std::to_string(id) + (known ? "" : " declined"));
        return known;
    }

private:
    void OnMapped() { calls.push_back("mapped"); }
    void OnTableCheck() { calls.push_back("table check"); }
    void OnTableOk() { calls.push_back("table OK"); }
    void OnNever() { calls.push_back("never"); }
};

TEST(FrameworkIdTables, WhatTheMapDoesNotTakeReachesTheTablesAndADeclineHasItsDefault)
{
    struct Case {
        const char* name;
        int id;
        UINT code;
        std::vector<std::string> calls;
        bool ends;
    };
    const Case cases[] = {
        {"mapped button", IDC_FRAME_BUTTON, BN_CLICKED, {"mapped"}, false},
        {"button of the table", IDC_FRAME_CHECK, BN_CLICKED, {"table check"}, false},
        {"OK taken by the table", IDOK, BN_CLICKED, {"table OK"}, false},
        {"radio of the group", IDC_FRAME_RADIO2, BN_CLICKED, {"radio 1"}, false},
        {"unknown button", IDC_FRAME_EDIT, BN_CLICKED, {"button 1102 declined"}, false},
        {"id 0", 0, BN_CLICKED, {"button 0 declined"}, false},
        {"Cancel declined", IDCANCEL, BN_CLICKED, {"button 2 declined", "cancel"}, true},
        {"known list", IDC_FRAME_LIST_COMBO, CBN_SELCHANGE, {"selection 1106"}, false},
        {"unknown list", IDC_FRAME_EDIT_COMBO, CBN_SELCHANGE, {"selection 1105 declined"}, false},
        {"other notification", IDC_FRAME_EDIT, EN_CHANGE, {}, false},
    };
    for (const Case& c : cases) {
        CTableDialog dialog;
        bool leftOpen = false;
        dialog.whileOpen = [&](CFrameDialog& d) {
            d.calls.clear();
            d.Send(WM_COMMAND, MAKEWPARAM(c.id, c.code),
                   reinterpret_cast<LPARAM>(::GetDlgItem(d.m_hWnd, c.id)));
            d.Post(kThen);
        };
        dialog.then = [&](CFrameDialog& d) {
            leftOpen = true;
            d.EndDialog(IDOK);
        };
        dialog.DoModal();
        EXPECT_EQ(c.calls, dialog.calls) << c.name;
        EXPECT_EQ(c.ends, !leftOpen) << c.name;
    }
}

TEST(FrameworkIdTables, ARadioGroupChecksOneAloneAndTouchesNoOtherButton)
{
    CTableDialog dialog;
    dialog.whileOpen = [](CFrameDialog& frame) {
        auto& d = static_cast<CTableDialog&>(frame);
        CRadioGroup group = d.Group();
        EXPECT_EQ(-1, group.Checked());  // none checked yet
        d.ItemAs<CButton>(IDC_FRAME_CHECK).SetCheck(BST_CHECKED);

        group.Check(2);
        EXPECT_EQ(2, group.Checked());
        // A click, as the mouse gives it: the group's handler checks the radio alone.
        d.ItemAs<CButton>(IDC_FRAME_RADIO1).Send(BM_CLICK);
        EXPECT_EQ(0, group.Checked());
        for (int id : {IDC_FRAME_RADIO2, IDC_FRAME_RADIO3}) {
            EXPECT_EQ(BST_UNCHECKED, d.ItemAs<CButton>(id).GetCheck()) << id;
        }

        EXPECT_FALSE(group.Select(IDC_FRAME_CHECK));  // not of the group: nothing changes
        EXPECT_EQ(0, group.Checked());
        EXPECT_EQ(BST_CHECKED, d.ItemAs<CButton>(IDC_FRAME_CHECK).GetCheck());

        group.Check(-1);  // a position of no radio clears them all
        EXPECT_EQ(-1, group.Checked());
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
}

TEST(FrameworkIdTables, AControlIsReachedAsTheWrapperOfItsKind)
{
    WithOpenFrame([](CFrameDialog& d) {
        CComboBox list = d.ItemAs<CComboBox>(IDC_FRAME_LIST_COMBO);
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_FRAME_LIST_COMBO), list.m_hWnd);
        EXPECT_EQ(4, list.GetCount());
        CButton check = d.ItemAs<CButton>(IDC_FRAME_CHECK);
        check.SetCheck(BST_CHECKED);
        EXPECT_EQ(static_cast<UINT>(BST_CHECKED), ::IsDlgButtonChecked(d.m_hWnd, IDC_FRAME_CHECK));
        EXPECT_EQ(nullptr, d.ItemAs<CEdit>(4242).m_hWnd);  // no such control
    });
}

}  // namespace
