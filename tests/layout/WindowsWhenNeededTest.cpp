// The Win32 face makes a hidden form's windows only when they are needed: the count dialog shows
// with its own windows alone, and the entry form's come once the program is idle or when it is
// shown, with everything recorded until then and no handler run by their making; a window the
// system will not make is an error with the system's reason.
#include <gtest/gtest.h>

#include <string>

#include "BothWindows.h"
#include "toolkit/Exceptions.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot::testing {
namespace {

class WindowsWhenNeededTest : public BothWindowsTest {};

TEST_F(WindowsWhenNeededTest, TheEntryFormsWindowsWaitTillTheProgramIsIdle)
{
    form2->Show();
    ASSERT_TRUE(WaitUntilActive(*form2));
    EXPECT_TRUE(win32::WindowMade(*form2->Button1));
    EXPECT_FALSE(win32::WindowMade(*form1->Edit1));
    EXPECT_FALSE(win32::WindowMade(*form1->CheckBox[16]));

    // What the form was told before: kept, and given to the windows when they are made.
    form1->CheckBox[16]->SetChecked(true);
    int changes = 0;
    form1->Edit3->OnChange = [&](TObject*) { ++changes; };
    form1->Edit3->SetText("42");
    const int changesBefore = changes;
    form1->Edit3->SetEnabled(false);

    while (win32::DoIdleWork()) {
    }
    ASSERT_TRUE(win32::WindowMade(*form1->Edit1));
    EXPECT_EQ(SendMessageW(win32::HandleOf(*form1->CheckBox[16]), BM_GETCHECK, 0, 0), BST_CHECKED);
    wchar_t text[8] = {};
    GetWindowTextW(win32::HandleOf(*form1->Edit3), text, 8);
    EXPECT_STREQ(text, L"42");
    EXPECT_FALSE(IsWindowEnabled(win32::HandleOf(*form1->Edit3)));
    EXPECT_EQ(changes, changesBefore) << "making the window raised a change";
}

TEST_F(WindowsWhenNeededTest, ShowingAFormMakesItsWindowsAtOnce)
{
    ASSERT_FALSE(win32::WindowMade(*form1->Button1));
    form1->Show();  // before the program was ever idle
    EXPECT_TRUE(win32::WindowMade(*form1->Button1));
    EXPECT_TRUE(win32::WindowMade(*form1->GroupBox1));
    EXPECT_TRUE(IsWindowVisible(win32::HandleOf(*form1->Button1)));
}

// The system refuses to make windows while this is installed, as it does when a hook says no.
LRESULT CALLBACK RefuseWindows(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND)
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(WindowsWhenNeededTest, AWindowTheSystemWillNotMakeIsAnErrorWithItsReason)
{
    HHOOK refusal = SetWindowsHookExW(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId());
    ASSERT_NE(refusal, nullptr);
    std::string said;
    try {
        form1->Show();
    } catch (const Exception& error) {
        said = error.what();
    }
    UnhookWindowsHookEx(refusal);
    EXPECT_EQ(said.rfind("Не удалось создать окно: системная ошибка ", 0), 0u) << said;
}

}  // namespace
}  // namespace velmarot::testing
