/*
 * Builds a real dialog from the given template with a procedure that handles nothing but
 * WM_INITDIALOG, then checks its frame: caption, styles, client size and font. It then walks the
 * child windows in z order and compares each with the table entry at the same index: id, class,
 * text, position and size in dialog units mapped to pixels, type bits and styles. An up-down is
 * checked against the entry before it as its buddy, and that buddy's width is not compared. Extra
 * children and a short count are reported as failures, and the window is destroyed at the end.
 */
#include "tests/resources/dialog_template_check.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Returning TRUE from WM_INITDIALOG lets the dialog manager set the first focus; FALSE for every
// other message leaves it to default dialog handling.
INT_PTR CALLBACK TrivialDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Holds the class name a kind must have and the bits of its type: type is compared with style &
// typeMask, so a mask of 0 with a type of 0 always matches.
struct KindInfo {
    const char* className;
    DWORD typeMask;
    DWORD type;
};

// Combo boxes keep their type in the low two style bits, hence the mask of 3. A value that is not
// listed gets an empty class name, so its class comparison fails.
KindInfo InfoOf(Kind kind)
{
    switch (kind) {
    case Kind::PushButton: return {"Button", BS_TYPEMASK, BS_PUSHBUTTON};
    case Kind::DefPushButton: return {"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON};
    case Kind::CheckBox: return {"Button", BS_TYPEMASK, BS_AUTOCHECKBOX};
    case Kind::RadioButton: return {"Button", BS_TYPEMASK, BS_AUTORADIOBUTTON};
    case Kind::GroupBox: return {"Button", BS_TYPEMASK, BS_GROUPBOX};
    case Kind::Text: return {"Static", SS_TYPEMASK, SS_LEFT};
    case Kind::RightText: return {"Static", SS_TYPEMASK, SS_RIGHT};
    case Kind::TextNoWrap: return {"Static", SS_TYPEMASK, SS_LEFTNOWORDWRAP};
    case Kind::Icon: return {"Static", SS_TYPEMASK, SS_ICON};
    case Kind::Edit: return {"Edit", 0, 0};
    case Kind::DropDown: return {"ComboBox", 3, CBS_DROPDOWN};
    case Kind::DropDownList: return {"ComboBox", 3, CBS_DROPDOWNLIST};
    case Kind::Tab: return {WC_TABCONTROLA, 0, 0};
    case Kind::UpDown: return {UPDOWN_CLASSA, 0, 0};
    }
    return {"", 0, 0};
}

// A rectangle of dialog units {x, y, cx, cy} in pixels, each field scaled on its own as the
// dialog manager scales a template item.
RECT ToPixels(HWND dialog, int x, int y, int cx, int cy)
{
    // Callers read right and bottom as a width and a height in pixels, not as corners.
    RECT r = {x, y, cx, cy};
    MapDialogRect(dialog, &r);
    return r;
}

// Turns the child's screen rectangle into dialog client coordinates; two points convert both
// corners.
RECT ClientRectOf(HWND dialog, HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string TextOf(HWND window)
{
    // Text longer than 1023 characters is cut off.
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Either WS_BORDER or a client edge counts as a border.
bool HasBorder(HWND window)
{
    return (GetWindowLongA(window, GWL_STYLE) & WS_BORDER) ||
           (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

bool IsComboBox(Kind kind)
{
    return kind == Kind::DropDown || kind == Kind::DropDownList;
}

// An up-down with UDS_AUTOBUDDY | UDS_ALIGNRIGHT takes the control before it as its buddy and
// moves onto the buddy's right end in its own width, narrowing the buddy and overlapping its
// border by at most two pixels: the pair stays inside the buddy's template rectangle.
void ExpectUpDownOnBuddy(HWND dialog, HWND upDown, const ExpectedControl& buddySpec,
                         const std::string& where)
{
    // The buddy is asked of the up-down itself, which shows that UDS_AUTOBUDDY really attached it
    // to the control before it.
    HWND buddy = reinterpret_cast<HWND>(SendMessageA(upDown, UDM_GETBUDDY, 0, 0));
    ASSERT_NE(nullptr, buddy) << where;
    EXPECT_EQ(buddySpec.id, GetDlgCtrlID(buddy)) << where << " buddy";
    const RECT buddyTemplate = ToPixels(dialog, buddySpec.x, buddySpec.y, buddySpec.cx,
                                        buddySpec.cy);
    const RECT buddyRect = ClientRectOf(dialog, buddy);
    const RECT got = ClientRectOf(dialog, upDown);
    // ToPixels gives a width in right, so the template's right end is left plus right.
    EXPECT_LE(got.right, buddyTemplate.left + buddyTemplate.right) << where << " right end";
    EXPECT_EQ(buddyRect.top, got.top) << where << " top";
    EXPECT_EQ(buddyRect.bottom, got.bottom) << where << " bottom";
    EXPECT_GE(buddyRect.right, got.left) << where << " touches its buddy";
    EXPECT_LE(buddyRect.right - got.left, 2) << where << " overlap";
}

void ExpectGeometry(HWND dialog, HWND child, const ExpectedControl& expected, bool narrowedByUpDown,
                    const std::string& where)
{
    // The left and top edges are compared for every kind; the width and height checks below depend
    // on the kind.
    const RECT want = ToPixels(dialog, expected.x, expected.y, expected.cx, expected.cy);
    const RECT got = ClientRectOf(dialog, child);
    EXPECT_EQ(want.left, got.left) << where << " x";
    EXPECT_EQ(want.top, got.top) << where << " y";
    // An icon's size is not compared, only its position.
    if (expected.kind == Kind::Icon) return;  // an icon control takes the icon's own size
    // A buddy narrowed by its up-down has no fixed width, so its width is skipped.
    if (!narrowedByUpDown) {
        EXPECT_EQ(want.right, got.right - got.left) << where << " width";
    }
    if (IsComboBox(expected.kind)) {
        // The template height of a combo box is its height with the list dropped. Wine gives
        // the list's own height as the dropped rectangle, below the closed box, and takes it
        // from the box's height before the dialog's font made the box smaller: a few pixels
        // are lost on the way.
        RECT dropped = {};
        SendMessageA(child, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        // The list's height plus the closed box's height gives the dropped height compared with
        // the template's cy.
        const int droppedHeight = (dropped.bottom - dropped.top) + (got.bottom - got.top);
        EXPECT_LE(droppedHeight, want.bottom) << where << " dropped height";
        // Up to 6 pixels below the template height is accepted.
        EXPECT_GE(droppedHeight, want.bottom - 6) << where << " dropped height";
        return;
    }
    EXPECT_EQ(want.bottom, got.bottom - got.top) << where << " height";
}

// A list box shows its vertical scroll bar once it holds more entries than it can show, and
// only when the combo box was made with WS_VSCROLL.
bool ComboListScrolls(HWND combo)
{
    // Sixty entries are more than any list here can show at once; the list is emptied again
    // afterwards so the control is left as it was created.
    for (int i = 0; i < 60; ++i)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("entry"));
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    // The list's own window handle comes from GetComboBoxInfo; a failed call counts as no scroll
    // bar.
    const bool scrolls = GetComboBoxInfo(combo, &info) &&
                         (GetWindowLongA(info.hwndList, GWL_STYLE) & WS_VSCROLL);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    return scrolls;
}

void ExpectStyles(HWND child, const ExpectedControl& expected, const std::string& where)
{
    const DWORD style = GetWindowLongA(child, GWL_STYLE);
    const KindInfo info = InfoOf(expected.kind);
    // For Edit, Tab and UpDown both the mask and the type are 0, so this check always passes for
    // them.
    EXPECT_EQ(info.type, style & info.typeMask) << where << " type";
    EXPECT_EQ(expected.visible, (style & WS_VISIBLE) != 0) << where << " visible";
    EXPECT_EQ(expected.border, HasBorder(child)) << where << " border";
    DWORD wanted = expected.styles;
    // WS_VSCROLL on a combo box is judged by its list's behaviour and is dropped from the bits
    // then looked for on the combo window itself.
    if (IsComboBox(expected.kind)) {
        EXPECT_EQ((wanted & WS_VSCROLL) != 0, ComboListScrolls(child)) << where << " scroll";
        wanted &= ~WS_VSCROLL;
    }
    // Every wanted bit must be set; bits outside wanted are not checked here.
    EXPECT_EQ(wanted, style & wanted) << where << " styles " << std::hex << style;
    EXPECT_EQ(0u, style & expected.absent) << where << " absent styles " << std::hex << style;
}

void ExpectControl(HWND dialog, HWND child, const std::vector<ExpectedControl>& controls,
                   size_t index)
{
    const ExpectedControl& expected = controls[index];
    // The label names the table index, id and any text, so a failure points to its table row.
    const std::string where = "control #" + std::to_string(index) + " id " +
                              std::to_string(expected.id) + (expected.text ? " " : "") +
                              (expected.text ? expected.text : "");
    EXPECT_EQ(expected.id, GetDlgCtrlID(child)) << where;
    char className[64] = "";
    GetClassNameA(child, className, sizeof className);
    EXPECT_EQ(0, lstrcmpiA(InfoOf(expected.kind).className, className)) << where << " " << className;
    if (expected.text) {
        EXPECT_EQ(expected.text, TextOf(child)) << where;
    }
    // When the next entry is an up-down, this control is its buddy and was narrowed.
    const bool buddyOfNext =
        index + 1 < controls.size() && controls[index + 1].kind == Kind::UpDown;
    if (expected.kind == Kind::UpDown) {
        // An up-down at index 0 has no buddy entry before it, so its checks stop here.
        ASSERT_GT(index, 0u) << where;
        ExpectUpDownOnBuddy(dialog, child, controls[index - 1], where);
    } else {
        ExpectGeometry(dialog, child, expected, buddyOfNext, where);
    }
    ExpectStyles(child, expected, where);
}

void ExpectFrame(HWND dialog, const ExpectedDialog& expected)
{
    EXPECT_EQ(expected.caption, TextOf(dialog));
    const DWORD style = GetWindowLongA(dialog, GWL_STYLE);
    const DWORD exStyle = GetWindowLongA(dialog, GWL_EXSTYLE);
    EXPECT_EQ(expected.styles, style & expected.styles) << std::hex << style;
    EXPECT_EQ(0u, style & expected.absent) << std::hex << style;
    EXPECT_EQ(expected.exStyles, exStyle & expected.exStyles) << std::hex << exStyle;
    EXPECT_EQ(0u, exStyle & expected.exAbsent) << std::hex << exStyle;

    RECT client;
    GetClientRect(dialog, &client);
    // The client size is the template's cx and cy in dialog units, mapped to pixels like every
    // control.
    const RECT want = ToPixels(dialog, 0, 0, expected.cx, expected.cy);
    EXPECT_EQ(want.right, client.right) << "client width";
    EXPECT_EQ(want.bottom, client.bottom) << "client height";

    LOGFONTA font = {};
    HFONT handle = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(nullptr, handle);
    // GetObjectA fills the LOGFONT, whose face name and height are compared below.
    GetObjectA(handle, sizeof font, &font);
    EXPECT_STREQ(expected.fontFace, font.lfFaceName);
    HDC screen = GetDC(nullptr);
    // Points become a negative pixel height: 9 points at 96 dpi gives -MulDiv(9, 96, 72) = -12.
    EXPECT_EQ(-MulDiv(expected.fontPoints, GetDeviceCaps(screen, LOGPIXELSY), 72), font.lfHeight);
    ReleaseDC(nullptr, screen);
}

}  // namespace

void ExpectDialogTemplate(const ExpectedDialog& dialog, const std::vector<ExpectedControl>& controls)
{
    // Registers the common control classes, among them tab and up-down, before the template is
    // created; creating a template with an unregistered class fails.
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&classes));
    HWND window = CreateDialogParamA(GetModuleHandleA(nullptr),
                                     MAKEINTRESOURCEA(dialog.templateId), nullptr,
                                     TrivialDialogProc, 0);
    ASSERT_NE(nullptr, window) << "template " << dialog.templateId << " error "
                               << GetLastError();
    // Every failure from here on is tagged with the template id.
    SCOPED_TRACE("template " + std::to_string(dialog.templateId));
    ExpectFrame(window, dialog);

    size_t index = 0;
    // GW_CHILD followed by GW_HWNDNEXT walks the children in z order, which for a dialog built
    // from a template is template order.
    for (HWND child = GetWindow(window, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT), ++index) {
        // Extra children are reported but still counted, so the final count shows how many there
        // were.
        if (index >= controls.size()) {
            ADD_FAILURE() << "extra control id " << GetDlgCtrlID(child) << " " << TextOf(child);
            continue;
        }
        ExpectControl(window, child, controls, index);
    }
    // The count also catches a template with fewer children than the table.
    EXPECT_EQ(controls.size(), index) << "number of controls";
    DestroyWindow(window);
}
