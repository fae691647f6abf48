// What of the entry form only the Qt face can show: its accessibility events, the password
// field's echo, the selected sample, the immunity's editing keys, the identity mended in place
// and the link handed to the desktop.
#include <algorithm>
#include <cstdlib>

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QDesktopServices>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>

#include "QtFormsFixture.h"
#include "forms/Settings.h"

namespace velmarot {
namespace {

using testing::ClickMenuItem;
using testing::ClickOn;
using testing::ErrorBox;
using testing::QtFormsTest;
using testing::Key;
using testing::ModalAnswerer;
using testing::Notice;
using testing::PressKey;
using testing::ReadFileBytes;
using testing::TypeInto;

class EntryFormQtTest : public QtFormsTest {};
QToolButton* RevealButton(QWidget* edit)
{
    return edit->findChild<QToolButton*>();
}

// What the field's accessibility events carry, as they leave the face for a screen reader.
QObject* heardObject = nullptr;
QStringList heardTexts;

void HearEvent(QAccessibleEvent* event)
{
    if (event->object() != heardObject)
        return;
    switch (event->type()) {
    case QAccessible::TextInserted:
        heardTexts << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        heardTexts << static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated:
        heardTexts << static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved()
                   << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        break;
    case QAccessible::ValueChanged:
        heardTexts << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        break;
    default:
        break;
    }
}

TEST_F(EntryFormQtTest, NoAccessibilityEventOfTheMaskedFieldCarriesWhatWasTyped)
{
    StartRun(1);
    ClickOn(*form1->RadioButton3);
    heardObject = W(form1->Edit2);
    heardTexts.clear();
    // A screen reader's bridge turns on once its bus has answered; offscreen there is none.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")
        || !testing::WaitFor([] { return QAccessible::isActive(); }, 5000))
        GTEST_SKIP() << "this platform has no accessibility bridge: the test runs again on X";
    qt::ListenToAccessibilityUpdates(&HearEvent);

    ClickOn(*form1->Edit2);  // the sample goes
    TypeInto(*form1->Edit2, "sekret");
    PressKey(*form1->Edit2, Key::Backspace);
    testing::Paste(*form1->Edit2, "pasted");
    ASSERT_FALSE(heardTexts.isEmpty()) << "no event was heard at all";
    for (const QString& text : heardTexts)
        EXPECT_EQ(text, QString(text.size(), QChar(0x25CF))) << text.toStdString();
    EXPECT_EQ(form1->Edit2->Text(), "sekrepasted");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(heardObject)->state().passwordEdit);

    // Shown by the user's choice, what is typed may be spoken.
    QTest::mouseClick(RevealButton(W(form1->Edit2)), Qt::LeftButton);
    heardTexts.clear();
    TypeInto(*form1->Edit2, "x");
    EXPECT_EQ(heardTexts, QStringList{QStringLiteral("x")});

    qt::ListenToAccessibilityUpdates(nullptr);
}

TEST_F(EntryFormQtTest, PasswordIsAlwaysMaskedAndKeepsWhatWasTyped)
{
    StartRun(1);
    ClickOn(*form1->RadioButton3);
    auto* password = static_cast<QLineEdit*>(W(form1->Edit2));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    // Type, leave, come back, type more: nothing typed is thrown away.
    ClickOn(*form1->Edit2);
    TypeInto(*form1->Edit2, "secret");
    ClickOn(*form1->Edit1);
    ClickOn(*form1->Edit2);
    TypeInto(*form1->Edit2, "x");
    EXPECT_EQ(form1->Edit2->Text(), "secretx");
    PressKey(*form1->Edit2, Key::Backspace);
    EXPECT_EQ(form1->Edit2->Text(), "secret");

    // A screen reader knows it for a password and never reads it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(password);
    EXPECT_TRUE(reader->state().passwordEdit);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Пароль"));
    EXPECT_FALSE(reader->text(QAccessible::Value).contains(QStringLiteral("secret")));

    QToolButton* reveal = RevealButton(password);
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(reveal->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(reveal)->text(QAccessible::Name),
              QStringLiteral("Показать пароль (Alt+F8)"));
    QTest::mouseClick(reveal, Qt::LeftButton);
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(password->displayText(), QStringLiteral("secret"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(reveal)->text(QAccessible::Name),
              QStringLiteral("Скрыть пароль (Alt+F8)"));
    QTest::mouseClick(reveal, Qt::LeftButton);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    QTest::mouseClick(reveal, Qt::LeftButton);  // revealed, then another mode and back: masked
    ClickOn(*form1->RadioButton1);
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(reveal->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(password)->text(QAccessible::Name),
              QStringLiteral("Steam ID"));
    ClickOn(*form1->RadioButton3);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

// Whether each 2 × 2 block of pixels is one colour: what doubling a small picture's pixels gives.
bool EveryPixelDoubled(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner || image.pixel(x + 1, y + 1) != corner)
                return false;
        }
    }
    return true;
}

// The largest difference of one colour channel of one pixel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int channel : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(channel));
        }
    }
    return largest;
}

QImage Picture(QToolButton* reveal, qreal ratio)
{
    return reveal->icon().pixmap(QSize(16, 16), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The eye shows what a press will do, an open eye to show the text and a struck one to mask it;
// at twice the pixels it is drawn again at that size, neither a 16-pixel picture with each pixel
// doubled nor one smoothed up from it.
TEST_F(EntryFormQtTest, TheEyesPictureFollowsItsStateAndIsDrawnAtTheScreensPixels)
{
    StartRun(1);
    ClickOn(*form1->RadioButton3);
    QToolButton* reveal = RevealButton(W(form1->Edit2));
    ASSERT_NE(reveal, nullptr);
    const QImage open = Picture(reveal, 1);
    QTest::mouseClick(reveal, Qt::LeftButton);
    const QImage struck = Picture(reveal, 1);
    EXPECT_GT(LargestDifference(open, struck), 128) << "the picture is the same whether the text is shown or not";
    EXPECT_EQ(reveal->toolTip(), QStringLiteral("Скрыть пароль (Alt+F8)"));

    const QImage struckTwice = Picture(reveal, 2);
    QTest::mouseClick(reveal, Qt::LeftButton);
    const QImage openTwice = Picture(reveal, 2);
    const struct {
        const char* state;
        QImage oneX, twoX;
    } rows[] = {{"open", open, openTwice}, {"struck", struck, struckTwice}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        ASSERT_EQ(row.twoX.size(), QSize(32, 32));
        EXPECT_FALSE(EveryPixelDoubled(row.twoX)) << "the 16-pixel picture with its pixels doubled";
        EXPECT_TRUE(EveryPixelDoubled(row.oneX.scaled(32, 32)));  // what the check above catches
        const QImage smoothed = row.oneX.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(LargestDifference(row.twoX, smoothed), 64) << "the 16-pixel picture smoothed up";
    }
}

// At 200 % (run so by its own entry) what the screen gets from the button is the sharp picture.
TEST_F(EntryFormQtTest, TheEyeOnAScreenAtTwiceThePixelsIsNotDoubled)
{
    StartRun(1);
    ClickOn(*form1->RadioButton3);
    QToolButton* reveal = RevealButton(W(form1->Edit2));
    ASSERT_NE(reveal, nullptr);
    if (reveal->devicePixelRatio() < 2)
        GTEST_SKIP() << "the screen is not at 200 %";
    const QImage shot = reveal->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(EveryPixelDoubled(shot)) << "the eye is drawn with its pixels doubled";
}

TEST_F(EntryFormQtTest, TabIntoTheNickSelectsTheSampleAndTypingOverItKeepsTheTextFromTheNextClick)
{
    StartRun(1);
    ASSERT_TRUE(testing::WaitUntilActive(*form1));
    ClickOn(*form1->RadioButton1);
    state().NickTouched = false;
    form1->Button1->SetFocus();
    EXPECT_EQ(testing::PressTab(), form1->Edit1);
    EXPECT_EQ(static_cast<QLineEdit*>(W(form1->Edit1))->selectedText(), "Brelk");
    EXPECT_FALSE(state().NickTouched);  // moving in by keyboard is no click

    TypeInto(*form1->Edit1, "Typed");
    EXPECT_EQ(form1->Edit1->Text(), "Typed");
    EXPECT_TRUE(state().NickTouched);
    EXPECT_FALSE(state().NickPlaceholderArmed);
    ClickOn(*form1->Edit1);  // to mend a letter: what was typed stays
    EXPECT_EQ(form1->Edit1->Text(), "Typed");
}

TEST_F(EntryFormQtTest, ImmunityTakesOnlyDigitsAndAtMostTwo)
{
    StartRun(1);
    ClickOn(*form1->RadioButton1);
    const auto typed = [this](const std::string& text) { TypeInto(*form1->Edit3, text); };
    const auto withModifiers = [this](int modifiers) {
        return [this, modifiers] { testing::TypeCharacter(*form1->Edit3, U'a', modifiers); };
    };
    const struct {
        const char* name;
        std::function<void()> input;
        const char* result;
    } rows[] = {
        {"digit", [&] { typed("7"); }, "7"},
        {"letters", [&] { typed("ab"); }, ""},
        {"signs and space", [&] { typed("-+ "); }, ""},
        {"cyrillic", [&] { typed("жЖ"); }, ""},
        {"arabic-indic digit", [&] { typed("٣"); }, ""},
        {"mathematical digit outside the basic plane", [&] { typed("𝟘"); }, ""},
        {"digits among others", [&] { typed("1x-2"); }, "12"},
        {"third digit refused", [&] { typed("123"); }, "12"},
        {"letter with alt", withModifiers(testing::Alt), ""},
        {"letter with meta", withModifiers(testing::Meta), ""},
        {"letter with control and alt", withModifiers(testing::Control | testing::Alt), ""},
        {"input method commits a letter", [this] { testing::CommitFromInputMethod(*form1->Edit3, "ж"); }, ""},
        {"input method commits digits among letters",
         [this] { testing::CommitFromInputMethod(*form1->Edit3, "4ж2"); }, "42"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        form1->Edit3->SetText("");
        row.input();
        EXPECT_EQ(form1->Edit3->Text(), row.result);
    }
    form1->Edit3->SetText("");
    TypeInto(*form1->Edit3, "42");
    PressKey(*form1->Edit3, Key::Backspace);
    EXPECT_EQ(form1->Edit3->Text(), "4");

    // Editing commands keep working: select all and cut.
    TypeInto(*form1->Edit3, "2");
    QTest::keyClick(W(form1->Edit3), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(W(form1->Edit3), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form1->Edit3->Text(), "");
}

TEST_F(EntryFormQtTest, EachModeRefusesAnIdentityTheServerWouldNotMatchUntilItIsMended)
{
    ModalAnswerer answerer;
    StartRun(3);
    const struct {
        TRadioButton* mode;
        TEdit* mended;
        const char* wrong;
        const char* right;
        const char* message;
    } rows[] = {
        {form1->RadioButton1, form1->Edit2, "STEAM_0:2:5", "[U:1:39734272]",
         "SourceMod не узнает такой Steam ID! Пишите так: STEAM_0:1:234567 или [U:1:469135]"},
        {form1->RadioButton2, form1->Edit2, "192.168.1.2:27015", "192.168.1.2",
         "IP-адрес — это четыре числа от 0 до 255 через точку, без порта: 192.168.1.2"},
        {form1->RadioButton3, form1->Edit1, "!bob", "bob",
         "SourceMod примет такой ник за Steam ID или IP-адрес!"},
    };
    std::string written;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        answerer.seen.clear();
        const bool nickWrong = row.mended == form1->Edit1;
        DescribeAdmin(row.mode, nickWrong ? row.wrong : "n", nickWrong ? "pw" : row.wrong, "", {1});
        const int writtenBefore = state().AdminsWritten;
        ClickOn(*form1->Button1);
        EXPECT_EQ(answerer.seen, std::vector{ErrorBox(row.message)});
        EXPECT_EQ(state().AdminsWritten, writtenBefore);
        EXPECT_EQ(row.mended->Text(), row.wrong);
        EXPECT_TRUE(row.mode->Checked());
        EXPECT_TRUE(Flag(1).Checked());
        EXPECT_EQ(ReadFileBytes("admins_simple.ini"), written);

        static_cast<QLineEdit*>(W(row.mended))->selectAll();
        TypeInto(*row.mended, row.right);
        ClickOn(*form1->Button1);
        EXPECT_EQ(state().AdminsWritten, writtenBefore + 1);
        EXPECT_FALSE(form1->GroupBox1->Showing());
        written = ReadFileBytes("admins_simple.ini");
    }
    EXPECT_EQ(written,
              "\"[U:1:39734272]\" \"a\"\r\n"
              "\"!192.168.1.2\" \"a\"\r\n"
              "\"bob\" \"a\" \"pw\"\r\n");
}

// Stands in for the browser: the desktop hands it the address it was asked to open.
class AddressCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(EntryFormQtTest, LinkOpensTheSiteAndChangesNothing)
{
    AddressCatcher browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    StartRun(1);
    ClickOn(*form1->Label7);
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl(QString::fromUtf8(settings::SiteAddress)));
    EXPECT_TRUE(form1->Visible());
}

}  // namespace
}  // namespace velmarot

#include "EntryFormQtTest.moc"
