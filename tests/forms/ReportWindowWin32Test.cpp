// The report window and the entry form's menu commands on the Win32 face, as a screen reader is
// given them: the text's role, name, state and value through oleacc, each command's name; the
// report driven by keys from inside its own modal loop.
#include <oleacc.h>

#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "FormsFixture.h"
#include "InEachLanguage.h"
#include "Win32Reader.h"
#include "forms/Unit3.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot {
namespace {

using namespace testing::win32reader;


const std::string ReportTitle = "Проверка admins_simple.ini";
const std::string ReportText = "SourceMod прочтёт 1 админа, проблем: 1.\n"
                               "Строка 2: неизвестный флаг «w».";

class ReportWindowWin32Test : public testing::InEachLanguage<testing::FormsTest> {
protected:
    void TearDown() override
    {
        made.reset();  // before the fixture looks for windows left
        InEachLanguage::TearDown();
    }

    // Shows the report and runs `whileOpen` in its loop; true when it closed afterwards.
    bool ShowAndThen(std::function<void()> whileOpen)
    {
        bool ran = false;
        insideTheLoop = [&] {
            ran = true;
            whileOpen();
        };
        SetTimer(nullptr, 0, 0, RunInsideTheLoop);
        report.ShowReport(ReportTitle, ReportText);
        EXPECT_TRUE(ran) << "the report's loop never ran";
        return !report.Visible();
    }

    std::optional<TForm3> made{std::in_place};
    TForm3& report = *made;
};

TEST_P(ReportWindowWin32Test, AScreenReaderHearsAReadOnlyTextUnderItsTitleAndEscapeClosesIt)
{
    StartRun(1);
    HeardText heard;
    bool entryFormBlocked = false;
    std::string afterTyping;
    EXPECT_TRUE(ShowAndThen([&] {
        HWND memo = win32::HandleOf(*report.Memo1);
        entryFormBlocked = IsWindowEnabled(win32::WindowOfForm(*form1)) == FALSE;
        EXPECT_EQ(GetFocus(), memo);
        PostMessageW(memo, WM_CHAR, L'x', 1);
        PostMessageW(memo, WM_CHAR, L'y', 1);
        // The posted characters wait in the queue till this returns to the loop, and a timer's
        // turn comes after them: the text is read again then.
        heard = HearObject(memo, static_cast<DWORD>(OBJID_CLIENT));
        insideTheLoop = [&, memo] {
            std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(memo)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(GetWindowTextW(memo, text.data(), static_cast<int>(text.size()))));
            afterTyping = WithoutCarriageReturns(win32::Narrow(text));
            PostKey(memo, VK_ESCAPE);
        };
        SetTimer(nullptr, 0, 0, RunInsideTheLoop);
    }));
    EXPECT_EQ(heard.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(heard.name, ReportTitle);
    EXPECT_EQ(heard.value, ReportText);
    EXPECT_NE(heard.state & STATE_SYSTEM_READONLY, 0);
    EXPECT_EQ(afterTyping, ReportText);
    EXPECT_TRUE(entryFormBlocked);
    EXPECT_NE(IsWindowEnabled(win32::WindowOfForm(*form1)), FALSE);
}

// Windows' own accessible object of a menu bar names each item by the item's string; Wine's
// oleacc has no menu object (OBJID_MENU is refused), so the strings are read where that object
// reads them: text items of the bar, not drawn by the program, none a submenu.
TEST_P(ReportWindowWin32Test, MenuCommandsCarryTheNamesAScreenReaderIsGiven)
{
    StartRun(1);
    HMENU bar = GetMenu(win32::WindowOfForm(*form1));
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> names;
    for (int at = 0; at < GetMenuItemCount(bar); ++at) {
        wchar_t text[64] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_STATE;
        item.dwTypeData = text;
        item.cch = static_cast<UINT>(std::size(text));
        ASSERT_TRUE(GetMenuItemInfoW(bar, static_cast<UINT>(at), TRUE, &item)) << at;
        EXPECT_EQ(item.fType & (MFT_OWNERDRAW | MFT_BITMAP | MFT_SEPARATOR), 0u) << at;
        EXPECT_EQ(item.hSubMenu, nullptr) << at;
        EXPECT_EQ(item.fState & MFS_DISABLED, 0u) << at;
        names.push_back(win32::Narrow(text));
    }
    const std::vector<std::string> captions = English() ? std::vector<std::string>{"Start over!", "Open file…", "Check file"}
                                                        : std::vector<std::string>{"Заново!", "Открыть файл…", "Проверить файл"};
    EXPECT_EQ(names, captions);
}

VELMAROT_IN_BOTH_LANGUAGES(ReportWindowWin32Test);

}  // namespace
}  // namespace velmarot
