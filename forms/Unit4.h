// Unit4: the groups window, in which the groups an admin of admins.cfg belongs to are ticked: a
// check box for each group offered, in a list that scrolls, "Записать" (Return) and "Отмена"
// (Esc, as the frame's close). Shown modal over the entry form, made for one question.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot {

class TForm4 : public TForm {
public:
    explicit TForm4(const std::vector<std::string>& offered);

    // The ticked groups in the order offered, once "Записать" is pressed; nothing when the
    // window was left another way. Returns once it is closed.
    std::optional<std::vector<std::string>> ChooseGroups();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    TScrollBox* ScrollBox1 = nullptr;
    std::vector<TCheckBox*> CheckBox;  // one per group offered, in that order
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;

private:
    void CreateDesign(const std::vector<std::string>& offered);

    std::vector<std::string> offered_;
    bool written_ = false;
};

namespace Unit4 {
// The groups window while it is on screen; null otherwise.
extern TForm4* Form4;
}  // namespace Unit4

}  // namespace velmarot
