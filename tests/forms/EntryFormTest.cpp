// The entry form through real input: modes, sample wiping, touched flags, the digit filter, the
// flag exclusion, the reset on showing, whole runs writing the file, the restart and the link.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "FormsFixture.h"
#include "forms/Settings.h"

namespace velmarot {
namespace {

using testing::ClickMenuItem;
using testing::ClickOn;
using testing::FormsTest;
using testing::ModalAnswerer;
using testing::ReadFileBytes;
using testing::TypeInto;

class EntryFormTest : public FormsTest {};

QWidget* AsWidget(QWidget* w)
{
    return w;
}

TEST_F(EntryFormTest, ChoosingAModeShowsTheFieldsWithItsSample)
{
    StartRun(1);
    EXPECT_FALSE(form1->Edit1->isVisible());
    EXPECT_FALSE(form1->GroupBox1->isVisible());

    const struct {
        TRadioButton* button;
        const char* caption;
        const char* sample;
        int mode;
    } rows[] = {
        {form1->RadioButton2, "IP адрес", "192.168.1.2", 2},
        {form1->RadioButton3, "Пароль", "GoRRi7aX", 3},
        {form1->RadioButton1, "Steam ID", "STEAM_0:1:234567", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        ClickOn(row.button);
        EXPECT_EQ(form1->Label2->Caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(form1->Edit2->Text(), QString::fromUtf8(row.sample));
        EXPECT_EQ(state().AdminMode, row.mode);
        EXPECT_TRUE(state().ModeChosen);
        for (QWidget* w : {AsWidget(form1->Label1), AsWidget(form1->Label2), AsWidget(form1->Edit1),
                           AsWidget(form1->Edit2), AsWidget(form1->GroupBox1), AsWidget(form1->Edit3)})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
}

TEST_F(EntryFormTest, ModeChoiceTouchesTheIdentityOnlyWhenItsSampleDiffers)
{
    StartRun(1);
    ClickOn(form1->RadioButton1);  // Edit2 already holds the Steam ID sample
    EXPECT_EQ(state().IdTouched, 0);
    ClickOn(form1->RadioButton2);
    EXPECT_EQ(state().IdTouched, 1);
}

TEST_F(EntryFormTest, PasswordIsMaskedExceptWhileTyped)
{
    StartRun(1);
    ClickOn(form1->RadioButton3);
    EXPECT_EQ(form1->Edit2->echoMode(), QLineEdit::PasswordEchoOnEdit);
    EXPECT_EQ(form1->Edit2->accessibleName(), QStringLiteral("Пароль"));
    ClickOn(form1->RadioButton1);
    EXPECT_EQ(form1->Edit2->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(form1->Edit2->accessibleName(), QStringLiteral("Steam ID"));
}

TEST_F(EntryFormTest, SampleIsWipedOnTheFirstClickOnlyAndAModeChangeRearmsTheIdentity)
{
    StartRun(1);
    ClickOn(form1->RadioButton1);
    ClickOn(AsWidget(form1->Edit1));
    EXPECT_EQ(form1->Edit1->Text(), "");
    EXPECT_EQ(state().NickTouched, 1);
    TypeInto(form1->Edit1, "Ник");
    ClickOn(AsWidget(form1->Edit1));
    EXPECT_EQ(form1->Edit1->Text(), QStringLiteral("Ник"));

    ClickOn(AsWidget(form1->Edit2));
    TypeInto(form1->Edit2, "STEAM_0:0:1");
    ClickOn(AsWidget(form1->Edit2));
    EXPECT_EQ(form1->Edit2->Text(), "STEAM_0:0:1");

    ClickOn(form1->RadioButton1);  // the checked mode again: nothing happens
    EXPECT_EQ(form1->Edit2->Text(), "STEAM_0:0:1");
    ClickOn(AsWidget(form1->Edit2));
    EXPECT_EQ(form1->Edit2->Text(), "STEAM_0:0:1");

    ClickOn(form1->RadioButton2);  // another mode: its sample, and the wipe is armed again
    EXPECT_EQ(form1->Edit2->Text(), "192.168.1.2");
    ClickOn(AsWidget(form1->Edit2));
    EXPECT_EQ(form1->Edit2->Text(), "");
    EXPECT_EQ(form1->Edit1->Text(), QStringLiteral("Ник"));  // the nick is not re-armed
}

TEST_F(EntryFormTest, TabIntoTheNickSelectsTheSampleAndTypingReplacesItWithoutDisarming)
{
    StartRun(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    ClickOn(form1->RadioButton1);
    state().NickTouched = 0;
    form1->Button1->setFocus();
    EXPECT_EQ(testing::PressTab(), form1->Edit1);
    EXPECT_EQ(form1->Edit1->selectedText(), "Brelk");
    EXPECT_EQ(state().NickTouched, 0);  // moving in by keyboard is no click

    TypeInto(form1->Edit1, "Typed");
    EXPECT_EQ(form1->Edit1->Text(), "Typed");
    EXPECT_EQ(state().NickTouched, 1);
    EXPECT_EQ(state().NickPlaceholderArmed, 1);
    ClickOn(AsWidget(form1->Edit1));
    EXPECT_EQ(form1->Edit1->Text(), "");
}

TEST_F(EntryFormTest, ImmunityTakesOnlyDigitsAndAtMostTwo)
{
    StartRun(1);
    ClickOn(form1->RadioButton1);
    const struct {
        const char* name;
        const char* typed;
        const char* result;
    } rows[] = {
        {"digit", "7", "7"},
        {"letters", "ab", ""},
        {"signs and space", "-+ ", ""},
        {"cyrillic", "жЖ", ""},
        {"arabic-indic digit", "٣", ""},
        {"digits among others", "1x-2", "12"},
        {"third digit refused", "123", "12"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        form1->Edit3->SetText("");
        TypeInto(form1->Edit3, QString::fromUtf8(row.typed));
        EXPECT_EQ(form1->Edit3->Text(), QString::fromUtf8(row.result));
    }
    form1->Edit3->SetText("");
    TypeInto(form1->Edit3, "42");
    QTest::keyClick(form1->Edit3, Qt::Key_Backspace);
    EXPECT_EQ(form1->Edit3->Text(), "4");
}

TEST_F(EntryFormTest, PastedImmunityIsCappedButOnlyDigitsAreWritten)
{
    ModalAnswerer answerer;
    StartRun(1);
    DescribeAdmin(form1->RadioButton1, "n", "STEAM_0:0:5", "", {1});
    QGuiApplication::clipboard()->setText(QStringLiteral("1zz"));
    form1->Edit3->setFocus();
    QTest::keyClick(form1->Edit3, Qt::Key_V, Qt::ControlModifier);  // the filter sees typing only
    ASSERT_EQ(form1->Edit3->Text(), "1z");
    ClickOn(form1->Button1);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Иммунитет — это число от 0 до 99!"));
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_TRUE(ReadFileBytes("admins_simple.ini").empty());
}

TEST_F(EntryFormTest, AllPrivilegesAndSingleFlagsExcludeEachOther)
{
    StartRun(1);
    ClickOn(form1->RadioButton1);
    ClickOn(form1->CheckBox[2]);
    ClickOn(form1->CheckBox[7]);
    ClickOn(form1->CheckBox[16]);
    EXPECT_TRUE(form1->CheckBox[16]->Checked());
    for (int n = 1; n <= 15; ++n)
        EXPECT_FALSE(form1->CheckBox[n]->Checked()) << n;

    ClickOn(form1->CheckBox[4]);
    EXPECT_TRUE(form1->CheckBox[4]->Checked());
    EXPECT_FALSE(form1->CheckBox[16]->Checked());

    state().FlagsTouched = 0;
    ClickOn(form1->CheckBox[4]);  // a click that leaves the box unchecked still counts
    EXPECT_FALSE(form1->CheckBox[4]->Checked());
    EXPECT_EQ(state().FlagsTouched, 1);
}

TEST_F(EntryFormTest, ShowingTheFormAgainResetsAnAbandonedRun)
{
    StartRun(3);
    EXPECT_EQ(form1->Button1->Caption(), "След. админ!");
    DescribeAdmin(form1->RadioButton3, "Half", "done", "5", {1, 2});

    ClickMenuItem(form1, form1->N1);
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(form2->isVisible());
    StartRun(1);

    EXPECT_EQ(state().AdminMode, 0);
    EXPECT_FALSE(state().ModeChosen);
    EXPECT_EQ(state().FlagsTouched, 0);
    EXPECT_EQ(state().NickTouched, 0);
    EXPECT_EQ(state().IdTouched, 0);
    EXPECT_EQ(state().AdminTotal, 1);
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_EQ(form1->Button1->Caption(), "Сгенерировать!");
    EXPECT_TRUE(form1->Button1->isEnabled());
    EXPECT_EQ(form1->Edit1->Text(), "Brelk");
    EXPECT_EQ(form1->Edit3->Text(), "");
    EXPECT_FALSE(form1->GroupBox1->isVisible());
    EXPECT_FALSE(form1->RadioButton3->Checked());
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(form1->CheckBox[n]->Checked()) << n;
}

TEST_F(EntryFormTest, RunOfThreeAdminsInThreeModesWritesTheFile)
{
    ModalAnswerer answerer;
    StartRun(3);
    DescribeAdmin(form1->RadioButton1, "Brelk", "STEAM_0:1:234567", "99", {16});
    ClickOn(form1->Button1);
    EXPECT_EQ(form1->Button1->Caption(), "След. админ!");
    EXPECT_FALSE(form1->GroupBox1->isVisible());

    DescribeAdmin(form1->RadioButton2, "Brelk", "192.168.1.2", "50", {2, 3, 4, 5, 6, 7});
    ClickOn(form1->Button1);
    EXPECT_EQ(form1->Button1->Caption(), "Сгенерировать!");
    EXPECT_TRUE(answerer.seen.empty());

    DescribeAdmin(form1->RadioButton3, "Брелк", "GoRRi7aX", "10", {1, 2, 11});
    ClickOn(form1->Button1);

    EXPECT_EQ(ReadFileBytes("admins_simple.ini"),
              "\"STEAM_0:1:234567\" \"99:z\"\r\n"
              "\"!192.168.1.2\" \"50:bcdefg\"\r\n"
              "\"\xD0\x91\xD1\x80\xD0\xB5\xD0\xBB\xD0\xBA\" \"10:abk\" \"GoRRi7aX\"\r\n");
    const QString title = QStringLiteral("Велмарот (SourceMod)");
    EXPECT_EQ(answerer.seen,
              (std::vector<testing::SeenBox>{
                  {title, "Файл admins_simple.ini сгенерирован!", QMessageBox::NoIcon, 1},
                  {title, "Поместите его в папку Server/cstrike/addons/sourcemod/configs/",
                   QMessageBox::NoIcon, 1},
              }));
    EXPECT_FALSE(form1->Button1->isEnabled());
}

TEST_F(EntryFormTest, InputErrorsAppearInAnErrorBoxAndChangeNothing)
{
    ModalAnswerer answerer;
    StartRun(2);
    ClickOn(form1->Button1);
    ClickOn(form1->RadioButton3);
    ClickOn(AsWidget(form1->Edit1));
    TypeInto(form1->Edit1, "Bo\"b");
    ClickOn(AsWidget(form1->Edit2));
    TypeInto(form1->Edit2, "pw");
    ClickOn(form1->CheckBox[1]);
    ClickOn(form1->Button1);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0], (testing::SeenBox{"Ошибка", "Введите данные!", QMessageBox::NoIcon, 1}));
    EXPECT_EQ(answerer.seen[1].title, "Ошибка");
    EXPECT_EQ(answerer.seen[1].text, "Поля не должны содержать кавычки и управляющие символы!");
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_EQ(form1->Edit1->Text(), "Bo\"b");
    EXPECT_TRUE(form1->GroupBox1->isVisible());
    EXPECT_TRUE(ReadFileBytes("admins_simple.ini").empty());
}

TEST_F(EntryFormTest, EachModeRefusesAnIdentityTheServerWouldNotMatchUntilItIsMended)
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
        {form1->RadioButton1, form1->Edit2, "76561198000000000", "[U:1:39734272]",
         "Это SteamID64, SourceMod его не читает. Введите [U:1:39734272]"},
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
        ClickOn(form1->Button1);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0], (testing::SeenBox{"Ошибка", QString::fromUtf8(row.message),
                                                      QMessageBox::NoIcon, 1}));
        EXPECT_EQ(state().AdminsWritten, writtenBefore);
        EXPECT_EQ(row.mended->Text(), QString::fromUtf8(row.wrong));
        EXPECT_TRUE(row.mode->Checked());
        EXPECT_TRUE(form1->CheckBox[1]->Checked());
        EXPECT_EQ(ReadFileBytes("admins_simple.ini"), written);

        row.mended->selectAll();
        TypeInto(row.mended, QString::fromUtf8(row.right));
        ClickOn(form1->Button1);
        EXPECT_EQ(state().AdminsWritten, writtenBefore + 1);
        EXPECT_FALSE(form1->GroupBox1->isVisible());
        written = ReadFileBytes("admins_simple.ini");
    }
    EXPECT_EQ(written,
              "\"[U:1:39734272]\" \"a\"\r\n"
              "\"!192.168.1.2\" \"a\"\r\n"
              "\"bob\" \"a\" \"pw\"\r\n");
}

TEST_F(EntryFormTest, RestartKeepsTheWrittenLinesUntilTheNextRunWritesItsFirst)
{
    ModalAnswerer answerer;
    StartRun(3);
    DescribeAdmin(form1->RadioButton2, "x", "10.0.0.1", "", {1});
    ClickOn(form1->Button1);
    ClickMenuItem(form1, form1->N1);
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(form2->isVisible());
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(form2->RadioButton[n]->Checked());
    EXPECT_EQ(ReadFileBytes("admins_simple.ini"), "\"!10.0.0.1\" \"a\"\r\n");

    StartRun(1);
    DescribeAdmin(form1->RadioButton1, "x", "STEAM_0:0:2", "", {3});
    ClickOn(form1->Button1);
    EXPECT_EQ(ReadFileBytes("admins_simple.ini"), "\"STEAM_0:0:2\" \"c\"\r\n");
}

// Stands in for the browser: the desktop hands it the address it was asked to open.
class AddressCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(EntryFormTest, LinkOpensTheSiteAndChangesNothing)
{
    AddressCatcher browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    StartRun(1);
    ClickOn(AsWidget(form1->Label7));
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl(QString::fromUtf8(settings::SiteAddress)));
    EXPECT_TRUE(form1->isVisible());
}

TEST_F(EntryFormTest, ClosingTheEntryFormClosesTheMainWindowAndEndsTheProgram)
{
    StartRun(1);
    form1->close();  // as the window system's close request arrives
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(form1->isVisible());
}

}  // namespace
}  // namespace velmarot

#include "EntryFormTest.moc"
