// Creating and placing controls from their design values.
#include "toolkit/Designer.h"

#include <vector>

namespace velmarot {

template <typename Control>
Control* Designer::Placed(Control* control, const char* name, Box box, Shown shown)
{
    control->setObjectName(QString::fromLatin1(name));
    form_.Place(control, box.left, box.top, box.width, box.height);
    if (shown == Shown::No)
        control->hide();
    return control;
}

TLabel* Designer::Label(QWidget* parent, const char* name, Box box, const QString& caption,
                        Shown shown, TLabel::Sizing sizing)
{
    auto* label = Placed(new TLabel(parent, sizing), name, box, shown);
    label->SetCaption(caption);
    return label;
}

TEdit* Designer::Edit(QWidget* parent, const char* name, Box box, const QString& text, Shown shown)
{
    auto* edit = Placed(new TEdit(parent), name, box, shown);
    edit->SetText(text);
    return edit;
}

namespace {

// Where a stand-in face is wider than the designed one, a caption would lose its last letters;
// the control grows to the right just enough to show it whole.
template <typename Button>
Button* WideEnoughForCaption(Button* button)
{
    const int needed = button->sizeHint().width();
    if (button->width() < needed)
        button->resize(needed, button->height());
    return button;
}

}  // namespace

TRadioButton* Designer::RadioButton(QWidget* parent, const char* name, Box box, const QString& caption)
{
    return WideEnoughForCaption(Placed(new TRadioButton(parent, caption), name, box, Shown::Yes));
}

TCheckBox* Designer::CheckBox(QWidget* parent, const char* name, Box box, const QString& caption)
{
    return WideEnoughForCaption(Placed(new TCheckBox(parent, caption), name, box, Shown::Yes));
}

TButton* Designer::Button(QWidget* parent, const char* name, Box box, const QString& caption)
{
    return Placed(new TButton(parent, caption), name, box, Shown::Yes);
}

TGroupBox* Designer::GroupBox(QWidget* parent, const char* name, Box box, const QString& caption,
                              Shown shown)
{
    return Placed(new TGroupBox(parent, caption), name, box, shown);
}

void Designer::TabOrder(std::initializer_list<QWidget*> order)
{
    const std::vector<QWidget*> chain(order);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace velmarot
