// Both windows as their design data has them, checked on the built windows: parents, places,
// sizes, captions and visibility at creation at scale 1 and the boxes at larger scales; and what
// the data leaves out: fonts, Tab order, initial focus and accessible names; in each of the
// program's two languages, where the captions are all else alike in length.
#include <QAbstractButton>
#include <QAction>
#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <cmath>
#include <string_view>

#include <QAbstractScrollArea>
#include <QScrollBar>

#include "InEachLanguage.h"
#include "QtFormsFixture.h"
#include "core/Texts.h"
#include "forms/BuiltDesign.h"
#include "forms/Design.h"
#include "forms/Settings.h"
#include "forms/WindowFont.h"
#include "toolkit/Designer.h"

namespace velmarot {
namespace {

using testing::ClickOn;
using testing::InEachLanguage;
using testing::QtFormsTest;
using testing::PressTab;

enum class Size { Exact, FitsCaption, OfText };

// How the built control's size follows its design box: a label sized to its text takes the
// text's, a check or radio box widens to its caption, the rest keep their box.
Size SizeOf(design::Kind kind)
{
    switch (kind) {
    case design::Kind::Label:
        return Size::OfText;
    case design::Kind::RadioButton:
    case design::Kind::CheckBox:
        return Size::FitsCaption;
    // Kinds not named above are held to their exact box, so a new kind is checked strictly until
    // it gets a case of its own.
    default:
        return Size::Exact;
    }
}

// Qt has no common caption property, so the widget is tried as each class in turn. Push buttons,
// radio buttons and check boxes all answer as QAbstractButton, and a widget of another class gives
// an empty string.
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

// Every control of a container and of the group boxes in it, in creation order.
void Collect(TWinControl& container, std::vector<TControl*>& all)
{
    for (TControl* control : container.Controls()) {
        // The group box is added before its contents, so the list runs parent first, then
        // children, then the next sibling.
        all.push_back(control);
        if (auto* group = dynamic_cast<TGroupBox*>(control))
            Collect(*group, all);
    }
}

class EntryDesignTest : public InEachLanguage<QtFormsTest> {
protected:
    // Finds a control of the entry form by its design name, inside group boxes too. The result is
    // null when there is none, so callers have to check it before use.
    TControl* Named(const char* name)
    {
        std::vector<TControl*> all;
        Collect(*form1, all);
        for (TControl* control : all) {
            if (control->Name() == name)
                return control;
        }
        return nullptr;
    }
    std::string ParentName(TControl* c)
    {
        // A parent that is not a group box is reported as the form itself, under the name the
        // design rows use for it.
        auto* group = dynamic_cast<TGroupBox*>(&c->Parent());
        return group == nullptr ? "Form1" : group->Name();
    }
};

// A built control against its design box, at the scale of the form it is in.
void ExpectStandsAsDesigned(const TForm& form, QWidget* w, const design::Control& row)
{
    // Rows are in design units, and the form turns them into pixels at its own scale, so the same
    // check serves every scale.
    const Box box = form.Scaled(row.box);
    EXPECT_EQ(w->pos(), QPoint(box.left, box.top));
    switch (SizeOf(row.kind)) {
    case Size::Exact:
        EXPECT_EQ(w->size(), QSize(box.width, box.height));
        break;
    case Size::FitsCaption:  // never narrower than designed, nor than its caption
        EXPECT_EQ(w->height(), box.height);
        // The wider of the two wins: a box designed 100 wide with a caption needing 120 must be
        // 120, and one needing only 80 stays at 100.
        EXPECT_EQ(w->width(), std::max(box.width, w->sizeHint().width()));
        break;
    case Size::OfText:
        EXPECT_EQ(w->size(), w->sizeHint());
        // Even a label with little to show keeps the height of one line of text.
        EXPECT_GE(w->height(), QFontMetrics(w->font()).height());
        break;
    }
}

TEST_P(EntryDesignTest, EveryControlStandsAsDesigned)
{
    ASSERT_DOUBLE_EQ(form1->Scale(), 1.0);
    for (const design::Control& row : design::EntryControls) {
        SCOPED_TRACE(row.name);
        TControl* control = Named(row.name);
        ASSERT_NE(control, nullptr);
        QWidget* w = W(control);
        EXPECT_EQ(ParentName(control), row.parent);
        ExpectStandsAsDesigned(*form1, w, row);
        if (SizeOf(row.kind) == Size::OfText) {
            EXPECT_EQ(w->height(), 13);
        }
        if (!row.caption.IsNone()) {
            EXPECT_EQ(CaptionOf(w), QString::fromUtf8(row.caption.c_str()));
        }
        EXPECT_EQ(!w->isHidden(), row.shown);
        EXPECT_EQ(control->Visible(), row.shown);
    }
}

// The controls of a built design, each at its place in the window's client area.
struct PlacedWidget {
    std::string name;
    QWidget* widget;
    QRect box;
};

std::vector<PlacedWidget> Placed(const BuiltDesign& made, const design::Window& window, QWidget* client)
{
    std::vector<PlacedWidget> all;
    for (const design::Control& row : window.controls) {
        if (std::string_view(row.name) == "Label8")  // never shown
            continue;
        QWidget* w = qt::WidgetOf(*made.Get<TControl>(row.name));
        all.push_back({row.name, w, QRect(w->mapTo(client, QPoint(0, 0)), w->size())});
    }
    return all;
}

// No control past the window's edge, none over another (the link lies over the words of the
// sentence that holds it), and whatever lies on a frame lies wholly within it: every control as
// if all were shown at once, as they are for an admin with a password.
void ExpectApart(const std::vector<PlacedWidget>& all, QWidget* client, double scale)
{
    const int shared = static_cast<int>(std::ceil(scale)) + 1;
    const auto isFrame = [](const PlacedWidget& p) { return qobject_cast<QGroupBox*>(p.widget) != nullptr; };
    for (const PlacedWidget& p : all) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(client->rect().contains(p.box)) << "past the window's edge";
        for (const PlacedWidget& q : all) {
            if (&p == &q || !p.box.adjusted(shared, shared, -shared, -shared).intersects(q.box))
                continue;
            if (isFrame(q)) {
                EXPECT_TRUE(q.box.contains(p.box) || (isFrame(p) && p.box.contains(q.box)))
                    << "crosses the edge of " << q.name;
            } else if (!isFrame(p)) {
                const bool link = (p.name == "Label7" && q.name == "Label4") || (p.name == "Label4" && q.name == "Label7");
                EXPECT_TRUE(link) << "lies over " << q.name;
            }
        }
    }
}

// What the data cannot say by itself: the window its boxes make on a larger font, as on a screen
// at 150 % and 200 %. Every box grows with the form's scale, each caption still fits, and no
// control comes over another.
TEST_P(EntryDesignTest, AtEachScaleEveryControlStandsInItsScaledBox)
{
    double previous = 0;
    for (double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        TForm sized("sized");
        TFont font = WindowFont();
        font.Height = static_cast<int>(11 * scale);
        sized.SetWindowFont(font);
        const BuiltDesign made(sized, design::EntryForm, "dedication");
        // Each label names its field, as on the entry form.
        made.Get<TLabel>("Label1")->SetFocusControl(*made.Get<TEdit>("Edit1"));
        made.Get<TLabel>("Label2")->SetFocusControl(*made.Get<TEdit>("Edit2"));
        sized.SetClientSize(design::EntryForm.client.width, design::EntryForm.client.height);
        sized.Show();
        EXPECT_GT(sized.Scale(), previous);
        previous = sized.Scale();
        EXPECT_EQ(sized.Peer().ClientSize(), (TSize{sized.Scaled(design::EntryForm.client.width),
                                                    sized.Scaled(design::EntryForm.client.height)}));
        for (const design::Control& row : design::EntryControls) {
            SCOPED_TRACE(row.name);
            QWidget* w = W(made.Get<TControl>(row.name));
            ExpectStandsAsDesigned(sized, w, row);
            if (row.kind == design::Kind::Button || SizeOf(row.kind) == Size::FitsCaption) {
                const int needed = QFontMetrics(w->font()).horizontalAdvance(CaptionOf(w));
                EXPECT_LT(needed, w->width()) << CaptionOf(w).toStdString();
            }
        }
        // The identity's label says what the mode asks for.
        QWidget* client = qt::WidgetOf(*made.Get<TControl>("Button1"))->parentWidget();
        for (const Text& identity : {SteamIdCaption, IpAddressCaption, PasswordCaption}) {
            SCOPED_TRACE(identity.str());
            made.Get<TLabel>("Label2")->SetCaption(identity);
            ExpectApart(Placed(made, design::EntryForm, client), client, sized.Scale());
        }
    }
}

TEST_P(EntryDesignTest, ControlsAreStackedInCreationOrder)
{
    // Qt stacks siblings in the order of its children: later ones on top.
    std::vector<std::string> names;
    for (QObject* child : W(form1->Edit1)->parentWidget()->children()) {
        if (TControl* control = qt::ControlOf(qobject_cast<QWidget*>(child)))
            names.push_back(control->Name());
    }
    std::vector<std::string> expected;
    for (const design::Control& row : design::EntryControls) {
        if (std::string(row.parent) == design::EntryForm.name)
            expected.push_back(row.name);
    }
    EXPECT_EQ(names, expected);
}

TEST_P(EntryDesignTest, WindowIsAFixedDialogWithACloseButtonOnly)
{
    QWidget* window = Window(form1);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(design::EntryForm.caption.c_str()));
    EXPECT_EQ(form1->Peer().ClientSize(), design::EntryForm.client);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(static_cast<QLineEdit*>(W(form1->Edit3))->maxLength(), 2);
    // The menu bar's commands, left to right, each a command of its own and no submenu.
    const std::vector<std::pair<TMenuItem*, QString>> commands = {
        {form1->N1, English() ? QStringLiteral("Start over!") : QStringLiteral("Заново!")},
        {form1->N2, English() ? QStringLiteral("Open file…") : QStringLiteral("Открыть файл…")},
        {form1->N3, English() ? QStringLiteral("Check file") : QStringLiteral("Проверить файл")},
    };
    const QList<QAction*> bar = qt::MenuBarOf(*form1)->actions();
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(commands.size()));
    for (std::size_t at = 0; at < commands.size(); ++at) {
        QAction* action = qt::ActionOf(*commands[at].first);
        EXPECT_EQ(bar[static_cast<qsizetype>(at)], action) << at;
        EXPECT_EQ(action->text(), commands[at].second) << at;
        EXPECT_EQ(action->menu(), nullptr) << at;
    }
}

TEST_P(EntryDesignTest, FontsOfTheLinkAndTheGenerateButton)
{
    QWidget* button = W(form1->Button1);
    EXPECT_EQ(button->font().pixelSize(), 27);
    EXPECT_TRUE(button->font().italic());
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(Qt::red));

    QWidget* link = W(form1->Label7);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->font().pixelSize(), 11);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(QFontMetrics(Window(form1)->font()).height(), 13);
}

// Every character of both captions of the big button comes from the one face that stands in
// for "Comic Sans MS", and each caption fits the button at every scale.
TEST_P(EntryDesignTest, GenerateButtonsCaptionsAreDrawnInOneHandwrittenFaceAndFit)
{
    StartRun(2);
    const QFont font = qt::QtFont(GenerateButtonFont());
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == QStringLiteral("Comic Sans MS") || family == QStringLiteral("Fantasque Sans Mono"))
        << family.toStdString();
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), family);
    const Language language = GetParam();
    const std::initializer_list<const char*> captions = {NextAdminCaption.In(language), LastAdminCaption.In(language)};
    for (const char* caption : captions) {
        for (char32_t c : QString::fromUtf8(caption).toUcs4()) {
            if (c != U' ') {
                EXPECT_TRUE(raw.supportsCharacter(c)) << caption << " U+" << std::hex << unsigned(c);
            }
        }
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'ж'));
    }
    for (double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        TForm sized("sized");
        TFont windowFont = WindowFont();
        windowFont.Height = static_cast<int>(11 * scale);
        sized.SetWindowFont(windowFont);
        Designer d(sized);
        TButton* big = d.Button(sized, "big", design::Find(design::EntryForm, "Button1").box, LastAdminCaption);
        big->SetFont([&] {
            TFont f = GenerateButtonFont();
            f.Height = static_cast<int>(27 * scale);
            return f;
        }());
        sized.SetClientSize(design::EntryForm.client.width, design::EntryForm.client.height);
        sized.Show();
        for (const char* caption : captions) {
            big->SetCaption(caption);
            auto* widget = static_cast<QPushButton*>(W(big));
            const int needed = QFontMetrics(widget->font()).horizontalAdvance(widget->text());
            EXPECT_LT(needed, widget->width()) << caption;
        }
    }
}

// The lines a word-wrapped label breaks its caption into, a line feed breaking one as the label
// breaks it.
QStringList WrappedLines(const TLabel* control)
{
    const auto* label = static_cast<const QLabel*>(qt::WidgetOf(*control));
    QString text = label->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The fixed labels' words as each language has them: the sentence after the dedication, and
// the start of each planned feature's line.
struct FixedWords {
    const char* sentenceEnd;
    std::array<const char*, 3> plans;
};

const FixedWords& FixedWordsIn(Language language)
{
    static const FixedWords russian{"Программа генерирует файл admins_simple.ini",
                                    {"- Поддержка admins.cfg файла", "- \"Разукрасить\" программу :)",
                                     "- Возможность полной настройки"}};
    static const FixedWords english{"It generates the admins_simple.ini file",
                                    {"- admins.cfg file support", "- \"Colour up\" the program :)",
                                     "- Full control of SourceMod's settings"}};
    return language == Language::English ? english : russian;
}

TEST_P(EntryDesignTest, FixedLabelsKeepTheirLines)
{
    const FixedWords& words = FixedWordsIn(GetParam());
    const QStringList dedication = WrappedLines(form1->Label4);
    ASSERT_EQ(dedication.size(), 3) << dedication.join('|').toStdString();
    EXPECT_TRUE(dedication[1].startsWith(QString::fromUtf8(settings::SiteName)));
    EXPECT_TRUE(QString::fromStdString(form1->Label4->Caption()).endsWith(QString::fromUtf8(words.sentenceEnd)));
    EXPECT_EQ(form1->Label7->Caption(), settings::SiteName);

    const auto* plansLabel = static_cast<QLabel*>(W(form1->Label5));
    EXPECT_EQ(plansLabel->text().size(), English() ? 172 : 152);
    EXPECT_EQ(plansLabel->textFormat(), Qt::PlainText);
    // Each planned feature begins a line; a stand-in face wider than the designed one may wrap
    // the longest onto one more line, which the label's height still holds.
    const QStringList plans = WrappedLines(form1->Label5);
    ASSERT_GE(plans.size(), 3) << plans.join('|').toStdString();
    EXPECT_LE(plans.size() * QFontMetrics(plansLabel->font()).height(), plansLabel->height());
    // A line that does not begin a feature continues the one before it.
    std::size_t feature = 0;
    for (const QString& line : plans) {
        if (feature < words.plans.size() && line.startsWith(QString::fromUtf8(words.plans[feature])))
            ++feature;
        else
            EXPECT_FALSE(line.startsWith("- ")) << line.toStdString();
    }
    EXPECT_EQ(feature, words.plans.size()) << plans.join('|').toStdString();
}

TEST_P(EntryDesignTest, Label8StaysHiddenWhateverItsCaption)
{
    StartRun(4);
    EXPECT_EQ(form1->Label8->Caption(), "4");
    EXPECT_FALSE(W(form1->Label8)->isVisible());
}

TEST_P(EntryDesignTest, FocusStartsOnTheButtonAndTabVisitsTheShownControlsInOrder)
{
    StartRun(2);
    ASSERT_TRUE(testing::WaitUntilActive(*form1));
    EXPECT_EQ(testing::FocusedControl(), form1->Button1);
    EXPECT_EQ(PressTab(), form1->Button1);  // waiting for a mode: nothing else takes Tab

    ClickOn(*form1->RadioButton2);
    form1->Button1->SetFocus();
    std::vector<TControl*> expected{form1->Edit1, form1->RadioButton2, form1->Edit2, form1->Edit3};
    for (int n = 1; n <= 16; ++n)
        expected.push_back(&Flag(n));
    expected.push_back(form1->Button1);
    for (TControl* next : expected)
        EXPECT_EQ(PressTab(), next) << next->Name();

    form1->GroupBox1->SetVisible(false);
    form1->Button1->SetFocus();
    for (TControl* next : std::initializer_list<TControl*>{form1->Edit1, form1->RadioButton2,
                                                           form1->Edit2, form1->Button1})
        EXPECT_EQ(PressTab(), next) << next->Name();
}

TEST_P(EntryDesignTest, EveryReachableControlHasAnAccessibleName)
{
    StartRun(1);
    ClickOn(*form1->RadioButton2);
    const auto name = [](TControl* c) {
        return QAccessible::queryAccessibleInterface(qt::WidgetOf(*c))->text(QAccessible::Name).toStdString();
    };
    struct Named {
        TControl* control;
        const char* russian;
        const char* english;
    };
    const std::vector<Named> rows = {
        {form1->Edit1, "Ник админа", "Admin nick"},
        {form1->Edit2, "IP адрес", "IP address"},
        {form1->Edit3, "Иммунитет", "Immunity"},
        {form1->RadioButton2, "по IP-адресу", "by IP address"},
        {&Flag(16), "Все привилегии", "All privileges"},
        {form1->Button1, "Сгенерировать!", "Generate!"},
        {form1->Label7, settings::SiteName, settings::SiteName},
    };
    for (const Named& row : rows) {
        SCOPED_TRACE(row.control->Name());
        EXPECT_EQ(name(row.control), English() ? row.english : row.russian);
    }
}

// The count dialog's window as the design has it.
class CountDialogDesignTest : public InEachLanguage<QtFormsTest> {};

TEST_P(CountDialogDesignTest, WindowIsSizeableWithoutCaptionButtonsAndScrollsWhenSmall)
{
    QWidget* window = Window(form2);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(design::CountDialog.caption.c_str()));
    EXPECT_TRUE(form2->Visible());  // shown as soon as it was created
    EXPECT_EQ(window->size(), QSize(design::CountDialog.client.width, design::CountDialog.client.height));
    EXPECT_NE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
    for (const design::Control& row : design::CountControls) {
        SCOPED_TRACE(row.name);
        TControl* control = nullptr;
        for (TControl* made : form2->Controls()) {
            if (made->Name() == row.name)
                control = made;
        }
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(dynamic_cast<TGroupBox*>(&control->Parent()), nullptr);  // on the dialog itself
        ExpectStandsAsDesigned(*form2, W(control), row);
        EXPECT_EQ(CaptionOf(W(control)), QString::fromUtf8(row.caption.c_str()));
        EXPECT_EQ(control->Visible(), row.shown);
    }

    // The focus stays where it was when the window first becomes too small for its controls.
    form2->Button1->SetFocus();
    ASSERT_TRUE(testing::WaitFor([&] { return form2->Button1->Focused(); }));
    window->resize(80, 90);
    EXPECT_TRUE(testing::WaitFor([&] {
        auto* scroller = window->findChild<QAbstractScrollArea*>();
        return scroller != nullptr && scroller->verticalScrollBar()->isVisible()
               && scroller->horizontalScrollBar()->isVisible();
    })) << "no scroll bars on a window smaller than its contents";
    EXPECT_EQ(form2->Button1->Bounds(), design::Find(design::CountDialog, "Button1").box);
    EXPECT_TRUE(form2->Button1->Focused());
}

VELMAROT_IN_BOTH_LANGUAGES(EntryDesignTest);
VELMAROT_IN_BOTH_LANGUAGES(CountDialogDesignTest);

}  // namespace
}  // namespace velmarot
