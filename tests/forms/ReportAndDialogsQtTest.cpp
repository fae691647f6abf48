// The report window, the question and the open dialog on the Qt face, driven by keys inside
// their own modal loops, and what a screen reader reads of the report's text and of the entry
// form's menu commands.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "InEachLanguage.h"
#include "QtFormsFixture.h"
#include "forms/Design.h"
#include "forms/Unit3.h"
#include "toolkit/Dialogs.h"

namespace velmarot {
namespace {

using testing::QtFormsTest;
using testing::WhenReady;

// Typed as a person types it, one key per character, Cyrillic too (QTest's own typing takes only
// ASCII).
void TypeText(QWidget* widget, const QString& text)
{
    // The key code is the upper-case character's, as Qt's letter keys are numbered: "x" is sent as
    // Key_X with the text "x". Cyrillic letters go the same way, and the text argument carries the
    // character as typed. The loop goes by UTF-16 units, so a character beyond the basic plane
    // would be sent as two halves.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Null both when no modal window is up and when the one on top is of another type, so the
// WhenReady conditions use it to tell whether their own dialog has come.
template <typename Widget>
Widget* OpenModal()
{
    return qobject_cast<Widget*>(QApplication::activeModalWidget());
}

const std::string ReportTitle = "Проверка admins_simple.ini";
// Three lines, so that a test can select the middle one, with Cyrillic, straight and angled quotes
// and a dash that must come through display, clipboard and accessibility unchanged.
const std::string ReportText = "SourceMod прочтёт 2 админов, проблем: 1.\n"
                               "Строка 3: неизвестный флаг «w».\n"
                               "\"STEAM_0:1:123\" — Steam ID, иммунитет 99, флаги z";

// Owns a report window of its own beside the two the base fixture creates.
class ReportWindowQtTest : public QtFormsTest {
protected:
    void TearDown() override
    {
        // `report` refers into `made` and dangles from here on.
        made.reset();  // before the fixture looks for windows left
        QtFormsTest::TearDown();
    }
    QPlainTextEdit* Memo() { return qobject_cast<QPlainTextEdit*>(W(report.Memo1)); }
    // Being the active modal window is not enough: the tests send keys to the text, so it must
    // have the focus too.
    bool Open() { return OpenModal<QWidget>() == Window(&report) && Memo()->hasFocus(); }

    // Shows the report and runs `whileOpen` in it; true when the window closed afterwards.
    bool ShowAndThen(const std::function<void()>& whileOpen)
    {
        // Armed first because ShowReport blocks until the window closes; `whileOpen` therefore has
        // to close it as its last step.
        WhenReady inside([this] { return Open(); }, whileOpen);
        report.ShowReport(ReportTitle, ReportText);
        EXPECT_TRUE(inside.acted) << "the report never took the keyboard";
        return !report.Visible();
    }

    // An optional, so that TearDown can destroy the window before the fixture object itself goes.
    // It must stay declared above `report`, which is bound to its content during construction.
    std::optional<TForm3> made{std::in_place};
    TForm3& report = *made;
};

TEST_F(ReportWindowQtTest, TypingChangesNothingAndTheWholeTextIsCopied)
{
    // Emptied first, so that text left by an earlier test cannot pass for a copy.
    QGuiApplication::clipboard()->clear();
    QString afterTyping;
    EXPECT_TRUE(ShowAndThen([&] {
        // Letters, both deleting keys and Return cover the ways plain typing could alter the text.
        TypeText(Memo(), QStringLiteral("xyz"));
        QTest::keyClick(Memo(), Qt::Key_Backspace);
        QTest::keyClick(Memo(), Qt::Key_Delete);
        QTest::keyClick(Memo(), Qt::Key_Return);
        // Read before the select-all and copy, while the window is still open.
        afterTyping = Memo()->toPlainText();
        QTest::keyClick(Memo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Memo(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(Memo(), Qt::Key_Escape);
    }));
    EXPECT_EQ(afterTyping.toStdString(), ReportText);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), ReportText);
}

TEST_F(ReportWindowQtTest, ShiftAndTheArrowsSelectALine)
{
    std::string selected;
    EXPECT_TRUE(ShowAndThen([&] {
        // The cursor starts at the top, so Down goes to the start of the second line and Shift+End
        // selects to its end. End stops at the end of the line as displayed, so the line must not
        // be wrapped. Keeping to one line also avoids the paragraph separator that selectedText()
        // gives in place of a newline.
        QTest::keyClick(Memo(), Qt::Key_Down);
        QTest::keyClick(Memo(), Qt::Key_End, Qt::ShiftModifier);
        selected = Memo()->textCursor().selectedText().toStdString();
        QTest::keyClick(Memo(), Qt::Key_Escape);
    }));
    EXPECT_EQ(selected, "Строка 3: неизвестный флаг «w».");
}

// One way to close the report. The act gets the form itself and finds the widgets through the
// hooks, so it needs nothing from the fixture.
struct Closing {
    const char* name;
    std::function<void(TForm3&)> act;
};

void PrintTo(const Closing& closing, std::ostream* out)
{
    *out << closing.name;
}

class ReportWindowClosing : public ReportWindowQtTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ReportWindowClosing, ReturnsAndGivesTheEntryFormTheKeyboardBack)
{
    // The entry form has to be visible and active before the report opens, or there would be no
    // keyboard to give back.
    StartRun(1);
    ASSERT_TRUE(testing::WaitUntilActive(*form1));
    bool entryFormBlocked = false;
    EXPECT_TRUE(ShowAndThen([&] {
        // Qt can block a window behind a modal one without disabling it, so either sign counts:
        // the form is disabled, or another window is the active modal one.
        entryFormBlocked = !Window(form1)->isEnabled() || QApplication::activeModalWidget() != Window(form1);
        GetParam().act(report);
    }));
    EXPECT_TRUE(entryFormBlocked);
    // Activation arrives as an event after the report has closed, so it is waited for and not read
    // at once.
    EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == Window(form1); }))
        << "the entry form never became active again";
}

const Closing kClosings[] = {
    {"EscapeInTheText", [](TForm3& r) { QTest::keyClick(qt::WidgetOf(*r.Memo1), Qt::Key_Escape); }},
    {"EscapeOnTheButton",
     [](TForm3& r) {
         // Tab must leave the read-only text for the button, so that Escape is tried with the
         // focus there.
         QTest::keyClick(qt::WidgetOf(*r.Memo1), Qt::Key_Tab);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
     }},
    {"SpaceOnTheButton",
     [](TForm3& r) {
         QTest::keyClick(qt::WidgetOf(*r.Memo1), Qt::Key_Tab);
         // Without this check a Space sent straight to the button would pass even if Tab had gone
         // elsewhere.
         ASSERT_EQ(QApplication::focusWidget(), qt::WidgetOf(*r.Button1));
         QTest::keyClick(qt::WidgetOf(*r.Button1), Qt::Key_Space);
     }},
    {"ClickOnTheButton", [](TForm3& r) { QTest::mouseClick(qt::WidgetOf(*r.Button1), Qt::LeftButton); }},
    {"TheWindowSystemsClose", [](TForm3& r) { qt::WindowOf(r)->close(); }},
};

INSTANTIATE_TEST_SUITE_P(Report, ReportWindowClosing, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportWindowQtTest, AScreenReaderReadsTheTextUnderItsTitle)
{
    QString role, name, text;
    bool readOnly = false;
    EXPECT_TRUE(ShowAndThen([&] {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Memo());
        ASSERT_NE(reader, nullptr);
        // Any other role is kept as its number, so a failure tells which one was met.
        role = reader->role() == QAccessible::EditableText ? "text" : QString::number(reader->role());
        name = reader->text(QAccessible::Name);
        readOnly = reader->state().readOnly;
        ASSERT_NE(reader->textInterface(), nullptr);
        // Taken through the text interface from 0 to the character count, the way a screen reader
        // fetches the content, not from the widget.
        text = reader->textInterface()->text(0, reader->textInterface()->characterCount());
        QTest::keyClick(Memo(), Qt::Key_Escape);
    }));
    EXPECT_EQ(role, "text");
    // The title given to ShowReport names the text for the screen reader, while the window's own
    // title stays the design's caption, as the last check shows.
    EXPECT_EQ(name.toStdString(), ReportTitle);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(text.toStdString(), ReportText);
    EXPECT_EQ(Window(&report)->windowTitle().toStdString(), design::ReportWindow.caption);
}

// The entry form's menu bar, in each of the program's languages.
class MenuQtTest : public testing::InEachLanguage<QtFormsTest> {};

// The entry form's menu commands, as a screen reader meets them on the bar.
TEST_P(MenuQtTest, MenuCommandsAreHeardAsMenuItemsByTheirCaptions)
{
    // The bar is queried on the form as SetUp created it; no run is started for this test.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(qt::MenuBarOf(*form1));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::MenuBar);
    std::vector<std::string> heard;
    for (int at = 0; at < bar->childCount(); ++at) {
        QAccessibleInterface* item = bar->child(at);
        EXPECT_EQ(item->role(), QAccessible::MenuItem) << at;
        EXPECT_FALSE(item->state().disabled) << at;
        heard.push_back(item->text(QAccessible::Name).toStdString());
    }
    const std::vector<std::string> captions = English() ? std::vector<std::string>{"Start over!", "Open file…", "Check file"}
                                                        : std::vector<std::string>{"Заново!", "Открыть файл…", "Проверить файл"};
    // Comparing whole lists fixes the number and order of the commands as well as their wording.
    EXPECT_EQ(heard, captions);
}

TEST_P(MenuQtTest, F10AndTheArrowsWalkTheEntryFormsMenuCommands)
{
    StartRun(1);
    ASSERT_TRUE(testing::WaitUntilActive(*form1));
    QMenuBar* bar = qt::MenuBarOf(*form1);
    std::vector<QAction*> walked;
    // F10 puts the keyboard on the bar with N1 active. Three presses of Right go to N2, N3 and
    // round to N1; Left then wraps back to N3. With the starting point that makes five entries.
    testing::PressKeyOnFocus(testing::Key::F10);
    walked.push_back(bar->activeAction());
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        QTest::keyClick(bar, key);
        walked.push_back(bar->activeAction());
    }
    QTest::keyClick(bar, Qt::Key_Escape);
    // Actions are compared by pointer, so the same expectation serves both languages.
    EXPECT_EQ(walked, (std::vector<QAction*>{qt::ActionOf(*form1->N1), qt::ActionOf(*form1->N2),
                                             qt::ActionOf(*form1->N3), qt::ActionOf(*form1->N1),
                                             qt::ActionOf(*form1->N3)}));
}

// `defaultAnswer` and `expected` are indexes into the list of answers; nullopt means the box was
// left without one.
struct Answering {
    const char* name;
    std::size_t defaultAnswer;
    std::function<void(QMessageBox&)> act;
    std::optional<std::size_t> expected;
};

void PrintTo(const Answering& answering, std::ostream* out)
{
    *out << answering.name;
}

class QuestionQtTest : public ::testing::TestWithParam<Answering> {};

TEST_P(QuestionQtTest, AnswersByTheKeys)
{
    const std::vector<std::string> answers = {"Добавить", "Заменить", "Вернуться"};
    QString shownText, shownTitle;
    std::vector<std::string> shownButtons;
    // The box must be visible as well as modal, so that the keys reach it once it is shown.
    WhenReady inside([] { return OpenModal<QMessageBox>() != nullptr && OpenModal<QMessageBox>()->isVisible(); },
                     [&] {
                         QMessageBox& box = *OpenModal<QMessageBox>();
                         shownText = box.text();
                         shownTitle = box.windowTitle();
                         // The captions are copied while the box is open, before the act closes
                         // it.
                         for (QAbstractButton* button : box.buttons())
                             shownButtons.push_back(button->text().toStdString());
                         GetParam().act(box);
                     });
    // Blocks in the box's own loop; the act above runs inside it and supplies the answer.
    const auto answer = AskQuestion("В файле уже есть админы.", "Файл админов", answers, GetParam().defaultAnswer);
    EXPECT_TRUE(inside.acted);
    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_EQ(shownText.toStdString(), "В файле уже есть админы.");
    EXPECT_EQ(shownTitle.toStdString(), "Файл админов");
    // The platform's button layout decides the order of the buttons, so both sides are sorted. By
    // UTF-8 bytes that gives В, Д, З.
    std::sort(shownButtons.begin(), shownButtons.end());
    EXPECT_EQ(shownButtons, (std::vector<std::string>{"Вернуться", "Добавить", "Заменить"}));
}

// Return goes to the box itself and not to a button, so the box has to pass it to its default. The
// second row moves the default to 1 to show that the index is honoured and the first button not
// simply taken.
const Answering kAnswerings[] = {
    {"ReturnTakesTheFirstAsDefault", 0, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, 0},
    {"ReturnTakesAnotherDefault", 1, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, 1},
    {"EscapeIsNoAnswer", 0, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, std::nullopt},
    {"TheWindowSystemsCloseIsNoAnswer", 0, [](QMessageBox& b) { b.close(); }, std::nullopt},
    {"SpaceOnAnotherButtonTakesIt", 0,
     [](QMessageBox& b) {
         for (QAbstractButton* button : b.buttons()) {
             // Found by caption, since its place among the buttons may differ from its index, 2,
             // in the answers.
             if (button->text() == QStringLiteral("Вернуться")) {
                 button->setFocus();
                 QTest::keyClick(button, Qt::Key_Space);
             }
         }
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(Question, QuestionQtTest, ::testing::ValuesIn(kAnswerings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionQtTest, ADefaultThatIsNoAnswerIsRefusedBeforeAnythingIsShown)
{
    // With one answer 0 is the sole valid default, and with none even 0 is out of range. No
    // WhenReady waits here, so the exception has to come before a modal loop starts.
    EXPECT_THROW(AskQuestion("?", "?", {"Да"}, 1), std::invalid_argument);
    EXPECT_THROW(AskQuestion("?", "?", {}, 0), std::invalid_argument);
}

// "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog has no such
// child, and the result is null.
QLineEdit* NameField(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

class OpenDialogQtTest : public testing::InEachLanguage<QtFormsTest> {
protected:
    void SetUp() override
    {
        // Runs first: it sets the language, and the title and filter read below depend on it.
        InEachLanguage::SetUp();
        // The files must exist before the dialog opens, as it refuses names that are not there.
        // One is the offered name, the other a Cyrillic one to type.
        testing::WriteFileBytes(directory.path() / "admins_simple.ini", "\"STEAM_0:1:1\" \"99:z\"\n");
        testing::WriteFileBytes(directory.path() / "другой.ini", "");
        dialog.Title = design::OpenFileTitle;
        dialog.InitialDir = directory.path().string();
        dialog.FileName = "admins_simple.ini";
        dialog.Filter = design::OpenFileFilter;
    }

    // Opens the dialog, types `name` (unless empty) in its file name field and presses `keys`.
    bool Answer(const std::string& name, const std::vector<Qt::Key>& keys)
    {
        // Ready when the keyboard is in the file name field, where the dialog puts it.
        WhenReady inside([] { return OpenModal<QFileDialog>() != nullptr && NameField(*OpenModal<QFileDialog>()) != nullptr
                                     && NameField(*OpenModal<QFileDialog>())->hasFocus(); },
                         [&] {
                             // Title, filters and offered name are noted before a key is pressed,
                             // since a key may close the dialog.
                             QFileDialog& open = *OpenModal<QFileDialog>();
                             shownTitle = open.windowTitle().toStdString();
                             shownFilters = open.nameFilters();
                             QLineEdit* field = NameField(open);
                             offered = field->text().toStdString();
                             if (!name.empty()) {
                                 // Selecting all makes the typed name replace the offered one
                                 // instead of adding to it.
                                 field->selectAll();
                                 TypeText(field, QString::fromStdString(name));
                             }
                             for (Qt::Key key : keys)
                                 QTest::keyClick(field, key);
                             // Still on top after the keys means the dialog did not accept them.
                             // It is noted and rejected here, because Execute would otherwise not
                             // return.
                             if (QApplication::activeModalWidget() == &open)
                                 stayedOpen = true, open.reject();
                         });
        // What the dialog says of a name that is no file, answered as a person answers it.
        WhenReady warning([] { return OpenModal<QMessageBox>() != nullptr && OpenModal<QMessageBox>()->isVisible(); },
                          [&] {
                              // Runs in a loop nested in the key press above: Return on a missing
                              // name opens the warning, this answers it, and then the key press
                              // returns to the check of what is on top. When no warning comes,
                              // `warned` stays empty.
                              warned = OpenModal<QMessageBox>()->text().toStdString();
                              QTest::keyClick(OpenModal<QMessageBox>(), Qt::Key_Return);
                          });
        const bool chosen = dialog.Execute();
        EXPECT_TRUE(inside.acted);
        return chosen;
    }

    TOpenDialog dialog;
    std::string shownTitle, offered, warned;
    QStringList shownFilters;
    bool stayedOpen = false;
};

TEST_P(OpenDialogQtTest, ReturnTakesTheOfferedFileInTheFolderItOpenedIn)
{
    ASSERT_TRUE(Answer("", {Qt::Key_Return}));
    // FileName was a bare name before and holds the full path afterwards.
    EXPECT_EQ(std::filesystem::path(dialog.FileName), directory.path() / "admins_simple.ini");
    EXPECT_EQ(shownTitle, English() ? "Open the admins file" : "Открыть файл админов");
    EXPECT_EQ(offered, "admins_simple.ini");
    const QStringList filters = English() ? QStringList{QStringLiteral("INI files (*.ini)"), QStringLiteral("All files (*.*)")}
                                          : QStringList{QStringLiteral("Файлы INI (*.ini)"), QStringLiteral("Все файлы (*.*)")};
    // The two exact file names come first and are the same in both languages; the two general
    // filters that follow are translated.
    EXPECT_EQ(shownFilters, QStringList({QStringLiteral("admins_simple.ini (admins_simple.ini)"),
                                         QStringLiteral("admins.cfg (admins.cfg)")}) + filters);
}

TEST_P(OpenDialogQtTest, ATypedCyrillicNameIsChosen)
{
    ASSERT_TRUE(Answer("другой.ini", {Qt::Key_Return}));
    // FileName holds UTF-8. A path built from a plain std::string would read it in the platform's
    // narrow encoding, which on Windows need not be UTF-8, so it goes through u8string.
    EXPECT_EQ(std::filesystem::path(std::u8string(dialog.FileName.begin(), dialog.FileName.end())),
              directory.path() / u8"другой.ini");
}

TEST_P(OpenDialogQtTest, EscapeChoosesNothingAndKeepsTheOfferedName)
{
    EXPECT_FALSE(Answer("", {Qt::Key_Escape}));
    // Shows that Escape itself closed the dialog, not the reject() in Answer.
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(warned, "");
    EXPECT_EQ(dialog.FileName, "admins_simple.ini");
}

TEST_P(OpenDialogQtTest, AMissingFileIsNotTakenAndTheDialogStaysOpen)
{
    // False because Answer rejects the dialog that stayed open.
    EXPECT_FALSE(Answer("нет-такого.ini", {Qt::Key_Return}));
    EXPECT_TRUE(stayedOpen);
    // The warning's wording is the toolkit's, so just the file name is looked for.
    EXPECT_NE(warned.find("нет-такого.ini"), std::string::npos) << warned;
    EXPECT_EQ(dialog.FileName, "admins_simple.ini");
}

// Without these two lines the TEST_P bodies above would have no parameter to run with.
VELMAROT_IN_BOTH_LANGUAGES(MenuQtTest);
VELMAROT_IN_BOTH_LANGUAGES(OpenDialogQtTest);

}  // namespace
}  // namespace velmarot
