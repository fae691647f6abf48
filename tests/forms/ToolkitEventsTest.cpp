// The toolkit's event rules: for each kind of control and each change, by code or by the user,
// with and without a real change, how often its handler ran.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QMenuBar>
#include <QTest>

#include "ModalAnswerer.h"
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
using testing::ModalAnswerer;
using testing::TypeInto;

// One window with a control of every kind, each handler counting its calls.
class Sandbox : public TForm {
public:
    // Handlers are attached after the controls have their starting text, so nothing raised while
    // building is counted. The rules lean on that starting state: both edits hold "start", and the
    // boxes and radio buttons are unchecked.
    Sandbox() : TForm(QStringLiteral("sandbox"))
    {
        Designer d(*this);
        QWidget* c = Client();
        edit = d.Edit(c, "edit", {8, 8, 120, 21}, "start", Shown::Yes);
        hiddenEdit = d.Edit(c, "hiddenEdit", {8, 32, 120, 21}, "start", Shown::No);
        box = d.CheckBox(c, "box", {8, 56, 120, 17}, "box");
        hiddenBox = d.CheckBox(c, "hiddenBox", {8, 74, 120, 17}, "hidden");
        // Hidden on the widget itself, as this call takes no Shown argument. Qt keeps an
        // explicitly hidden child hidden when its window is shown, so the box is still unseen when
        // the rule changes it.
        hiddenBox->hide();
        radioA = d.RadioButton(c, "radioA", {8, 92, 120, 17}, "A");
        radioB = d.RadioButton(c, "radioB", {8, 110, 120, 17}, "B");
        label = d.Label(c, "label", {8, 130, 60, 13}, "link", Shown::Yes, TLabel::Sizing::Fixed);
        button = d.Button(c, "button", {8, 150, 75, 25}, "press");
        item = new TMenuItem(this, QStringLiteral("item"));
        // These names are the keys the rule table expects, so the spelling must match there
        // exactly.
        Count(edit->OnChange, "edit change");
        Count(edit->OnClick, "edit click");
        Count(hiddenEdit->OnChange, "hidden edit change");
        Count(box->OnClick, "box click");
        Count(hiddenBox->OnClick, "hidden box click");
        Count(radioA->OnClick, "radioA click");
        Count(radioB->OnClick, "radioB click");
        Count(label->OnClick, "label click");
        Count(button->OnClick, "button click");
        Count(item->OnClick, "item click");
        SetClientSize(200, 200);
    }

    // The name is captured by value because the reference ends with this call, while the handler
    // runs much later.
    void Count(TNotifyEvent& event, const std::string& name)
    {
        event = [this, name](QObject*) { ++calls[name]; };
    }

    // An entry appears on a handler's first call. One that has not run is absent rather than zero,
    // which lets a rule expect {} for silence.
    std::map<std::string, int> calls;
    TEdit* edit;
    TEdit* hiddenEdit;
    TCheckBox* box;
    TCheckBox* hiddenBox;
    TRadioButton* radioA;
    TRadioButton* radioB;
    TLabel* label;
    TButton* button;
    TMenuItem* item;
};

// One row of the table: a change made to a freshly shown Sandbox, and the whole map of counts it
// must leave.
struct EventRule {
    const char* name;
    std::function<void(Sandbox&)> change;
    std::map<std::string, int> expected;  // handlers not named must not run
};

// GoogleTest finds this through the argument's namespace, so it must stay beside EventRule; a
// failing rule is then printed by name instead of as raw bytes.
void PrintTo(const EventRule& rule, std::ostream* out)
{
    *out << rule.name;
}

class ToolkitEventRules : public ::testing::TestWithParam<EventRule> {};

// Each rule gets its own window, so no text, check mark or count carries over from one row to the
// next.
TEST_P(ToolkitEventRules, RaiseTheirHandlersExactly)
{
    Sandbox form;
    form.Show();
    // Mouse and key events are sent to a window already on screen, so the test waits for the
    // exposure first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Whatever showing the window may have raised is dropped; the counts cover the change alone.
    form.calls.clear();
    GetParam().change(form);
    // Comparing whole maps catches an unexpected handler as well as a wrong count.
    EXPECT_EQ(form.calls, GetParam().expected);
}

const EventRule kRules[] = {
    {"EditTextFromCodeChanged", [](Sandbox& f) { f.edit->SetText("other"); }, {{"edit change", 1}}},
    {"EditTextFromCodeSame", [](Sandbox& f) { f.edit->SetText("start"); }, {}},
    {"HiddenEditTextFromCode", [](Sandbox& f) { f.hiddenEdit->SetText("other"); },
     {{"hidden edit change", 1}}},
    {"EditTypedTwoCharacters", [](Sandbox& f) { TypeInto(f.edit, "ab"); }, {{"edit change", 2}}},
    {"EditClicked", [](Sandbox& f) { ClickOn(static_cast<QWidget*>(f.edit)); }, {{"edit click", 1}}},
    {"EditDoubleClicked",  // as it arrives: press, release, double-click, release
     [](Sandbox& f) {
         QTest::mouseClick(f.edit, Qt::LeftButton);
         QTest::mouseDClick(f.edit, Qt::LeftButton);
         // The double-click event stands for the second press, so its release is sent by hand. The
         // first click counts one and this pair the second, giving two.
         QTest::mouseRelease(f.edit, Qt::LeftButton);
     },
     {{"edit click", 2}}},
    {"EditRightClicked", [](Sandbox& f) { QTest::mouseClick(f.edit, Qt::RightButton); }, {}},
    {"EditPressedInsideReleasedOutside",
     [](Sandbox& f) {
         QTest::mousePress(f.edit, Qt::LeftButton);
         // The point is relative to the edit, so (-5, -5) lies beyond its top left corner. A press
         // without a release inside is no click.
         QTest::mouseRelease(f.edit, Qt::LeftButton, {}, QPoint(-5, -5));
     },
     {}},
    {"EditEnteredByTab",
     [](Sandbox& f) {
         f.button->setFocus();
         QTest::keyClick(f.button, Qt::Key_Backtab);
     },
     {}},
    {"CheckBoxCheckedFromCode", [](Sandbox& f) { f.box->SetChecked(true); }, {{"box click", 1}}},
    {"CheckBoxSameStateFromCode", [](Sandbox& f) { f.box->SetChecked(false); }, {}},
    {"CheckBoxBothWaysFromCode",
     [](Sandbox& f) {
         // Both directions are real changes for a check box, so two calls are expected; a radio
         // button differs, as its unchecking is silent.
         f.box->SetChecked(true);
         f.box->SetChecked(false);
     },
     {{"box click", 2}}},
    {"HiddenCheckBoxFromCode", [](Sandbox& f) { f.hiddenBox->SetChecked(true); },
     {{"hidden box click", 1}}},
    {"CheckBoxClickedTwice",
     [](Sandbox& f) {
         ClickOn(f.box);
         ClickOn(f.box);
     },
     {{"box click", 2}}},
    {"CheckBoxSpaceBar",
     [](Sandbox& f) {
         f.box->setFocus();
         QTest::keyClick(f.box, Qt::Key_Space);
     },
     {{"box click", 1}}},
    {"RadioCheckedFromCode", [](Sandbox& f) { f.radioA->SetChecked(true); }, {{"radioA click", 1}}},
    {"RadioUncheckedFromCode",
     [](Sandbox& f) {
         f.radioA->SetChecked(true);
         // Checking has just raised one click. Clearing it leaves the unchecking alone to be
         // measured, and that must raise nothing.
         f.calls.clear();
         f.radioA->SetChecked(false);
         EXPECT_FALSE(f.radioA->Checked());
     },
     {}},
    {"RadioClickedUnchecked", [](Sandbox& f) { ClickOn(f.radioA); }, {{"radioA click", 1}}},
    {"RadioClickedAlreadyChecked",
     [](Sandbox& f) {
         ClickOn(f.radioA);
         // The first click did the checking and was counted; from here only the click on an
         // already checked button is measured.
         f.calls.clear();
         ClickOn(f.radioA);
     },
     {}},
    {"RadioSiblingClickedUnchecksWithoutEvent",
     [](Sandbox& f) {
         ClickOn(f.radioA);
         ClickOn(f.radioB);
         // Checking B unchecks A without running A's handler, so A's count stays at the one from
         // its own click.
         EXPECT_FALSE(f.radioA->Checked());
     },
     {{"radioA click", 1}, {"radioB click", 1}}},
    {"LabelClicked", [](Sandbox& f) { ClickOn(static_cast<QWidget*>(f.label)); }, {{"label click", 1}}},
    {"ButtonClicked", [](Sandbox& f) { ClickOn(f.button); }, {{"button click", 1}}},
    {"ButtonReturnKey",
     [](Sandbox& f) {
         f.button->setFocus();
         QTest::keyClick(f.button, Qt::Key_Return);
     },
     {{"button click", 1}}},
    {"ButtonCaptionFromCode", [](Sandbox& f) { f.button->SetCaption("new"); }, {}},
    {"ControlsShownHiddenEnabledFromCode",
     [](Sandbox& f) {
         // Several silent changes share one row: a call from any counted handler would put an
         // entry in the map and fail it.
         f.hiddenEdit->show();
         f.edit->hide();
         f.button->setEnabled(false);
         f.label->SetCaption("changed");
     },
     {}},
    {"MenuItemTriggered",
     [](Sandbox& f) {
         QMenuBar* bar = f.menuBar();
         // The item sits directly on the bar, so its rectangle there, in the bar's own
         // coordinates, gives the point to click.
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(f.item).center());
     },
     {{"item click", 1}}},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Controls, ToolkitEventRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// Traced: "a" is kept, "x" is zeroed and dropped, "b" makes "ab", Backspace leaves "a", and Left
// changes nothing. The handler saw a, x, b and the backspace character.
TEST(ToolkitEdit, KeyPressHandlerDiscardsACharacterBySettingItToZero)
{
    Sandbox form;
    form.Show();
    QString seen;
    form.edit->OnKeyPress = [&](QObject*, QChar& key) {
        // Recorded before the key is zeroed, so the discarded "x" still shows in what the handler
        // saw.
        seen += key;
        if (key == u'x')
            key = QChar(0);
    };
    // The edit starts with "start"; emptying it leaves just what is typed to compare.
    form.edit->SetText("");
    TypeInto(form.edit, "axb");
    QTest::keyClick(form.edit, Qt::Key_Backspace);
    QTest::keyClick(form.edit, Qt::Key_Left);  // keys that type nothing never reach the handler
    EXPECT_EQ(form.edit->Text(), "a");
    EXPECT_EQ(seen, QStringLiteral("axb\b"));
}

TEST(ToolkitRadioButton, TabReachesOnlyTheCheckedOneOfAGroup)
{
    Sandbox form;
    form.Show();
    // Qt gives keyboard focus within the active window, so being exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The calls build one chain, edit, radioA, radioB, box, and must run in this order, since each
    // places its second widget after its first.
    QWidget::setTabOrder(form.edit, form.radioA);
    QWidget::setTabOrder(form.radioA, form.radioB);
    QWidget::setTabOrder(form.radioB, form.box);
    form.edit->setFocus();
    // With neither radio button checked, Tab passes over both and lands on the box.
    EXPECT_EQ(testing::PressTab(), form.box);

    // Now the group has a checked button: Tab skips radioA, stops at radioB, then leaves the group
    // for the box.
    form.radioB->SetChecked(true);
    form.edit->setFocus();
    EXPECT_EQ(testing::PressTab(), form.radioB);
    EXPECT_EQ(testing::PressTab(), form.box);
}

TEST(ToolkitForm, ShowHideAndCloseRunTheirHandlers)
{
    Sandbox form;
    std::vector<std::string> order;
    form.OnShow = [&](QObject*) { order.push_back("show"); };
    form.OnHide = [&](QObject*) { order.push_back("hide"); };
    form.OnClose = [&](QObject*, TCloseAction&) { order.push_back("close"); };

    form.Show();
    EXPECT_EQ(order, std::vector<std::string>{"show"});  // inside Show, before it returns
    form.Show();                                         // already shown: nothing runs again
    form.Close();
    EXPECT_FALSE(form.isVisible());
    // The close handler runs before the hiding, which is what lets it still refuse. The second
    // Show added no entry.
    EXPECT_EQ(order, (std::vector<std::string>{"show", "close", "hide"}));

    // The action is passed by reference, and caNone written into it keeps the window open.
    form.OnClose = [](QObject*, TCloseAction& action) { action = TCloseAction::caNone; };
    form.Show();
    form.Close();
    EXPECT_TRUE(form.isVisible());
}

TEST(ToolkitForm, CentredOnTheDesktopOnTheFirstShowingOnly)
{
    Sandbox form;
    form.Show();
    // Placed by its own size: the window system's frame is known only once it is mapped.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The division is in whole pixels: a desktop 800 wide and a form 200 wide give a left edge of
    // 300.
    EXPECT_EQ(form.frameGeometry().left(), (desktop.width() - form.width()) / 2);
    EXPECT_EQ(form.frameGeometry().top(), (desktop.height() - form.height()) / 2);
    form.Hide();
    // A place of its own, away from the centre, shows whether the second showing centres the form
    // again.
    form.move(10, 20);
    form.Show();
    EXPECT_EQ(form.pos(), QPoint(10, 20));
}

TEST(ToolkitForm, SmallerThanItsContentsScrollsThemInPlace)
{
    Sandbox form;
    form.Show();
    const QRect before = form.button->geometry();
    // Far smaller than the 200 by 200 client area, so both scroll bars are needed.
    form.resize(60, 60);
    // Lets the event loop deliver the resize and lay out the scroll bars before they are looked
    // at.
    QTest::qWait(20);
    auto* scroller = form.findChild<QAbstractScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    // Geometry is relative to the parent widget, so this proves the button was neither moved nor
    // resized within the contents.
    EXPECT_EQ(form.button->geometry(), before);
}

TEST(ToolkitForm, DesignScalesWithTheWindowFontsTextHeight)
{
    Sandbox form;
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(22);
    form.SetWindowFont(big);
    // 13 is the text height the design was drawn for. A font 26 high gives a ratio of 2, turning a
    // left of 8 into 16 and a width of 225 into 450.
    const double ratio = QFontMetrics(big).height() / 13.0;
    // Near a ratio of 1 the scaled and unscaled sizes would coincide and the test would prove
    // nothing.
    ASSERT_GT(ratio, 1.5);
    form.SetClientSize(442, 423);
    // The font is set before the size and the new button, so both are worked out with the new
    // ratio.
    Designer d(form);
    TButton* placed = d.Button(form.Client(), "placed", {8, 328, 225, 81}, "x");
    // Adding a half before the cut rounds to the nearest pixel: at a height of 25 the ratio is
    // about 1.923, so 81 gives 155.77 and becomes 156.
    const auto scaled = [&](int v) { return static_cast<int>(v * ratio + 0.5); };
    EXPECT_EQ(form.Client()->size(), QSize(scaled(442), scaled(423)));
    EXPECT_EQ(placed->geometry(), QRect(scaled(8), scaled(328), scaled(225), scaled(81)));
}

TEST(ToolkitGuard, ThrowingHandlerIsShownInTheErrorBoxAndTheProgramGoesOn)
{
    Sandbox form;
    form.Show();
    int after = 0;
    form.button->OnClick = [](QObject*) { throw std::runtime_error("Сломалось"); };
    form.box->OnClick = [&](QObject*) { ++after; };
    // Must exist before the click, since the error box is modal and would otherwise wait for a
    // person.
    ModalAnswerer answerer;
    ClickOn(form.button);
    ClickOn(form.box);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Велмарот (SourceMod)"));
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Сломалось."));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.seen[0].buttonCount, 1);
    // The second click reached its handler, so the exception ended neither the event loop nor the
    // window's input.
    EXPECT_EQ(after, 1);
}

// The last character decides, by its place in the character table: "/" comes directly after "."
// and gets a stop, while "." itself, "," and ")" do not. An empty message has no last character
// and stays empty.
TEST(ToolkitErrorBox, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    const std::pair<QString, QString> rows[] = {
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
        EXPECT_EQ(ErrorBoxText(message), shown) << message.toStdString();
}

TEST(ToolkitConversions, StrToIntIsStrict)
{
    EXPECT_EQ(StrToInt("3"), 3);
    EXPECT_EQ(StrToInt("-12"), -12);
    EXPECT_EQ(StrToInt("+5"), 5);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be spelled as one negated int literal.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    // Refused are empty text, spaces on either side, letters, a fraction, one past the highest
    // int, a lone sign, a hexadecimal prefix and a digit from outside ASCII.
    for (const char* bad : {"", " 3", "3 ", "x", "1.5", "2147483648", "-", "0x10", "٣"})
        EXPECT_THROW(StrToInt(QString::fromUtf8(bad)), EConvertError) << bad;
    EXPECT_EQ(IntToStr(5), "5");
}

}  // namespace
}  // namespace velmarot
