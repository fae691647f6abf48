// The groups window: its design, a check box made for each group offered, and its handlers.
#include "forms/Unit4.h"

#include "forms/BuiltDesign.h"
#include "forms/Design.h"
#include "forms/WindowFont.h"
#include "toolkit/Designer.h"

namespace velmarot {

namespace Unit4 {
TForm4* Form4 = nullptr;
}  // namespace Unit4

namespace {

// A caption that shows the name as it is: "&" marks a key on both faces, "&&" stands for itself.
std::string ShownAsIs(const std::string& name)
{
    std::string caption;
    for (const char c : name) {
        if (c == '&')
            caption += '&';
        caption += c;
    }
    return caption;
}

}  // namespace

TForm4::TForm4(const std::vector<std::string>& offered) : TForm(design::GroupsWindow.caption), offered_(offered)
{
    CreateDesign(offered);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
}

void TForm4::CreateDesign(const std::vector<std::string>& offered)
{
    SetWindowFont(WindowFont());
    SetBorderStyle(TBorderStyle::Dialog);

    const BuiltDesign made(*this, design::GroupsWindow);
    ScrollBox1 = made.Get<TScrollBox>("ScrollBox1");
    Button1 = made.Get<TButton>("Button1");
    Button2 = made.Get<TButton>("Button2");
    Button1->SetDefault(true);
    Button2->SetCancel(true);

    Designer d(*this);
    const int count = static_cast<int>(offered.size());
    for (int at = 0; at < count; ++at) {
        const std::string name = "CheckBox" + std::to_string(at + 1);
        CheckBox.push_back(d.CheckBox(*ScrollBox1, name.c_str(), design::GroupBoxAt(at),
                                      ShownAsIs(offered[static_cast<std::size_t>(at)])));
    }
    ScrollBox1->SetDesignContentHeight(design::GroupColumnHeight(count));

    TControl* previous = nullptr;
    for (TControl* next : CheckBox) {
        if (previous != nullptr)
            SetTabOrder({previous, next});
        previous = next;
    }
    if (previous != nullptr)
        SetTabOrder({previous, Button1});
    SetTabOrder({Button1, Button2});
    SetClientSize(design::GroupsWindow.client.width, design::GroupsWindow.client.height);
}

std::optional<std::vector<std::string>> TForm4::ChooseGroups()
{
    written_ = false;
    // The keys tick the groups at once: the first box has the focus.
    if (!CheckBox.empty())
        SetActiveControl(*CheckBox.front());
    else
        SetActiveControl(*Button1);
    Unit4::Form4 = this;
    ShowModal();
    Unit4::Form4 = nullptr;
    if (!written_)
        return std::nullopt;
    std::vector<std::string> chosen;
    for (std::size_t at = 0; at < CheckBox.size(); ++at) {
        if (CheckBox[at]->Checked())
            chosen.push_back(offered_[at]);
    }
    return chosen;
}

void TForm4::Button1Click(TObject*)
{
    written_ = true;
    Close();
}

void TForm4::Button2Click(TObject*)
{
    Close();
}

}  // namespace velmarot
