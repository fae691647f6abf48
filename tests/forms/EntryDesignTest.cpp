// The entry form as designed, checked on the built window at scale 1: parents, places, sizes,
// captions, visibility at creation, fonts, Tab order, initial focus and accessible names.
#include <QAccessible>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextLayout>

#include "FormsFixture.h"
#include "forms/Settings.h"

namespace velmarot {
namespace {

using testing::ClickOn;
using testing::FormsTest;
using testing::PressTab;

enum class Size { Exact, FitsCaption, OfText };

struct ControlDesign {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* caption;  // nullptr: not checked here
    bool shown;
    Size size = Size::Exact;
};

const ControlDesign kControls[] = {
    {"Label1", "Form1", {176, 10, 61, 13}, "Ник админа", false, Size::OfText},
    {"Label2", "Form1", {195, 42, 44, 13}, "Steam ID", false, Size::OfText},
    {"Label4", "Form1", {8, 112, 233, 41}, nullptr, true},
    {"Label5", "Form1", {8, 176, 233, 73}, nullptr, true},
    {"Label6", "Form1", {8, 156, 48, 13}, "В планах:", true, Size::OfText},
    {"Label7", "Form1", {8, 125, 65, 13}, nullptr, true},
    {"Label8", "Form1", {8, 256, 3, 13}, "", false, Size::OfText},
    {"Edit1", "Form1", {245, 7, 193, 21}, "Brelk", false},
    {"RadioGroup1", "Form1", {8, 8, 153, 97}, "Выберите тип админки", true},
    {"RadioButton1", "Form1", {16, 28, 81, 17}, "по Steam ID", true, Size::FitsCaption},
    {"RadioButton2", "Form1", {16, 52, 113, 17}, "по IP-адресу", true, Size::FitsCaption},
    {"RadioButton3", "Form1", {16, 76, 113, 17}, "по Нику и паролю", true, Size::FitsCaption},
    {"Edit2", "Form1", {245, 39, 193, 21}, "STEAM_0:1:234567", false},
    {"GroupBox1", "Form1", {248, 72, 185, 345}, "Флаги админки", false},
    {"RadioGroup2", "GroupBox1", {8, 16, 169, 281}, "Админка", true},
    {"GroupBox2", "GroupBox1", {8, 296, 169, 41}, "Иммунитет", true},
    {"Label3", "GroupBox2", {8, 17, 82, 13}, "Число (макс 99)", true, Size::OfText},
    {"Edit3", "GroupBox2", {113, 13, 48, 21}, "", true},
    {"CheckBox1", "GroupBox1", {16, 32, 105, 17}, "Резервный слот", true, Size::FitsCaption},
    {"CheckBox2", "GroupBox1", {16, 48, 97, 17}, "Администратор", true, Size::FitsCaption},
    {"CheckBox3", "GroupBox1", {16, 64, 97, 17}, "Кик", true, Size::FitsCaption},
    {"CheckBox4", "GroupBox1", {16, 80, 97, 17}, "Бан", true, Size::FitsCaption},
    {"CheckBox5", "GroupBox1", {16, 96, 97, 17}, "Разбан", true, Size::FitsCaption},
    {"CheckBox6", "GroupBox1", {16, 112, 105, 17}, "Убивать игроков", true, Size::FitsCaption},
    {"CheckBox7", "GroupBox1", {16, 128, 97, 17}, "Смена карты", true, Size::FitsCaption},
    {"CheckBox8", "GroupBox1", {16, 144, 137, 17}, "Квары (sv_alltalk и т.д.)", true, Size::FitsCaption},
    {"CheckBox9", "GroupBox1", {16, 160, 97, 17}, "Конфиги", true, Size::FitsCaption},
    {"CheckBox10", "GroupBox1", {16, 176, 121, 17}, "Привилегии в чате", true, Size::FitsCaption},
    {"CheckBox11", "GroupBox1", {16, 192, 97, 17}, "Голосования", true, Size::FitsCaption},
    {"CheckBox12", "GroupBox1", {16, 208, 121, 17}, "Пароль на сервере", true, Size::FitsCaption},
    {"CheckBox13", "GroupBox1", {16, 224, 113, 17}, "Ркон-управление", true, Size::FitsCaption},
    {"CheckBox14", "GroupBox1", {16, 240, 145, 17}, "Менять sv_cheats и т.д.", true, Size::FitsCaption},
    {"CheckBox15", "GroupBox1", {16, 256, 113, 17}, "WarMod (плагин)", true, Size::FitsCaption},
    {"CheckBox16", "GroupBox1", {16, 272, 105, 17}, "Все привилегии", true, Size::FitsCaption},
    {"Button1", "Form1", {8, 328, 225, 81}, "Сгенерировать!", true},
};

QString CaptionOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    return {};
}

class EntryDesignTest : public FormsTest {
protected:
    QWidget* Named(const char* name) { return form1->findChild<QWidget*>(QString::fromLatin1(name)); }
    QString ParentName(QWidget* w) { return w->parentWidget() == form1->Client() ? "Form1" : w->parentWidget()->objectName(); }
};

TEST_F(EntryDesignTest, EveryControlStandsAsDesigned)
{
    ASSERT_DOUBLE_EQ(form1->Scale(), 1.0);
    for (const ControlDesign& row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget* w = Named(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ParentName(w), QString::fromLatin1(row.parent));
        EXPECT_EQ(w->pos(), row.geometry.topLeft());
        switch (row.size) {
        case Size::Exact:
            EXPECT_EQ(w->size(), row.geometry.size());
            break;
        case Size::FitsCaption:  // never narrower than designed, nor than its caption
            EXPECT_EQ(w->height(), row.geometry.height());
            EXPECT_EQ(w->width(), std::max(row.geometry.width(), w->sizeHint().width()));
            break;
        case Size::OfText:
            EXPECT_EQ(w->size(), w->sizeHint());
            EXPECT_EQ(w->height(), 13);
            break;
        }
        if (row.caption != nullptr) {
            EXPECT_EQ(CaptionOf(w), QString::fromUtf8(row.caption));
        }
        EXPECT_EQ(!w->isHidden(), row.shown);
    }
}

TEST_F(EntryDesignTest, ControlsAreStackedInCreationOrder)
{
    const QObjectList& children = form1->Client()->children();
    QStringList names;
    for (QObject* child : children)
        names << child->objectName();
    QStringList expected;
    for (const ControlDesign& row : kControls) {
        if (QLatin1String(row.parent) == QLatin1String("Form1"))
            expected << QString::fromLatin1(row.name);
    }
    EXPECT_EQ(names, expected);
}

TEST_F(EntryDesignTest, WindowIsAFixedDialogWithACloseButtonOnly)
{
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Велмарот (SourceMod)"));
    EXPECT_EQ(form1->Client()->size(), QSize(442, 423));
    EXPECT_EQ(form1->minimumSize(), form1->maximumSize());
    const Qt::WindowFlags flags = form1->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form1->isHidden());
    EXPECT_EQ(form1->Edit3->maxLength(), 2);
    EXPECT_EQ(form1->N1->text(), QStringLiteral("Заново!"));
    EXPECT_EQ(form1->menuBar()->actions().size(), 1);
    EXPECT_EQ(form1->N1->menu(), nullptr);
}

TEST_F(EntryDesignTest, FontsOfTheLinkAndTheGenerateButton)
{
    const QFont button = form1->Button1->font();
    EXPECT_EQ(button.pixelSize(), 27);
    EXPECT_TRUE(button.italic());
    EXPECT_EQ(form1->Button1->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_TRUE(QStringList({"Comic Sans MS", "Comic Neue"}).contains(QFontInfo(button).family()));

    const QFont link = form1->Label7->font();
    EXPECT_TRUE(link.underline());
    EXPECT_EQ(link.pixelSize(), 11);
    EXPECT_EQ(form1->Label7->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(form1->Label7->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(QFontMetrics(form1->font()).height(), 13);
}

// The lines a word-wrapped label breaks its caption into.
QStringList WrappedLines(const QLabel* label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        lines << label->text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

TEST_F(EntryDesignTest, FixedLabelsKeepTheirLines)
{
    const QStringList dedication = WrappedLines(form1->Label4);
    ASSERT_EQ(dedication.size(), 3) << dedication.join('|').toStdString();
    EXPECT_TRUE(dedication[1].startsWith(QString::fromUtf8(settings::SiteName)));
    EXPECT_TRUE(form1->Label4->text().endsWith("Программа генерирует файл admins_simple.ini"));
    EXPECT_EQ(form1->Label7->text(), QString::fromUtf8(settings::SiteName));

    EXPECT_EQ(form1->Label5->text().size(), 152);
    EXPECT_EQ(form1->Label5->textFormat(), Qt::PlainText);
    // Each planned feature begins a line; a stand-in face wider than the designed one may wrap
    // the longest onto one more line, which the label's height still holds.
    const QStringList plans = WrappedLines(form1->Label5);
    ASSERT_GE(plans.size(), 3) << plans.join('|').toStdString();
    EXPECT_LE(plans.size() * QFontMetrics(form1->Label5->font()).height(), form1->Label5->height());
    EXPECT_TRUE(plans[0].startsWith("- Поддержка admins.cfg файла"));
    EXPECT_TRUE(plans[1].startsWith("- \"Разукрасить\" программу :)"));
    EXPECT_TRUE(plans[2].startsWith("- Возможность полной настройки"));
}

TEST_F(EntryDesignTest, Label8StaysHiddenWhateverItsCaption)
{
    StartRun(4);
    EXPECT_EQ(form1->Label8->text(), "4");
    EXPECT_FALSE(form1->Label8->isVisible());
}

TEST_F(EntryDesignTest, FocusStartsOnTheButtonAndTabVisitsTheShownControlsInOrder)
{
    StartRun(2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    EXPECT_EQ(QApplication::focusWidget(), form1->Button1);
    EXPECT_EQ(PressTab(), form1->Button1);  // waiting for a mode: nothing else takes Tab

    ClickOn(form1->RadioButton2);
    form1->Button1->setFocus();
    std::vector<QWidget*> expected{form1->Edit1, form1->RadioButton2, form1->Edit2, form1->Edit3};
    for (int n = 1; n <= 16; ++n)
        expected.push_back(form1->CheckBox[n]);
    expected.push_back(form1->Button1);
    for (QWidget* next : expected)
        EXPECT_EQ(PressTab(), next) << next->objectName().toStdString();

    form1->GroupBox1->hide();
    form1->Button1->setFocus();
    for (QWidget* next : {static_cast<QWidget*>(form1->Edit1), static_cast<QWidget*>(form1->RadioButton2),
                          static_cast<QWidget*>(form1->Edit2), static_cast<QWidget*>(form1->Button1)})
        EXPECT_EQ(PressTab(), next) << next->objectName().toStdString();
}

TEST_F(EntryDesignTest, EveryReachableControlHasAnAccessibleName)
{
    StartRun(1);
    ClickOn(form1->RadioButton2);
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(form1->Edit1), QStringLiteral("Ник админа"));
    EXPECT_EQ(name(form1->Edit2), QStringLiteral("IP адрес"));
    EXPECT_EQ(name(form1->Edit3), QStringLiteral("Иммунитет"));
    EXPECT_EQ(name(form1->RadioButton2), QStringLiteral("по IP-адресу"));
    EXPECT_EQ(name(form1->CheckBox[16]), QStringLiteral("Все привилегии"));
    EXPECT_EQ(name(form1->Button1), QStringLiteral("Сгенерировать!"));
    EXPECT_EQ(name(form1->Label7), QString::fromUtf8(settings::SiteName));
}

}  // namespace
}  // namespace velmarot
