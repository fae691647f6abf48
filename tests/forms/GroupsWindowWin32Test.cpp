// The groups window on the Win32 face, driven by keys posted as the keyboard sends them from inside
// its own modal loop: Space ticks, the arrows move, Return writes, Esc goes back, the list scrolls
// to the box the keyboard reaches; and what a screen reader is told of each box through oleacc.
#include <oleacc.h>

#include <optional>
#include <string>
#include <vector>

#include "FormsFixture.h"
#include "Win32Reader.h"
#include "forms/Unit4.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot {
namespace {

using namespace testing::win32reader;

using Groups = std::vector<std::string>;
using Chosen = std::optional<Groups>;

const Groups Offered{"Full Admins", "Mods & Helpers", "VIP"};

class GroupsWindowWin32Test : public testing::FormsTest {
protected:
    // Shows the window for `offered` and runs `inside` in its loop; what it returned.
    Chosen ChooseWith(const Groups& offered, const std::function<void(TForm4&)>& inside)
    {
        TForm4 window(offered);
        bool ran = false;
        insideTheLoop = [&] {
            ran = true;
            inside(window);
        };
        SetTimer(nullptr, 0, 0, RunInsideTheLoop);
        const Chosen chosen = window.ChooseGroups();
        EXPECT_TRUE(ran) << "the groups window's loop never ran";
        EXPECT_FALSE(window.Visible());
        return chosen;
    }
    static HWND Box(TForm4& window, std::size_t at) { return win32::HandleOf(*window.CheckBox.at(at)); }
    // Keys to the focused control, in order; the box the focus was on first gets them all, as the
    // loop sends each to whatever has the focus when it is delivered.
    static void PostKeys(std::initializer_list<UINT> keys)
    {
        for (UINT key : keys)
            PostKey(GetFocus(), key);
    }
};

TEST_F(GroupsWindowWin32Test, SpaceTicksTheArrowsMoveReturnWritesInTheOfferedOrder)
{
    std::vector<std::string> heard;
    const Chosen chosen = ChooseWith(Offered, [&](TForm4& w) {
        EXPECT_EQ(GetFocus(), Box(w, 0));
        PostKeys({VK_DOWN, VK_DOWN});
        insideTheLoop = [&] {
            EXPECT_EQ(GetFocus(), Box(w, 2));
            PostKeys({VK_SPACE, VK_UP});
            insideTheLoop = [&] {
                PostKeys({VK_SPACE});
                insideTheLoop = [&] {
                    for (std::size_t at = 0; at < w.CheckBox.size(); ++at) {
                        const HeardText box = HearObject(Box(w, at), static_cast<DWORD>(OBJID_CLIENT));
                        heard.push_back(std::string(box.role == ROLE_SYSTEM_CHECKBUTTON ? "check box" : "other")
                                        + " | " + box.name + " | "
                                        + ((box.state & STATE_SYSTEM_CHECKED) != 0 ? "checked" : "-"));
                    }
                    PostKeys({VK_RETURN});
                };
                SetTimer(nullptr, 0, 0, RunInsideTheLoop);
            };
            SetTimer(nullptr, 0, 0, RunInsideTheLoop);
        };
        SetTimer(nullptr, 0, 0, RunInsideTheLoop);
    });
    EXPECT_EQ(chosen, (Groups{"Mods & Helpers", "VIP"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"check box | Full Admins | -", "check box | Mods & Helpers | checked",
                                               "check box | VIP | checked"}));
}

TEST_F(GroupsWindowWin32Test, EscapeGoesBackWhateverWasTicked)
{
    const Chosen chosen = ChooseWith(Offered, [](TForm4&) { PostKeys({VK_SPACE, VK_ESCAPE}); });
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(GroupsWindowWin32Test, TheListScrollsToTheBoxTheKeyboardReaches)
{
    Groups many;
    for (int n = 1; n <= 40; ++n)
        many.push_back("Группа " + std::to_string(n));
    bool lastInView = false;
    const Chosen chosen = ChooseWith(many, [&](TForm4& w) {
        for (int step = 1; step < 40; ++step)
            PostKeys({VK_DOWN});
        insideTheLoop = [&] {
            EXPECT_EQ(GetFocus(), Box(w, 39));
            RECT list{}, box{};
            GetClientRect(win32::HandleOf(*w.ScrollBox1), &list);
            MapWindowPoints(win32::HandleOf(*w.ScrollBox1), nullptr, reinterpret_cast<POINT*>(&list), 2);
            GetWindowRect(Box(w, 39), &box);
            lastInView = box.top >= list.top && box.bottom <= list.bottom;
            PostKeys({VK_SPACE, VK_RETURN});
        };
        SetTimer(nullptr, 0, 0, RunInsideTheLoop);
    });
    EXPECT_TRUE(lastInView);
    EXPECT_EQ(chosen, (Groups{"Группа 40"}));
}

}  // namespace
}  // namespace velmarot
