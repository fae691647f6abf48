// The Win32 face makes each window when it is first needed, already in the state the toolkit
// recorded for it: what a control and a form were told before shows on their windows.
#include <gtest/gtest.h>

#include "toolkit/Form.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot {
namespace {

// Holds up to 63 characters and the closing null; longer text would be cut. The buffer starts
// zeroed, so a window without text gives an empty string.
std::wstring TextOf(HWND window)
{
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

// GetWindowRect answers in screen coordinates. The rectangle is then mapped as two points, its top
// left and bottom right corners, into the parent's client area, where the design bounds are
// counted from.
RECT PlaceInParent(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST(Win32MadeState, AControlsWindowIsMadeWithWhatTheControlWasToldBefore)
{
    TForm form("controls told before");
    auto* button = form.Add<TButton>(form, "button");
    button->SetDesignBounds({8, 8, 75, 25});
    button->SetCaption("press");
    button->SetEnabled(false);
    auto* edit = form.Add<TEdit>(form, "edit");
    edit->SetDesignBounds({8, 40, 120, 21});
    edit->SetText("typed");
    edit->SetVisible(false);
    ASSERT_FALSE(win32::WindowMade(*button));

    form.MakeNativeControls();
    HWND pressed = win32::HandleOf(*button);
    HWND typed = win32::HandleOf(*edit);
    EXPECT_EQ(TextOf(pressed), L"press");
    EXPECT_EQ(TextOf(typed), L"typed");
    const RECT at = PlaceInParent(pressed);
    EXPECT_EQ(at.left, 8);
    EXPECT_EQ(at.top, 8);
    EXPECT_EQ(at.right - at.left, 75);
    EXPECT_EQ(at.bottom - at.top, 25);
    EXPECT_EQ(IsWindowEnabled(pressed), FALSE);
    // The style bit is read because IsWindowVisible also asks the parents, and would be false for
    // both controls while the form is not shown.
    EXPECT_EQ(GetWindowLongW(typed, GWL_STYLE) & WS_VISIBLE, 0);
    EXPECT_NE(GetWindowLongW(pressed, GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_NE(GetWindowLongW(typed, GWL_STYLE) & WS_TABSTOP, 0);
    // The next sibling in the window order is also the next in the dialog tab order.
    EXPECT_EQ(GetWindow(pressed, GW_HWNDNEXT), typed) << "the focus order is the order they were made in";
}

TEST(Win32MadeState, AFormsWindowWaitsTillItIsNeededAndCarriesWhatTheFormWasTold)
{
    const wchar_t caption[] = L"a form told before";
    TForm form("a form told before");
    form.SetBorderStyle(TBorderStyle::Dialog);
    form.SetClientSize(200, 120);
    form.AddMenuItem("first", "first");
    form.AddMenuItem("second", "second");
    auto* button = form.Add<TButton>(form, "button");
    button->SetDesignBounds({8, 8, 75, 25});
    // The window is looked up by class and caption, since asking the toolkit for its handle could
    // itself make it.
    EXPECT_EQ(FindWindowW(L"VelmarotForm", caption), nullptr) << "no window before one is needed";

    form.MakeNativeControls();
    HWND window = FindWindowW(L"VelmarotForm", caption);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window, win32::WindowOfForm(form));
    EXPECT_EQ(GetMenuItemCount(GetMenu(window)), 2);
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME, 0) << "a dialog frame";
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at zero, so right and bottom are its size. The menu bar lies
    // outside it and takes nothing from the 120.
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 120);
    // Making the window is not showing it.
    EXPECT_EQ(IsWindowVisible(window), FALSE);
}

}  // namespace
}  // namespace velmarot
