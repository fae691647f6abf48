// Unit3: the report window, in which the check of a file is read: a read-only text that is
// selected, copied and scrolled, and a button that closes it, as Esc does. Shown modal over the
// entry form, with a title and a text each time.
#pragma once

#include <string>

#include "forms/Design.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot {


class TForm3 : public TForm {
public:
    TForm3();

    // The report under its title; returns once the window is closed.
    void ShowReport(const std::string& title, const std::string& text);

    void Button1Click(TObject* Sender);

    TMemo* Memo1 = nullptr;
    TButton* Button1 = nullptr;

private:
    void CreateDesign();
};

namespace Unit3 {
extern TForm3* Form3;
}  // namespace Unit3

}  // namespace velmarot
