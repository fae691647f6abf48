// The entry form's handlers: the mode choice, the one-time wiping of the sample texts, the
// touched flags, the digit filter of the immunity, "Все привилегии" against the single flags,
// the reset on every showing, the restart command, the link and closing.
#include "forms/Unit1.h"

#include <cctype>

#include "core/Generate.h"
#include "forms/EntryViewBinding.h"
#include "forms/Settings.h"
#include "toolkit/Browser.h"
#include "toolkit/Conversions.h"

namespace velmarot {

namespace Unit1 {
velmarot::EntryState EntryState;
TForm1* Form1 = nullptr;
}  // namespace Unit1

namespace {

struct ModeDesign {
    AdminMode mode;
    const char* identityCaption;
    const char* sample;
};

const ModeDesign Modes[4] = {
    {AdminMode::None, "", ""},
    {AdminMode::SteamId, "Steam ID", "STEAM_0:1:234567"},
    {AdminMode::IpAddress, "IP адрес", "192.168.1.2"},
    {AdminMode::NickPassword, "Пароль", "GoRRi7aX"},
};

constexpr char16_t Backspace = 8;

EntryState& State()
{
    return Unit1::EntryState;
}

}  // namespace

TForm1::TForm1() : TForm(QStringLiteral("Велмарот (SourceMod)"))
{
    CreateDesign();
    view_ = std::make_unique<FormEntryView>(*this);
    BindEvents();
}

TForm1::~TForm1() = default;

void TForm1::ChooseMode(int modeNumber)
{
    const ModeDesign& row = Modes[modeNumber];
    EntryState& state = State();
    state.ModeChosen = true;
    view_->SetText(Control::Label2, row.identityCaption);
    view_->SetText(Control::Edit2, row.sample);  // raises Edit2Change when the text differs
    state.IdPlaceholderArmed = 1;
    state.AdminMode = static_cast<std::int32_t>(row.mode);
    for (Control c : {Control::Label1, Control::Label2, Control::Edit1, Control::Edit2,
                      Control::GroupBox1})
        view_->SetVisible(c, true);

    // A password is masked except while it is being typed.
    Edit2->setEchoMode(row.mode == AdminMode::NickPassword ? QLineEdit::PasswordEchoOnEdit
                                                           : QLineEdit::Normal);
    Edit2->setAccessibleName(QString::fromUtf8(row.identityCaption));
}

void TForm1::RadioButton1Click(QObject*) { ChooseMode(1); }
void TForm1::RadioButton2Click(QObject*) { ChooseMode(2); }
void TForm1::RadioButton3Click(QObject*) { ChooseMode(3); }

void TForm1::WipeSampleOnce(Control edit, std::int32_t& armed, std::int32_t& touched)
{
    if (armed == 1) {
        armed = 0;
        view_->SetText(edit, "");  // raises the edit's change event when it held something
    }
    touched = 1;
}

void TForm1::Edit1Click(QObject*)
{
    WipeSampleOnce(Control::Edit1, State().NickPlaceholderArmed, State().NickTouched);
}

void TForm1::Edit2Click(QObject*)
{
    WipeSampleOnce(Control::Edit2, State().IdPlaceholderArmed, State().IdTouched);
}

void TForm1::Edit3KeyPress(QObject*, QChar& Key)
{
    // Digits in the C locale are exactly 0 to 9; no letter of any alphabet passes.
    const char16_t code = Key.unicode();
    const bool digit = code < 0x80 && std::isdigit(static_cast<unsigned char>(code));
    if (!digit && code != Backspace)
        Key = QChar(0);
}

void TForm1::CheckBox16Click(QObject*)
{
    if (view_->Checked(Control::CheckBox16)) {
        for (int n = 1; n <= 15; ++n)
            view_->SetChecked(CheckBoxNumbered(n), false);
    }
    State().FlagsTouched = 1;
}

void TForm1::SingleFlagClick(int number)
{
    if (view_->Checked(CheckBoxNumbered(number)))
        view_->SetChecked(Control::CheckBox16, false);
    State().FlagsTouched = 1;
}

void TForm1::CheckBox1Click(QObject*) { SingleFlagClick(1); }
void TForm1::CheckBox2Click(QObject*) { SingleFlagClick(2); }
void TForm1::CheckBox3Click(QObject*) { SingleFlagClick(3); }
void TForm1::CheckBox4Click(QObject*) { SingleFlagClick(4); }
void TForm1::CheckBox5Click(QObject*) { SingleFlagClick(5); }
void TForm1::CheckBox6Click(QObject*) { SingleFlagClick(6); }
void TForm1::CheckBox7Click(QObject*) { SingleFlagClick(7); }
void TForm1::CheckBox8Click(QObject*) { SingleFlagClick(8); }
void TForm1::CheckBox9Click(QObject*) { SingleFlagClick(9); }
void TForm1::CheckBox10Click(QObject*) { SingleFlagClick(10); }
void TForm1::CheckBox11Click(QObject*) { SingleFlagClick(11); }
void TForm1::CheckBox12Click(QObject*) { SingleFlagClick(12); }
void TForm1::CheckBox13Click(QObject*) { SingleFlagClick(13); }
void TForm1::CheckBox14Click(QObject*) { SingleFlagClick(14); }
void TForm1::CheckBox15Click(QObject*) { SingleFlagClick(15); }

void TForm1::Button1Click(QObject*)
{
    Generate(State(), *view_);
}

void TForm1::N1Click(QObject*)
{
    view_->SetVisible(Control::Form1, false);
    view_->SetVisible(Control::Form2, true);
}

void TForm1::Label7Click(QObject*)
{
    OpenWebAddress(QString::fromUtf8(settings::SiteAddress));
}

void TForm1::FormShow(QObject*)
{
    ShowFormReset();
}

void TForm1::ShowFormReset()
{
    EntryState& state = State();
    for (int n = 1; n <= ModeButtonCount; ++n)
        view_->SetChecked(ModeButtonNumbered(n), false);
    view_->SetText(Control::Edit1, SampleNick);
    state.NickPlaceholderArmed = 1;
    for (Control c : {Control::Edit1, Control::Edit2, Control::Label1, Control::Label2,
                      Control::GroupBox1})
        view_->SetVisible(c, false);
    for (int n = 1; n <= CheckBoxCount; ++n)
        view_->SetChecked(CheckBoxNumbered(n), false);
    view_->SetText(Control::Edit3, "");
    state.ClearTouched();
    view_->SetEnabled(Control::Button1, true);
    state.AdminTotal = StrToInt(QString::fromStdString(view_->Text(Control::Label8)));
    state.AdminsWritten = 0;
    view_->SetText(Control::Button1, state.AdminTotal >= 2 ? NextAdminCaption : LastAdminCaption);
}

void TForm1::FormClose(QObject*, TCloseAction&)
{
    view_->Close(Control::Form2);
}

void TForm1::Edit1Change(QObject*)
{
    State().NickTouched = 1;
}

void TForm1::Edit2Change(QObject*)
{
    State().IdTouched = 1;
}

}  // namespace velmarot
