// The count dialog: its design and its two handlers.
#include "forms/Unit2.h"

#include <string>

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

const char* const CountCaptions[MaxAdminCount + 1] = {"",         "1 админ",  "2 админа",
                                                      "3 админа", "4 админа", "5 админов"};

// The outer size is 153 × 187 on a frame of 4-pixel borders under a 19-pixel caption bar.
constexpr int ClientWidth = 145;
constexpr int ClientHeight = 160;

}  // namespace

TForm2::TForm2() : TForm("Велмарот")
{
    CreateDesign();
    OnHide = [this](TObject* s) { FormHide(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Show();  // shown as soon as it is created
}

void TForm2::CreateDesign()
{
    SetWindowFont(WindowFont());
    SetBorderStyle(TBorderStyle::Sizeable);

    Designer d(*this);
    TWinControl& form = *this;
    RadioGroup1 = d.GroupBox(form, "RadioGroup1", {8, 8, 129, 105}, "Количество админов", Shown::Yes);
    for (int n = 1; n <= MaxAdminCount; ++n) {
        const std::string name = "RadioButton" + std::to_string(n);
        RadioButton[n] = d.RadioButton(form, name.c_str(), {16, 24 + 16 * (n - 1), 113, 17},
                                       CountCaptions[n]);
    }
    Button1 = d.Button(form, "Button1", {64, 120, 75, 25}, "Дальше!");
    SetTabOrder({RadioButton[1], RadioButton[2], RadioButton[3], RadioButton[4], RadioButton[5],
                 Button1});
    SetClientSize(ClientWidth, ClientHeight);
}

void TForm2::Button1Click(TObject*)
{
    bool anyChecked = false;
    for (int n = 1; n <= MaxAdminCount; ++n)
        anyChecked = anyChecked || RadioButton[n]->Checked();
    if (!anyChecked) {
        ShowMessage("Выберите количество админов!");
        return;
    }
    for (int n = 1; n <= MaxAdminCount; ++n) {
        if (RadioButton[n]->Checked())
            Unit2::ChosenAdminCount = n;
    }
    // The count comes first: showing the entry form reads it at once.
    Unit1::Form1->Label8->SetCaption(IntToStr(Unit2::ChosenAdminCount));
    Unit1::Form1->Show();
    Hide();
}

void TForm2::FormHide(TObject*)
{
    for (int n = 1; n <= MaxAdminCount; ++n)
        RadioButton[n]->SetChecked(false);
    // Back after "Заново!", the keyboard is on the first count, so the first arrow key picks one.
    SetActiveControl(*RadioButton[1]);
}

}  // namespace velmarot
