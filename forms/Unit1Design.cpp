// The entry form's design: the window, then every control in creation order with its parent,
// place, size, caption and whether it is shown at creation; the flag boxes; the fonts; the Tab
// order; and which handler each event runs.
#include <QFont>
#include <QMenuBar>
#include <QPalette>

#include "forms/Settings.h"
#include "forms/Unit1.h"
#include "forms/WindowFont.h"
#include "toolkit/Designer.h"

namespace velmarot {
namespace {

QFont GenerateButtonFont()
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(27);
    font.setItalic(true);
    return font;
}

QString DedicationText()
{
    return QString::fromUtf8(settings::Dedication)
               .arg(QString::fromUtf8(settings::SiteName), QString::fromUtf8(settings::Author))
           + QStringLiteral(" Программа генерирует файл admins_simple.ini");
}

// Each planned feature fills out its line with spaces, so each begins a line of its own.
const QString PlansText = QStringLiteral(
    "- Поддержка admins.cfg файла                           "
    "- \"Разукрасить\" программу :)                            "
    "- Возможность полной настройки SourceMod ");

struct FlagBoxDesign {
    int top;
    int width;
    const char* caption;
};

const FlagBoxDesign FlagBoxes[17] = {
    {},
    {32, 105, "Резервный слот"},
    {48, 97, "Администратор"},
    {64, 97, "Кик"},
    {80, 97, "Бан"},
    {96, 97, "Разбан"},
    {112, 105, "Убивать игроков"},
    {128, 97, "Смена карты"},
    {144, 137, "Квары (sv_alltalk и т.д.)"},
    {160, 97, "Конфиги"},
    {176, 121, "Привилегии в чате"},
    {192, 97, "Голосования"},
    {208, 121, "Пароль на сервере"},
    {224, 113, "Ркон-управление"},
    {240, 145, "Менять sv_cheats и т.д."},
    {256, 113, "WarMod (плагин)"},
    {272, 105, "Все привилегии"},
};

constexpr int FlagBoxLeft = 16;
constexpr int FlagBoxHeight = 17;

}  // namespace

void TForm1::CreateDesign()
{
    SetWindowFont(WindowFont());
    SetBorderStyle(TBorderStyle::Dialog);

    using S = TLabel::Sizing;
    Designer d(*this);
    QWidget* form = Client();
    //                    parent  name            left top  w    h     caption or text     shown
    Label1 = d.Label(form, "Label1", {176, 10, 61, 13}, "Ник админа", Shown::No);
    Label2 = d.Label(form, "Label2", {195, 42, 44, 13}, "Steam ID", Shown::No);
    Label4 = d.Label(form, "Label4", {8, 112, 233, 41}, DedicationText(), Shown::Yes, S::Fixed);
    Label5 = d.Label(form, "Label5", {8, 176, 233, 73}, PlansText, Shown::Yes, S::Fixed);
    Label6 = d.Label(form, "Label6", {8, 156, 48, 13}, "В планах:", Shown::Yes);
    Label7 = d.Label(form, "Label7", {8, 125, 65, 13}, QString::fromUtf8(settings::SiteName),
                     Shown::Yes, S::Fixed);
    Label8 = d.Label(form, "Label8", {8, 256, 3, 13}, "", Shown::No);
    Edit1 = d.Edit(form, "Edit1", {245, 7, 193, 21}, "Brelk", Shown::No);
    RadioGroup1 = d.GroupBox(form, "RadioGroup1", {8, 8, 153, 97}, "Выберите тип админки", Shown::Yes);
    RadioButton1 = d.RadioButton(form, "RadioButton1", {16, 28, 81, 17}, "по Steam ID");
    RadioButton2 = d.RadioButton(form, "RadioButton2", {16, 52, 113, 17}, "по IP-адресу");
    RadioButton3 = d.RadioButton(form, "RadioButton3", {16, 76, 113, 17}, "по Нику и паролю");
    Edit2 = d.Edit(form, "Edit2", {245, 39, 193, 21}, "STEAM_0:1:234567", Shown::No);
    GroupBox1 = d.GroupBox(form, "GroupBox1", {248, 72, 185, 345}, "Флаги админки", Shown::No);
    RadioGroup2 = d.GroupBox(GroupBox1, "RadioGroup2", {8, 16, 169, 281}, "Админка", Shown::Yes);
    GroupBox2 = d.GroupBox(GroupBox1, "GroupBox2", {8, 296, 169, 41}, "Иммунитет", Shown::Yes);
    Label3 = d.Label(GroupBox2, "Label3", {8, 17, 82, 13}, "Число (макс 99)", Shown::Yes);
    Edit3 = d.Edit(GroupBox2, "Edit3", {113, 13, 48, 21}, "", Shown::Yes);
    for (int n = 1; n <= 16; ++n) {
        const FlagBoxDesign& box = FlagBoxes[n];
        CheckBox[n] = d.CheckBox(GroupBox1, qPrintable(QStringLiteral("CheckBox%1").arg(n)),
                                 {FlagBoxLeft, box.top, box.width, FlagBoxHeight},
                                 QString::fromUtf8(box.caption));
    }
    Button1 = d.Button(form, "Button1", {8, 328, 225, 81}, "Сгенерировать!");
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    N1 = new TMenuItem(this, QStringLiteral("Заново!"));
    N1->setObjectName(QStringLiteral("N1"));

    Edit3->setMaxLength(2);
    Label7->SetLinkLook();
    Button1->SetCaptionFont(GenerateButtonFont());
    QPalette red = Button1->palette();  // a disabled button keeps the grey of a disabled caption
    red.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
    red.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
    Button1->setPalette(red);

    // A screen reader names each edit by the label or frame that names it on screen.
    Edit1->setAccessibleName(Label1->Caption());
    Edit2->setAccessibleName(Label2->Caption());
    Edit3->setAccessibleName(GroupBox2->title());
    Label7->setAccessibleName(Label7->Caption());

    Designer::TabOrder({Edit1, RadioButton1, RadioButton2, RadioButton3, Edit2, Edit3,
                        CheckBox[1], CheckBox[2], CheckBox[3], CheckBox[4], CheckBox[5],
                        CheckBox[6], CheckBox[7], CheckBox[8], CheckBox[9], CheckBox[10],
                        CheckBox[11], CheckBox[12], CheckBox[13], CheckBox[14], CheckBox[15],
                        CheckBox[16], Button1});
    SetClientSize(442, 423);
}

void TForm1::BindEvents()
{
    RadioButton1->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](QObject* s) { RadioButton2Click(s); };
    RadioButton3->OnClick = [this](QObject* s) { RadioButton3Click(s); };
    Edit1->OnClick = [this](QObject* s) { Edit1Click(s); };
    Edit1->OnChange = [this](QObject* s) { Edit1Change(s); };
    Edit2->OnClick = [this](QObject* s) { Edit2Click(s); };
    Edit2->OnChange = [this](QObject* s) { Edit2Change(s); };
    Edit3->OnKeyPress = [this](QObject* s, QChar& key) { Edit3KeyPress(s, key); };
    void (TForm1::*const flagHandlers[17])(QObject*) = {
        nullptr,
        &TForm1::CheckBox1Click, &TForm1::CheckBox2Click, &TForm1::CheckBox3Click,
        &TForm1::CheckBox4Click, &TForm1::CheckBox5Click, &TForm1::CheckBox6Click,
        &TForm1::CheckBox7Click, &TForm1::CheckBox8Click, &TForm1::CheckBox9Click,
        &TForm1::CheckBox10Click, &TForm1::CheckBox11Click, &TForm1::CheckBox12Click,
        &TForm1::CheckBox13Click, &TForm1::CheckBox14Click, &TForm1::CheckBox15Click,
        &TForm1::CheckBox16Click,
    };
    for (int n = 1; n <= 16; ++n) {
        auto handler = flagHandlers[n];
        CheckBox[n]->OnClick = [this, handler](QObject* s) { (this->*handler)(s); };
    }
    Button1->OnClick = [this](QObject* s) { Button1Click(s); };
    N1->OnClick = [this](QObject* s) { N1Click(s); };
    Label7->OnClick = [this](QObject* s) { Label7Click(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, TCloseAction& action) { FormClose(s, action); };
}

}  // namespace velmarot
