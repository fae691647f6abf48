// Builds a form's controls from design values: one call per control, in creation order (which
// fixes the stacking: later controls lie on top), with its parent, name, place, size, caption and
// whether it is shown at creation.
#pragma once

#include <initializer_list>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

enum class Shown { No, Yes };

class Designer {
public:
    explicit Designer(TForm& form) : form_(form) {}

    TLabel* Label(QWidget* parent, const char* name, Box box, const QString& caption, Shown shown,
                  TLabel::Sizing sizing = TLabel::Sizing::ToText);
    TEdit* Edit(QWidget* parent, const char* name, Box box, const QString& text, Shown shown);
    TRadioButton* RadioButton(QWidget* parent, const char* name, Box box, const QString& caption);
    TCheckBox* CheckBox(QWidget* parent, const char* name, Box box, const QString& caption);
    TButton* Button(QWidget* parent, const char* name, Box box, const QString& caption);
    TGroupBox* GroupBox(QWidget* parent, const char* name, Box box, const QString& caption, Shown shown);

    // The Tab order across the whole window, first to last.
    static void TabOrder(std::initializer_list<QWidget*> order);

private:
    template <typename Control>
    Control* Placed(Control* control, const char* name, Box box, Shown shown);

    TForm& form_;
};

}  // namespace velmarot
