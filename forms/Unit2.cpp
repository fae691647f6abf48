// The count dialog: its design and its two handlers.
#include "forms/Unit2.h"

#include "forms/Unit1.h"
#include "forms/WindowFont.h"
#include "toolkit/Application.h"
#include "toolkit/Conversions.h"
#include "toolkit/Designer.h"

namespace velmarot {

namespace Unit2 {
std::int32_t ChosenAdminCount = 0;
TForm2* Form2 = nullptr;
}  // namespace Unit2

namespace {

const char* const CountCaptions[6] = {"", "1 админ", "2 админа", "3 админа", "4 админа", "5 админов"};

// The outer size is 153 × 187 on a frame of 4-pixel borders under a 19-pixel caption bar.
constexpr int ClientWidth = 145;
constexpr int ClientHeight = 160;

}  // namespace

TForm2::TForm2() : TForm(QStringLiteral("Велмарот"))
{
    CreateDesign();
    OnHide = [this](QObject* s) { FormHide(s); };
    Button1->OnClick = [this](QObject* s) { Button1Click(s); };
    Show();  // shown as soon as it is created
}

void TForm2::CreateDesign()
{
    SetWindowFont(WindowFont());
    SetBorderStyle(TBorderStyle::Sizeable);

    Designer d(*this);
    QWidget* form = Client();
    RadioGroup1 = d.GroupBox(form, "RadioGroup1", {8, 8, 129, 105}, "Количество админов", Shown::Yes);
    for (int n = 1; n <= 5; ++n)
        RadioButton[n] = d.RadioButton(form, qPrintable(QStringLiteral("RadioButton%1").arg(n)),
                                       {16, 24 + 16 * (n - 1), 113, 17}, CountCaptions[n]);
    Button1 = d.Button(form, "Button1", {64, 120, 75, 25}, "Дальше!");
    Designer::TabOrder({RadioButton[1], RadioButton[2], RadioButton[3], RadioButton[4],
                        RadioButton[5], Button1});
    SetClientSize(ClientWidth, ClientHeight);
}

void TForm2::Button1Click(QObject*)
{
    bool anyChecked = false;
    for (int n = 1; n <= 5; ++n)
        anyChecked = anyChecked || RadioButton[n]->Checked();
    if (!anyChecked) {
        ShowMessage(QStringLiteral("Выберите количество админов!"));
        return;
    }
    for (int n = 1; n <= 5; ++n) {
        if (RadioButton[n]->Checked())
            Unit2::ChosenAdminCount = n;
    }
    // The caption comes first: showing the entry form reads it at once.
    Unit1::Form1->Label8->SetCaption(IntToStr(Unit2::ChosenAdminCount));
    Unit1::Form1->Show();
    Hide();
}

void TForm2::FormHide(QObject*)
{
    for (int n = 1; n <= 5; ++n)
        RadioButton[n]->SetChecked(false);
}

}  // namespace velmarot
