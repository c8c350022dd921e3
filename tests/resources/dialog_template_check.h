// Reads a dialog template back from a real dialog window: the template is created with
// CreateDialogParamA and every child window is compared, in template (z) order, with a table
// of what the template must hold. Positions and sizes are given in dialog units and turned into
// pixels the way the dialog manager does, through MapDialogRect.
#pragma once
#include <windows.h>

#include <vector>

// Kinds of control, and the type bits each must carry.
enum class Kind {
    PushButton,     // BS_PUSHBUTTON
    DefPushButton,  // BS_DEFPUSHBUTTON
    CheckBox,       // BS_AUTOCHECKBOX
    RadioButton,    // BS_AUTORADIOBUTTON
    GroupBox,       // BS_GROUPBOX
    Text,           // SS_LEFT
    RightText,      // SS_RIGHT
    TextNoWrap,     // SS_LEFTNOWORDWRAP
    Icon,           // SS_ICON
    Edit,
    DropDown,       // CBS_DROPDOWN
    DropDownList,   // CBS_DROPDOWNLIST
    Tab,
    UpDown,
};

// Visibility and border are checked for every control; `styles` bits must be set and `absent`
// bits clear. WS_VSCROLL on a combo box is looked for on its list.
struct ExpectedControl {
    int id;
    Kind kind;
    const char* text;  // nullptr: not compared (icons, up-down)
    int x, y, cx, cy;  // dialog units; for a combo box cy is the dropped height
    bool visible;
    bool border;
    DWORD styles;
    DWORD absent;
};

struct ExpectedDialog {
    int templateId;
    const char* caption;
    int cx, cy;  // client size in dialog units
    const char* fontFace;
    int fontPoints;
    DWORD styles;    // must be set
    DWORD absent;    // must be clear
    DWORD exStyles;  // must be set
    DWORD exAbsent;  // must be clear
};

// Short words for the tables.
constexpr bool V = true;   // visible
constexpr bool H = false;  // hidden
constexpr bool B = true;   // border
constexpr bool N = false;  // no border
constexpr DWORD TAB = WS_TABSTOP;
constexpr DWORD MODAL_FRAME = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Creates the template (registering the common controls first), checks it with gtest
// expectations and destroys it.
void ExpectDialogTemplate(const ExpectedDialog& dialog, const std::vector<ExpectedControl>& controls);
