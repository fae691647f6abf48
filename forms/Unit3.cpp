// The report window: its design and its handlers.
#include "forms/Unit3.h"

#include "forms/BuiltDesign.h"
#include "forms/Design.h"
#include "forms/WindowFont.h"

namespace velmarot {

namespace Unit3 {
TForm3* Form3 = nullptr;
}  // namespace Unit3

TForm3::TForm3() : TForm(design::ReportWindow.caption)
{
    CreateDesign();
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void TForm3::CreateDesign()
{
    SetWindowFont(WindowFont());
    SetBorderStyle(TBorderStyle::Dialog);

    const BuiltDesign made(*this, design::ReportWindow);
    Memo1 = made.Get<TMemo>("Memo1");
    Button1 = made.Get<TButton>("Button1");
    Button1->SetCancel(true);  // Esc closes the window from anywhere in it
    SetTabOrder({Memo1, Button1});
    SetClientSize(design::ReportWindow.client.width, design::ReportWindow.client.height);
}

void TForm3::ShowReport(const std::string& title, const std::string& text)
{
    Memo1->SetText(text);
    // The title names the text for a screen reader; the caption says what the window is.
    Memo1->SetSpokenName(title);
    // The keys scroll the text at once: the arrows and PageDown.
    SetActiveControl(*Memo1);
    ShowModal();
}

void TForm3::Button1Click(TObject*)
{
    Close();
}

}  // namespace velmarot
