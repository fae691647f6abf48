// The count dialog: its design and its two handlers.
#include "forms/Unit2.h"

#include <string>

#include "core/Texts.h"
#include "forms/BuiltDesign.h"
#include "forms/Design.h"
#include "forms/Unit1.h"
#include "forms/WindowFont.h"
#include "toolkit/Application.h"
#include "toolkit/Conversions.h"

namespace velmarot {

namespace Unit2 {
std::int32_t ChosenAdminCount = 0;
TForm2* Form2 = nullptr;
}  // namespace Unit2

TForm2::TForm2() : TForm(design::CountDialog.caption)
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

    const BuiltDesign made(*this, design::CountDialog);
    RadioGroup1 = made.Get<TGroupBox>("RadioGroup1");
    for (int n = 1; n <= MaxAdminCount; ++n)
        RadioButton[static_cast<std::size_t>(n)] = made.Get<TRadioButton>("RadioButton" + std::to_string(n));
    Button1 = made.Get<TButton>("Button1");
    SetTabOrder({RadioButton[1], RadioButton[2], RadioButton[3], RadioButton[4], RadioButton[5],
                 Button1});
    SetClientSize(design::CountDialog.client.width, design::CountDialog.client.height);
}

void TForm2::Button1Click(TObject*)
{
    bool anyChecked = false;
    for (int n = 1; n <= MaxAdminCount; ++n)
        anyChecked = anyChecked || RadioButton[n]->Checked();
    if (!anyChecked) {
        ShowMessage(ChooseAdminCountMessage);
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
