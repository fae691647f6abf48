// The toolkit's event rules, on whichever face the build has: for each kind of control and each
// change, by code or by the user, with and without a real change, how often its handler ran.
// Controls are driven only through the toolkit and a user's input.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "KeysInOneGo.h"
#include "ModalAnswerer.h"
#include "ScreenReader.h"
#include "UserInput.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Conversions.h"
#include "toolkit/Designer.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Form.h"

namespace velmarot {
namespace {

using testing::ClickOn;
using testing::Key;
using testing::ModalAnswerer;
using testing::PressKey;
using testing::TypeInto;

// One window with a control of every kind, each handler counting its calls.
class Sandbox : public TForm {
public:
    // The order in which the controls are added matters: the arrow rules walk the window's
    // controls in that order, passing over the hidden ones, the label and the group box. The box
    // inside the group has the group as its parent and so takes no part in that walk.
    Sandbox() : TForm("sandbox")
    {
        Designer d(*this);
        TWinControl& c = *this;
        edit = d.Edit(c, "edit", {8, 8, 120, 21}, "start", Shown::Yes);
        hiddenEdit = d.Edit(c, "hiddenEdit", {8, 32, 120, 21}, "start", Shown::No);
        box = d.CheckBox(c, "box", {8, 56, 120, 17}, "box");
        hiddenBox = d.CheckBox(c, "hiddenBox", {8, 74, 120, 17}, "hidden");
        hiddenBox->SetVisible(false);
        radioA = d.RadioButton(c, "radioA", {8, 92, 120, 17}, "A");
        radioB = d.RadioButton(c, "radioB", {8, 110, 120, 17}, "B");
        label = d.Label(c, "label", {8, 130, 60, 13}, "link", Shown::Yes, TLabel::Sizing::Fixed);
        button = d.Button(c, "button", {8, 150, 75, 25}, "press");
        group = d.GroupBox(c, "group", {130, 8, 60, 60}, "group", Shown::Yes);
        inner = d.CheckBox(*group, "inner", {8, 16, 40, 17}, "in");
        item = AddMenuItem("item", "item");
        nextItem = AddMenuItem("nextItem", "next");
        lastItem = AddMenuItem("lastItem", "last");
        // The tab rules rest on this order: the edit comes just before the check box, and the two
        // radio buttons stand between the check box and the button.
        SetTabOrder({edit, box, radioA, radioB, button, inner});
        Count(edit->OnChange, "edit change");
        Count(edit->OnClick, "edit click");
        Count(hiddenEdit->OnChange, "hidden edit change");
        Count(box->OnClick, "box click");
        Count(hiddenBox->OnClick, "hidden box click");
        Count(radioA->OnClick, "radioA click");
        Count(radioB->OnClick, "radioB click");
        Count(label->OnClick, "label click");
        Count(button->OnClick, "button click");
        Count(inner->OnClick, "inner click");
        Count(item->OnClick, "item click");
        Count(nextItem->OnClick, "next item click");
        Count(lastItem->OnClick, "last item click");
        // Large enough for every control, so the mouse can reach each visible one: the group ends
        // at 190 across and the button at 175 down.
        SetClientSize(200, 200);
    }

    // Takes the event by reference and replaces its handler, so a test that later assigns a
    // handler of its own to the same event ends the counting for it.
    void Count(TNotifyEvent& event, const std::string& name)
    {
        // The name is copied into the handler because the argument is a temporary string that is
        // gone once Count returns. The first call makes the map entry, starting from zero, so an
        // event that never ran has no entry at all.
        event = [this, name](TObject*) { ++calls[name]; };
    }

    std::map<std::string, int> calls;
    TEdit* edit;
    TEdit* hiddenEdit;
    TCheckBox* box;
    TCheckBox* hiddenBox;
    TRadioButton* radioA;
    TRadioButton* radioB;
    TLabel* label;
    TButton* button;
    TGroupBox* group;
    TCheckBox* inner;
    TMenuItem* item;
    TMenuItem* nextItem;
    TMenuItem* lastItem;
};

// One row of the table: what is done to a fresh window and which handlers that must run, and how
// often.
struct EventRule {
    const char* name;
    // May hold expectations of its own, and may clear the calls halfway to drop those its
    // preparation raised.
    std::function<void(Sandbox&)> change;
    // Compared as a whole map, so an extra handler fails the rule just as a missing one does, and
    // an empty map means that nothing counted may run.
    std::map<std::string, int> expected;  // handlers not named must not run
};

// GoogleTest finds this by argument lookup and prints the row's name for a parameter, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const EventRule& rule, std::ostream* out)
{
    *out << rule.name;
}

class ToolkitEventRules : public ::testing::TestWithParam<EventRule> {};

// Each row gets a window of its own, so no state or count passes from one rule to the next.
TEST_P(ToolkitEventRules, RaiseTheirHandlersExactly)
{
    Sandbox form;
    form.Show();
    // The rules that send keys need the focus, which a window has only while it is active.
    ASSERT_TRUE(testing::WaitUntilActive(form));
    // Drops whatever showing and activating the window raised, so that only the rule's change is
    // counted.
    form.calls.clear();
    GetParam().change(form);
    EXPECT_EQ(form.calls, GetParam().expected);
}

// A change is often paired with its empty twin: the edit starts with "start", so setting "other"
// counts one change and setting "start" again counts none. The hidden controls show that being
// invisible does not silence a handler.
const EventRule kRules[] = {
    {"EditTextFromCodeChanged", [](Sandbox& f) { f.edit->SetText("other"); }, {{"edit change", 1}}},
    {"EditTextFromCodeSame", [](Sandbox& f) { f.edit->SetText("start"); }, {}},
    {"HiddenEditTextFromCode", [](Sandbox& f) { f.hiddenEdit->SetText("other"); },
     {{"hidden edit change", 1}}},
    {"EditTypedTwoCharacters", [](Sandbox& f) { TypeInto(*f.edit, "ab"); }, {{"edit change", 2}}},
    {"EditClicked", [](Sandbox& f) { ClickOn(*f.edit); }, {{"edit click", 1}}},
    {"EditDoubleClicked", [](Sandbox& f) { testing::DoubleClick(*f.edit); }, {{"edit click", 2}}},
    {"EditRightClicked", [](Sandbox& f) { ClickOn(*f.edit, testing::Mouse::Right); }, {}},
    {"EditPressedInsideReleasedOutside", [](Sandbox& f) { testing::PressInsideReleaseOutside(*f.edit); },
     {}},
    // The eye inside a masked edit lies in the field: its press is a click in the field, by the
    // mouse or by its key; without a mask there is no eye and the key does nothing.
    {"MaskedEditEyeClicked", [](Sandbox& f) { f.edit->SetMasked(true); testing::PressReveal(*f.edit); },
     {{"edit click", 1}}},
    {"MaskedEditEyeKey",
     [](Sandbox& f) {
         // Masking the edit and giving it the focus fall under the expectation too, so the single
         // click also says that neither of them raises a handler.
         f.edit->SetMasked(true);
         f.edit->SetFocus();
         PressKey(*f.edit, Key::AltF8);
     },
     {{"edit click", 1}}},
    {"PlainEditEyeKey",
     [](Sandbox& f) {
         f.edit->SetFocus();
         PressKey(*f.edit, Key::AltF8);
     },
     {}},
    {"EditEnteredByTab",
     [](Sandbox& f) {
         // Backtab goes from the check box to the edit before it in the tab order. Getting the
         // focus by key is not a click.
         f.box->SetFocus();
         PressKey(*f.box, Key::Backtab);
         EXPECT_TRUE(f.edit->Focused());
     },
     {}},
    {"CheckBoxCheckedFromCode", [](Sandbox& f) { f.box->SetChecked(true); }, {{"box click", 1}}},
    {"CheckBoxSameStateFromCode", [](Sandbox& f) { f.box->SetChecked(false); }, {}},
    {"CheckBoxBothWaysFromCode",
     [](Sandbox& f) {
         // The box ends as it began, yet both steps are real changes, so the handler runs twice.
         f.box->SetChecked(true);
         f.box->SetChecked(false);
     },
     {{"box click", 2}}},
    {"HiddenCheckBoxFromCode", [](Sandbox& f) { f.hiddenBox->SetChecked(true); },
     {{"hidden box click", 1}}},
    {"CheckBoxClickedTwice",
     [](Sandbox& f) {
         ClickOn(*f.box);
         ClickOn(*f.box);
         EXPECT_FALSE(f.box->Checked());
     },
     {{"box click", 2}}},
    {"CheckBoxSpaceBar",
     [](Sandbox& f) {
         f.box->SetFocus();
         PressKey(*f.box, Key::Space);
         EXPECT_TRUE(f.box->Checked());
     },
     {{"box click", 1}}},
    {"RadioCheckedFromCode", [](Sandbox& f) { f.radioA->SetChecked(true); }, {{"radioA click", 1}}},
    {"RadioUncheckedFromCode",
     [](Sandbox& f) {
         // Checking the button counts a click, which is cleared, so that only the unchecking is
         // judged. Unlike a check box, a radio button loses its check without an event.
         f.radioA->SetChecked(true);
         f.calls.clear();
         f.radioA->SetChecked(false);
         EXPECT_FALSE(f.radioA->Checked());
     },
     {}},
    {"RadioClickedUnchecked", [](Sandbox& f) { ClickOn(*f.radioA); }, {{"radioA click", 1}}},
    {"RadioClickedAlreadyChecked",
     [](Sandbox& f) {
         // The first click checks the button and its count is dropped; the second finds it checked
         // already, changes nothing and raises nothing.
         ClickOn(*f.radioA);
         f.calls.clear();
         ClickOn(*f.radioA);
         EXPECT_TRUE(f.radioA->Checked());
     },
     {}},
    {"RadioSiblingClickedUnchecksWithoutEvent",
     [](Sandbox& f) {
         // Radio A is checked by a counted click first. If losing the check to B raised an event
         // as well, A would stand at two here.
         ClickOn(*f.radioA);
         ClickOn(*f.radioB);
         EXPECT_FALSE(f.radioA->Checked());
     },
     {{"radioA click", 1}, {"radioB click", 1}}},
    {"LabelClicked", [](Sandbox& f) { ClickOn(*f.label); }, {{"label click", 1}}},
    // A label counts clicks as an edit does, whether it has a window of its own or not.
    {"LabelDoubleClicked", [](Sandbox& f) { testing::DoubleClick(*f.label); }, {{"label click", 2}}},
    {"LabelRightClicked", [](Sandbox& f) { ClickOn(*f.label, testing::Mouse::Right); }, {}},
    {"LabelPressedInsideReleasedOutside", [](Sandbox& f) { testing::PressInsideReleaseOutside(*f.label); },
     {}},
    {"ButtonClicked", [](Sandbox& f) { ClickOn(*f.button); }, {{"button click", 1}}},
    {"ButtonReturnKey",
     [](Sandbox& f) {
         f.button->SetFocus();
         PressKey(*f.button, Key::Return);
     },
     {{"button click", 1}}},
    {"ButtonSpaceBar",
     [](Sandbox& f) {
         f.button->SetFocus();
         PressKey(*f.button, Key::Space);
     },
     {{"button click", 1}}},
    {"ButtonCaptionFromCode", [](Sandbox& f) { f.button->SetCaption("new"); }, {}},
    {"ControlsShownHiddenEnabledFromCode",
     [](Sandbox& f) {
         // None of these changes the text of an edit or the check of a box, so showing, hiding,
         // disabling and a new caption all stay silent.
         f.hiddenEdit->SetVisible(true);
         f.edit->SetVisible(false);
         f.button->SetEnabled(false);
         f.label->SetCaption("changed");
     },
     {}},
    {"MenuItemClicked", [](Sandbox& f) { testing::ClickMenuItem(*f.item); }, {{"item click", 1}}},
    // Alt alone, or F10, selects the menu bar; Return runs the command, Escape leaves the bar.
    {"AltThenReturnRunsTheMenuCommand",
     [](Sandbox& f) {
         // The focus is put on the button on purpose: if the bar did not take the Return key, the
         // button would be pressed and the map would hold "button click" instead.
         f.button->SetFocus();
         testing::PressKeyOnFocus(Key::Alt);
         testing::PressKeyOnFocus(Key::Return);
     },
     {{"item click", 1}}},
    {"F10ThenReturnRunsTheMenuCommand",
     [](Sandbox& f) {
         f.button->SetFocus();
         testing::PressKeyOnFocus(Key::F10);
         testing::PressKeyOnFocus(Key::Return);
     },
     {{"item click", 1}}},
    // On the bar the arrows go from command to command, wrapping at either end.
    {"F10ThenRightThenReturnRunsTheNextCommand",
     [](Sandbox& f) {
         // F10 selects the first command and Right moves to the second. The keys go in together
         // because the Win32 menu loop reads them from the queue and does not return until the
         // menu is left.
         f.button->SetFocus();
         testing::PressInOneGo({Key::F10, Key::Right, Key::Return});
     },
     {{"next item click", 1}}},
    {"AltThenLeftWrapsToTheLastCommand",
     [](Sandbox& f) {
         // Left from the first of the three commands wraps round to the third.
         f.button->SetFocus();
         testing::PressInOneGo({Key::Alt, Key::Left, Key::Return});
     },
     {{"last item click", 1}}},
    {"AltThenEscapeLeavesTheMenuBar",
     [](Sandbox& f) {
         f.button->SetFocus();
         testing::PressKeyOnFocus(Key::Alt);
         testing::PressKeyOnFocus(Key::Escape);
         // The call returns the control that has the focus after the key. Its being the button,
         // and the one button click, show that Escape gave the keyboard back.
         EXPECT_EQ(testing::PressKeyOnFocus(Key::Return), f.button);
     },
     {{"button click", 1}}},
    // The arrow keys move the focus among the controls of one parent, as in the classic form
    // library, and reach an unchecked radio button, which they check.
    {"ArrowFromButtonOntoUncheckedRadioChecksIt",
     [](Sandbox& f) {
         // Going back from the button, the label is passed over because it takes no focus, and
         // radio B is the next that does.
         f.button->SetFocus();
         PressKey(*f.button, Key::Up);
         EXPECT_TRUE(f.radioB->Focused());
         EXPECT_TRUE(f.radioB->Checked());
     },
     {{"radioB click", 1}}},
    {"ArrowBetweenRadiosChecksTheNext",
     [](Sandbox& f) {
         // The click leaves A checked and its count is dropped. The arrow then checks B and
         // unchecks A, and only B reports it.
         ClickOn(*f.radioA);
         f.calls.clear();
         PressKey(*f.radioA, Key::Down);
         EXPECT_TRUE(f.radioB->Checked());
         EXPECT_FALSE(f.radioA->Checked());
     },
     {{"radioB click", 1}}},
    {"ArrowWrapsAroundAndSkipsHidden",
     [](Sandbox& f) {
         f.button->SetFocus();
         PressKey(*f.button, Key::Right);  // past the last of the window's controls: the edit
         EXPECT_TRUE(f.edit->Focused());
         // The hidden edit lies between the check box and the edit and is stepped over.
         f.box->SetFocus();
         PressKey(*f.box, Key::Left);
         EXPECT_TRUE(f.edit->Focused());
     },
     {}},
    {"ArrowFromCheckBoxMovesWithoutToggling",
     [](Sandbox& f) {
         // The hidden check box is stepped over, so the next control is radio A. It is unchecked,
         // and arriving on it checks it, which is the one event here; the box left behind keeps
         // its state.
         f.box->SetFocus();
         PressKey(*f.box, Key::Down);
         EXPECT_TRUE(f.radioA->Focused());
         EXPECT_FALSE(f.box->Checked());
     },
     {{"radioA click", 1}}},
    {"ArrowStaysInsideItsParent",
     [](Sandbox& f) {
         f.inner->SetFocus();
         PressKey(*f.inner, Key::Down);  // the only control of its group box
         EXPECT_TRUE(f.inner->Focused());
     },
     {}},
    {"ArrowInAnEditMovesNothing",
     [](Sandbox& f) {
         // An edit keeps the arrows for itself, where the same keys on the button or the check box
         // would move the focus.
         f.edit->SetFocus();
         PressKey(*f.edit, Key::Down);
         PressKey(*f.edit, Key::Left);
         EXPECT_TRUE(f.edit->Focused());
     },
     {}},
};

// The row's name becomes the end of the test's name, so it must be unique in the table and made of
// letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Controls, ToolkitEventRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// The handler gets the character by reference and may set it to zero. Of a, x, ж and b the second
// and third are discarded, leaving "ab", and Backspace takes the b. All five keys pass through the
// handler, Backspace as the character \b.
TEST(ToolkitEdit, KeyPressHandlerSeesEachTypedCharacterAndZeroDiscardsIt)
{
    Sandbox form;
    form.Show();
    std::u32string seen;
    form.edit->OnKeyPress = [&](TObject*, char32_t& key) {
        seen += key;
        if (key == U'x' || key == U'ж')
            key = 0;
    };
    form.edit->SetText("");
    TypeInto(*form.edit, "axжb");
    PressKey(*form.edit, Key::Backspace);
    PressKey(*form.edit, Key::Left);  // keys that type nothing never reach the handler
    EXPECT_EQ(form.edit->Text(), "a");
    EXPECT_EQ(seen, U"axжb\b");
}

// A character typed with modifiers must not slip past the handler, and neither must text that an
// input method hands over.
TEST(ToolkitEdit, KeyPressHandlerDecidesWhateverModifiersTheKeyCarries)
{
    Sandbox form;
    form.Show();
    form.edit->OnKeyPress = [](TObject*, char32_t& key) {
        if (key != U'1')
            key = 0;
    };
    form.edit->SetText("");
    // The int braces give all three values one type, without which the list could not be deduced.
    // Each round types an a, and each is zeroed.
    for (int modifiers : {int{testing::Alt}, int{testing::Meta}, testing::Control | testing::Alt})
        testing::TypeCharacter(*form.edit, U'a', modifiers);
    // Both characters arrive in one commit but are judged one by one: ж is dropped and 1 is kept.
    testing::CommitFromInputMethod(*form.edit, "ж1");
    EXPECT_EQ(form.edit->Text(), "1");
}

TEST(ToolkitEdit, MaskedTextIsKeptWhenTheFocusComesBack)
{
    Sandbox form;
    form.Show();
    ASSERT_TRUE(testing::WaitUntilActive(form));
    form.edit->SetMasked(true);
    form.edit->SetText("");
    ClickOn(*form.edit);
    TypeInto(*form.edit, "pw");
    ClickOn(*form.box);
    ClickOn(*form.edit);  // in the middle, past the end of the short text
    TypeInto(*form.edit, "x");
    // A field that started afresh when the focus came back would hold only "x" here. Backspace
    // must likewise take one character, not the whole text.
    EXPECT_EQ(form.edit->Text(), "pwx");
    PressKey(*form.edit, Key::Backspace);
    EXPECT_EQ(form.edit->Text(), "pw");
}

// Whatever the click handler does to the text is done while it is still masked; then each press
// of the eye, by the mouse or by its key, shows or masks it in turn, and masking again masks it.
TEST(ToolkitEdit, EyeRaisesTheClickBeforeTheTextIsShownThenTogglesIt)
{
    Sandbox form;
    form.Show();
    ASSERT_TRUE(testing::WaitUntilActive(form));
    form.edit->SetMasked(true);
    std::vector<bool> revealedAtClick;
    // Takes the place of the counting handler. It notes whether the text is shown at the moment of
    // the click, then empties the text, so the checks can tell what ran first.
    form.edit->OnClick = [&](TObject*) {
        revealedAtClick.push_back(form.edit->Revealed());
        form.edit->SetText("");
    };
    testing::PressReveal(*form.edit);
    EXPECT_TRUE(form.edit->Revealed());
    EXPECT_EQ(testing::FocusedControl(), form.edit) << "the eye kept the focus";
    TypeInto(*form.edit, "pw");
    // The text is shown by now, so the handler notes true, empties the "pw" just typed, and only
    // then is the field masked again.
    PressKey(*form.edit, Key::AltF8);
    EXPECT_FALSE(form.edit->Revealed());
    EXPECT_EQ(revealedAtClick, (std::vector<bool>{false, true}));
    EXPECT_EQ(form.edit->Text(), "") << "the click handler ran before each toggle";

    // Without a handler nothing empties the field, so the typed text lives through the toggle and
    // the next character is added to it.
    form.edit->OnClick = nullptr;
    TypeInto(*form.edit, "pw");
    PressKey(*form.edit, Key::AltF8);
    EXPECT_TRUE(form.edit->Revealed());
    TypeInto(*form.edit, "x");
    EXPECT_EQ(form.edit->Text(), "pwx") << "Alt let go after the key opened the menu bar";
    // The edit was masked all along and only its text was revealed, so masking it again is not an
    // empty call: it takes the reveal back.
    form.edit->SetMasked(true);
    EXPECT_FALSE(form.edit->Revealed());
    // The result is tested before it is read, since it may be empty. The eye is still announced to
    // a screen reader, now as unchecked.
    ASSERT_TRUE(testing::HearReveal(*form.edit));
    EXPECT_FALSE(testing::HearReveal(*form.edit)->checked);
}

TEST(ToolkitRadioButton, TabReachesOnlyTheCheckedOneOfAGroup)
{
    Sandbox form;
    form.Show();
    ASSERT_TRUE(testing::WaitUntilActive(form));
    form.box->SetFocus();
    // With neither radio button checked, Tab passes both and goes straight to the button.
    EXPECT_EQ(testing::PressTab(), form.button);

    form.radioB->SetChecked(true);
    form.box->SetFocus();
    // With B checked, Tab stops there, passing A although A comes first in the order, and then
    // leaves the group.
    EXPECT_EQ(testing::PressTab(), form.radioB);
    EXPECT_EQ(testing::PressTab(), form.button);
}

// A window with a read-only text between two buttons, the second its cancel button.
class MemoWindow : public TForm {
public:
    // The controls are added in the same order as the tab order, with the memo in the middle, so
    // Tab and Backtab must both go through it to reach the far button.
    MemoWindow() : TForm("memo window")
    {
        Designer d(*this);
        before = d.Button(*this, "before", {8, 8, 75, 25}, "before");
        memo = Add<TMemo>(*this, "memo");
        memo->SetDesignBounds({8, 40, 180, 80});
        // Two lines give the Down key a line to move to inside the memo.
        memo->SetText("first line\nsecond line");
        cancel = d.Button(*this, "cancel", {8, 128, 75, 25}, "cancel");
        // This makes the Escape key press the button wherever the focus is in the window.
        cancel->SetCancel(true);
        SetTabOrder({before, memo, cancel});
        before->OnClick = [this](TObject*) { ++clicks["before"]; };
        cancel->OnClick = [this](TObject*) { ++clicks["cancel"]; };
        SetClientSize(200, 160);
    }

    std::map<std::string, int> clicks;
    TButton* before;
    TMemo* memo;
    TButton* cancel;
};

class ToolkitMemo : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test sends keys
    // to a window that is not active.
    void SetUp() override
    {
        window.Show();
        ASSERT_TRUE(testing::WaitUntilActive(window));
    }
    // Built anew for each test, so the clicks start out empty.
    MemoWindow window;
};

TEST_F(ToolkitMemo, TabEntersAndLeavesItWithoutTyping)
{
    window.before->SetFocus();
    EXPECT_EQ(testing::PressTab(), window.memo);
    EXPECT_EQ(testing::PressTab(), window.cancel);
    EXPECT_EQ(testing::PressKeyOnFocus(Key::Backtab), window.memo);
    EXPECT_EQ(testing::PressKeyOnFocus(Key::Backtab), window.before);
    EXPECT_TRUE(window.clicks.empty());
}

// The constructor never asks for it, so being read-only is how a memo starts out. Two letters and
// a Backspace leave the text as it was.
TEST_F(ToolkitMemo, ReadOnlyItTakesNoTypingAndKeepsTheArrows)
{
    window.memo->SetFocus();
    TypeInto(*window.memo, "xy");
    PressKey(*window.memo, Key::Backspace);
    PressKey(*window.memo, Key::Down);  // the caret's, not a move to the next control
    EXPECT_EQ(testing::FocusedControl(), window.memo);
    EXPECT_EQ(window.memo->Text(), "first line\nsecond line");
    EXPECT_TRUE(window.memo->ReadOnly());
    EXPECT_TRUE(window.clicks.empty());
}

TEST_F(ToolkitMemo, EscapePressesTheCancelButtonFromAnywhereInTheWindow)
{
    window.memo->SetFocus();
    testing::PressKeyOnFocus(Key::Escape);
    window.before->SetFocus();
    testing::PressKeyOnFocus(Key::Escape);
    // The whole map is compared, so this also says that Escape did not press the button which had
    // the focus.
    EXPECT_EQ(window.clicks, (std::map<std::string, int>{{"cancel", 2}}));

    // The count stays at two, and the other button is not pressed in its place.
    window.cancel->SetEnabled(false);  // a disabled cancel button is not pressed by its key
    window.memo->SetFocus();
    testing::PressKeyOnFocus(Key::Escape);
    EXPECT_EQ(window.clicks, (std::map<std::string, int>{{"cancel", 2}}));
}

TEST(ToolkitForm, ShowHideAndCloseRunTheirHandlers)
{
    Sandbox form;
    std::vector<std::string> order;
    // Notes whether the window was already on screen when the handler ran, so the order of the two
    // is part of the text compared below.
    form.OnShow = [&](TObject*) { order.push_back(form.Peer().Visible() ? "show on screen" : "show"); };
    form.OnHide = [&](TObject*) { order.push_back("hide"); };
    form.OnClose = [&](TObject*, TCloseAction&) { order.push_back("close"); };

    form.Show();
    EXPECT_EQ(order, std::vector<std::string>{"show"});  // inside Show, before it appears
    form.Show();                                         // already shown: nothing runs again
    // The close handler runs first and may still change the action; left alone, the form is hidden
    // and the hide handler follows.
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(order, (std::vector<std::string>{"show", "close", "hide"}));

    // A handler that answers caNone calls the closing off, and the form stays visible.
    form.OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::caNone; };
    form.Show();
    form.Close();
    EXPECT_TRUE(form.Visible());
}

TEST(ToolkitForm, CloseRequestFromTheWindowSystemTakesTheFormsOwnPath)
{
    Sandbox form;
    int closes = 0;
    // A window that was merely hidden would leave this at zero, and one closed by two paths would
    // raise it to two.
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    form.Show();
    testing::RequestClose(form);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.Visible());
}

TEST(ToolkitForm, DesignScalesWithTheWindowFont)
{
    Sandbox form;
    TFont big;
    big.Names = {"DejaVu Sans"};
    big.Height = 22;
    form.SetWindowFont(big);
    // At least as much as the font's height grew over the designs' 13 pixels.
    const double ratio = form.Peer().DesignScale(big);
    // The height grew from 13 to 22, a ratio of about 1.69, so the scale must at least pass 1.5.
    // This also keeps the comparisons below from holding at a scale of one.
    ASSERT_GT(ratio, 1.5);
    EXPECT_DOUBLE_EQ(form.Scale(), ratio);
    form.SetClientSize(442, 423);
    Designer d(form);
    TButton* placed = d.Button(form, "placed", {8, 328, 225, 81}, "x");
    // Rounds to the nearest pixel for positive values. At a ratio of 1.7, 8 becomes 13.6 and so
    // 14, while 442 becomes 751.4 and so 751.
    const auto scaled = [&](int v) { return static_cast<int>(v * ratio + 0.5); };
    EXPECT_EQ(form.Peer().ClientSize(), (TSize{scaled(442), scaled(423)}));
    EXPECT_EQ(placed->Bounds(), (Box{scaled(8), scaled(328), scaled(225), scaled(81)}));
}

TEST(ToolkitGuard, ThrowingHandlerIsShownInTheErrorBoxAndTheProgramGoesOn)
{
    Application.SetTitle("Песочница");
    Sandbox form;
    form.Show();
    int after = 0;
    // The exception leaves the handler inside the toolkit's own event handling, which must catch
    // it and show its message.
    form.button->OnClick = [](TObject*) { throw std::runtime_error("Сломалось"); };
    form.box->OnClick = [&](TObject*) { ++after; };
    // Must exist before the click, because the error box is modal and the click does not return
    // until the box is answered.
    ModalAnswerer answerer;
    ClickOn(*form.button);
    ClickOn(*form.box);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0],
              (testing::SeenBox{"Песочница", "Сломалось.", testing::BoxIcon::Stop, 1}));
    // The click after the error still reached its handler.
    EXPECT_EQ(after, 1);
}

// The last character is compared with the full stop. Comma and closing bracket have lower codes
// and stay as they are, as does a full stop itself, while the slash, one code above, gets one
// added. An empty message stays empty.
TEST(ToolkitErrorBox, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    const std::pair<std::string, std::string> rows[] = {
        {"", ""},
        {"Сломалось", "Сломалось."},
        {"disk full", "disk full."},
        {"error 7", "error 7."},
        {"done.", "done."},
        {"what?", "what?."},      // '?' sorts after '.'
        {"list,", "list,"},       // ',' sorts before '.'
        {"quoted)", "quoted)"},   // ')' sorts before '.'
        {"path/", "path/."},
    };
    for (const auto& [message, shown] : rows)
        EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

TEST(ToolkitConversions, StrToIntIsStrict)
{
    EXPECT_EQ(StrToInt("3"), 3);
    EXPECT_EQ(StrToInt("-12"), -12);
    EXPECT_EQ(StrToInt("+5"), 5);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as a difference because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    // The whole string must be a number in range: blanks on either side, a sign alone, two signs,
    // a hexadecimal prefix, a digit outside ASCII and one past the largest int all throw.
    for (const char* bad : {"", " 3", "3 ", "x", "1.5", "2147483648", "-", "+", "+-1", "0x10", "٣"})
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
    EXPECT_EQ(IntToStr(5), "5");
}

}  // namespace
}  // namespace velmarot
