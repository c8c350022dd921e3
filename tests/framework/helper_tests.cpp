// The small helpers of dialog programs: window placement as text, string resources, the
// system-menu item, the icon of a minimised window, the wait cursor, the control classes.
#include <gtest/gtest.h>

#include <string>

#include "framework/placement_text.h"
#include "framework/ui_helpers.h"
#include "tests/framework/dialog_test_resource.h"
#include "tests/framework/frame_dialog.h"

namespace {

// FormatPlacementText joins ten fields with colons in this order: flags, showCmd, the minimised x
// and y, the maximised x and y, then the normal rectangle's left, top, right and bottom. With
// SW_SHOWMINIMIZED as 2, the text starts "2:2:". The length field is never written out.
TEST(FrameworkPlacement, FormatsTheTenFieldsInOrder)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.flags = 2;
    placement.showCmd = SW_SHOWMINIMIZED;
    placement.ptMinPosition = {-1, -1};
    placement.ptMaxPosition = {-8, -31};
    placement.rcNormalPosition = {120, 80, 660, 430};
    EXPECT_EQ("2:2:-1:-1:-8:-31:120:80:660:430", FormatPlacementText(placement));
}

TEST(FrameworkPlacement, ParsesTenIntegersInDecimalHexOrOctalAndNothingLess)
{
    // Each case gives the text, whether it must parse, and the normal rectangle's left and bottom
    // that must be there afterwards.
    struct Case {
        const char* text;
        bool parsed;
        LONG normalLeft;
        LONG normalBottom;
    };
    // The hex and octal rows both mean 100 and 400: 0x64 is 100 and 0x190 is 400; 0144 is 64+32+4
    // = 100 and 0620 is 384+16 = 400. The failing rows expect 0, so a text that does not parse
    // must leave the structure's fields unwritten, even when its first nine numbers would read
    // well.
    const Case cases[] = {
        {"0:1:-1:-1:-1:-1:100:50:600:400", true, 100, 400},
        {"0:1:-1:-1:-1:-1:0x64:50:600:0x190", true, 100, 400},
        {"0:1:-1:-1:-1:-1:0144:50:600:0620", true, 100, 400},  // octal
        {"0:1:-1:-1:-1:-1: 100:50:600:400", true, 100, 400},   // blanks before a number
        {"0:1:-1:-1:-1:-1:100:50:600", false, 0, 0},           // nine numbers
        {"0:1:-1:-1:-1:-1:100:50:600:x", false, 0, 0},         // the tenth not a number
        {"0:1:-1:-1:-1:-1:100:50:600:", false, 0, 0},
        {"0;1;-1;-1;-1;-1;100;50;600;400", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WINDOWPLACEMENT placement{};
        placement.rcNormalPosition.left = 0;
        EXPECT_EQ(c.parsed, ParsePlacementText(c.text, placement));
        EXPECT_EQ(c.normalLeft, placement.rcNormalPosition.left);
        EXPECT_EQ(c.normalBottom, placement.rcNormalPosition.bottom);
        if (c.parsed) {
            // A successful parse also sets length to the structure's size, and reads showCmd from
            // the second field and the maximised y from the sixth.
            EXPECT_EQ(sizeof placement, placement.length);
            EXPECT_EQ(1u, placement.showCmd);
            EXPECT_EQ(-1, placement.ptMaxPosition.y);
        }
    }
}

TEST(FrameworkPlacement, AFormattedPlacementReadsBackWhole)
{
    WINDOWPLACEMENT placement{};
    placement.flags = 0;
    placement.showCmd = SW_SHOWNORMAL;
    placement.ptMinPosition = {3, 4};
    placement.ptMaxPosition = {5, 6};
    placement.rcNormalPosition = {7, 8, 900, 1000};
    WINDOWPLACEMENT read{};
    // Format, parse, then format again: if the two texts match, all ten fields came back, because
    // the text holds all of them.
    ASSERT_TRUE(ParsePlacementText(FormatPlacementText(placement).c_str(), read));
    EXPECT_EQ(FormatPlacementText(placement), FormatPlacementText(read));
}

TEST(FrameworkHelpers, LoadsStringResources)
{
    EXPECT_EQ("バージョン情報 (&A)...", LoadResourceString(IDS_ABOUT_ITEM));
    // An id with no string resource gives an empty string, not a failure.
    EXPECT_EQ("", LoadResourceString(4321));
}

TEST(FrameworkHelpers, AppendsASeparatorAndTheItemToTheSystemMenu)
{
    WithOpenFrame([](CFrameDialog& d) {
        HMENU menu = ::GetSystemMenu(d.m_hWnd, FALSE);
        int before = ::GetMenuItemCount(menu);
        // With an empty text the helper adds neither the separator nor the item, so the menu keeps
        // its count.
        AppendSystemMenuItem(d.m_hWnd, kAboutCommand, "");  // an empty text adds nothing
        EXPECT_EQ(before, ::GetMenuItemCount(menu));

        AppendSystemMenuItem(d.m_hWnd, kAboutCommand, LoadResourceString(IDS_ABOUT_ITEM));

        // Two new entries: a separator at the old count's position, then the item right after it.
        ASSERT_EQ(before + 2, ::GetMenuItemCount(menu));
        EXPECT_EQ(static_cast<UINT>(MF_SEPARATOR),
                  ::GetMenuState(menu, static_cast<UINT>(before), MF_BYPOSITION) & MF_SEPARATOR);
        char text[64] = "";
        ::GetMenuStringA(menu, kAboutCommand, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ("バージョン情報 (&A)...", text);
        EXPECT_EQ(kAboutCommand, ::GetMenuItemID(menu, before + 1));
    });
}

TEST(FrameworkHelpers, TheIconSitsCentredWithTheOddPixelToTheRight)
{
    int icon = ::GetSystemMetrics(SM_CXICON);
    int iconHeight = ::GetSystemMetrics(SM_CYICON);
    struct Case {
        RECT client;
        POINT expected;
    };
    // The cases fit x = (client width - icon width + 1) / 2, with division truncating toward zero,
    // and the same for y. For width icon+10, x is (10+1)/2 = 5; for icon+11, x is 12/2 = 6; for
    // icon-1, x is 0/2 = 0. An empty client area gives a negative offset, (1 - icon) / 2.
    const Case cases[] = {
        {{0, 0, icon, iconHeight}, {0, 0}},
        {{0, 0, icon + 10, iconHeight + 4}, {5, 2}},
        {{0, 0, icon + 11, iconHeight + 5}, {6, 3}},
        {{0, 0, icon - 1, iconHeight - 1}, {0, 0}},
        {{0, 0, 0, 0}, {(1 - icon) / 2, (1 - iconHeight) / 2}},
    };
    for (const Case& c : cases) {
        POINT at = CentredIconPosition(c.client);
        EXPECT_EQ(c.expected.x, at.x) << c.client.right;
        EXPECT_EQ(c.expected.y, at.y) << c.client.bottom;
    }
}

TEST(FrameworkHelpers, TheWaitCursorShowsWhileItLivesAndPutsThePreviousBack)
{
    HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
    ::SetCursor(arrow);
    {
        CWaitCursor wait;
        // While the CWaitCursor lives, the current cursor is the system wait cursor. When it is
        // destroyed at the closing brace, the arrow set just before must be back.
        EXPECT_EQ(::LoadCursorA(nullptr, IDC_WAIT), ::GetCursor());
    }
    EXPECT_EQ(arrow, ::GetCursor());
}

TEST(FrameworkHelpers, RegistersTheCommonControlClasses)
{
    EXPECT_TRUE(InitCommonControlClasses());
    WNDCLASSA found{};
    for (const char* name : {"SysTabControl32", "msctls_updown32", "tooltips_class32"}) {
        // A null instance makes GetClassInfoA look among system and global classes, which is where
        // common-control classes are found once they are registered.
        EXPECT_TRUE(::GetClassInfoA(nullptr, name, &found)) << name;
    }
}

}  // namespace
