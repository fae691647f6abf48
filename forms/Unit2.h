// Unit2: the count dialog, the program's first and main window. It asks how many admins the
// coming run makes and hands the number to the entry form in Unit2::ChosenAdminCount, which the
// entry form reads as it is shown; the entry form's hidden Label8 gets it as its caption too.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot {

inline constexpr int MaxAdminCount = 5;

class TForm2 : public TForm {
public:
    TForm2();

    void Button1Click(TObject* Sender);
    void FormHide(TObject* Sender);

    TGroupBox* RadioGroup1 = nullptr;
    // RadioButton[1] to RadioButton[5]; [0] is unused, so that each stands under its count.
    std::array<TRadioButton*, MaxAdminCount + 1> RadioButton{};
    TButton* Button1 = nullptr;

private:
    void CreateDesign();
};

namespace Unit2 {
extern std::int32_t ChosenAdminCount;
extern TForm2* Form2;
}  // namespace Unit2

}  // namespace velmarot
