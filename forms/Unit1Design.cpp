// The entry form's design: the window, then every control in creation order with its parent,
// place, size, caption and whether it is shown at creation; the flag boxes; the fonts; the Tab
// order; and which handler each event runs.
#include <string>

#include "core/Generate.h"
#include "forms/Settings.h"
#include "forms/Unit1.h"
#include "forms/WindowFont.h"
#include "toolkit/Designer.h"

namespace velmarot {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The packager's sentence, with %1 for the site's name, %2 for the author and \n where the line
// breaks before the site's name, then the design's own second sentence.
std::string DedicationText()
{
    std::string sentence = settings::Dedication;
    ReplaceAll(sentence, "\\n", "\n");
    ReplaceAll(sentence, "%2", settings::Author);
    ReplaceAll(sentence, "%1", settings::SiteName);
    return sentence + " Программа генерирует файл admins_simple.ini";
}

// Each planned feature fills out its line with spaces, so each begins a line of its own.
const std::string PlansText =
    "- Поддержка admins.cfg файла                           "
    "- \"Разукрасить\" программу :)                            "
    "- Возможность полной настройки SourceMod ";

struct FlagBoxDesign {
    int top;
    int width;
    const char* caption;
};

const FlagBoxDesign FlagBoxes[CheckBoxCount + 1] = {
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
    TWinControl& form = *this;
    //                    parent  name            left top  w    h     caption or text     shown
    Label1 = d.Label(form, "Label1", {176, 10, 61, 13}, "Ник админа", Shown::No);
    Label2 = d.Label(form, "Label2", {195, 42, 44, 13}, "Steam ID", Shown::No);
    Label4 = d.Label(form, "Label4", {8, 112, 233, 41}, DedicationText(), Shown::Yes, S::Fixed);
    Label5 = d.Label(form, "Label5", {8, 176, 233, 73}, PlansText, Shown::Yes, S::Fixed);
    Label6 = d.Label(form, "Label6", {8, 156, 48, 13}, "В планах:", Shown::Yes);
    Label7 = d.Label(form, "Label7", {8, 125, 65, 13}, settings::SiteName, Shown::Yes, S::Fixed);
    Label8 = d.Label(form, "Label8", {8, 256, 3, 13}, "", Shown::No);
    Edit1 = d.Edit(form, "Edit1", {245, 7, 193, 21}, SampleNick, Shown::No);
    RadioGroup1 = d.GroupBox(form, "RadioGroup1", {8, 8, 153, 97}, "Выберите тип админки", Shown::Yes);
    RadioButton1 = d.RadioButton(form, "RadioButton1", {16, 28, 81, 17}, "по Steam ID");
    RadioButton2 = d.RadioButton(form, "RadioButton2", {16, 52, 113, 17}, "по IP-адресу");
    RadioButton3 = d.RadioButton(form, "RadioButton3", {16, 76, 113, 17}, "по Нику и паролю");
    Edit2 = d.Edit(form, "Edit2", {245, 39, 193, 21}, SampleSteamId, Shown::No);
    GroupBox1 = d.GroupBox(form, "GroupBox1", {248, 72, 185, 345}, "Флаги админки", Shown::No);
    RadioGroup2 = d.GroupBox(*GroupBox1, "RadioGroup2", {8, 16, 169, 281}, "Админка", Shown::Yes);
    GroupBox2 = d.GroupBox(*GroupBox1, "GroupBox2", {8, 296, 169, 41}, "Иммунитет", Shown::Yes);
    Label3 = d.Label(*GroupBox2, "Label3", {8, 17, 82, 13}, "Число (макс 99)", Shown::Yes);
    Edit3 = d.Edit(*GroupBox2, "Edit3", {113, 13, 48, 21}, "", Shown::Yes);
    for (int n = 1; n <= CheckBoxCount; ++n) {
        const FlagBoxDesign& box = FlagBoxes[n];
        const std::string name = "CheckBox" + std::to_string(n);
        CheckBox[n] = d.CheckBox(*GroupBox1, name.c_str(),
                                 {FlagBoxLeft, box.top, box.width, FlagBoxHeight}, box.caption);
    }
    Button1 = d.Button(form, "Button1", {8, 328, 225, 81}, LastAdminCaption);
    N1 = AddMenuItem("N1", "Заново!");

    Edit3->SetMaxLength(2);
    Label7->SetLinkLook();
    Button1->SetFont(GenerateButtonFont());
    // A screen reader names each edit by the label that names it on screen.
    Label1->SetFocusControl(*Edit1);
    Label2->SetFocusControl(*Edit2);

    SetTabOrder({Edit1, RadioButton1, RadioButton2, RadioButton3, Edit2, Edit3, CheckBox[1],
                 CheckBox[2], CheckBox[3], CheckBox[4], CheckBox[5], CheckBox[6], CheckBox[7],
                 CheckBox[8], CheckBox[9], CheckBox[10], CheckBox[11], CheckBox[12], CheckBox[13],
                 CheckBox[14], CheckBox[15], CheckBox[16], Button1});
    SetClientSize(442, 423);
}

void TForm1::BindEvents()
{
    RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
    RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
    Edit1->OnClick = [this](TObject* s) { Edit1Click(s); };
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    Edit2->OnClick = [this](TObject* s) { Edit2Click(s); };
    Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
    Edit3->OnKeyPress = [this](TObject* s, char32_t& key) { Edit3KeyPress(s, key); };
    using Handler = void (TForm1::*)(TObject*);
    const std::array<Handler, CheckBoxCount + 1> flagHandlers = {
        nullptr,
        &TForm1::CheckBox1Click, &TForm1::CheckBox2Click, &TForm1::CheckBox3Click,
        &TForm1::CheckBox4Click, &TForm1::CheckBox5Click, &TForm1::CheckBox6Click,
        &TForm1::CheckBox7Click, &TForm1::CheckBox8Click, &TForm1::CheckBox9Click,
        &TForm1::CheckBox10Click, &TForm1::CheckBox11Click, &TForm1::CheckBox12Click,
        &TForm1::CheckBox13Click, &TForm1::CheckBox14Click, &TForm1::CheckBox15Click,
        &TForm1::CheckBox16Click,
    };
    for (int n = 1; n <= CheckBoxCount; ++n) {
        const Handler handler = flagHandlers[static_cast<std::size_t>(n)];
        CheckBox[n]->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    }
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    N1->OnClick = [this](TObject* s) { N1Click(s); };
    Label7->OnClick = [this](TObject* s) { Label7Click(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
}

}  // namespace velmarot
