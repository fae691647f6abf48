// Each entry view operation on the control of the same name.
#include "forms/EntryViewBinding.h"

#include <stdexcept>

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "toolkit/Application.h"

namespace velmarot {

FormEntryView::FormEntryView(TForm1& form) : form_(form)
{
    const auto bind = [this](Control c, TControl* control) {
        controls_[static_cast<std::size_t>(c)] = control;
    };
    bind(Control::Label1, form.Label1);
    bind(Control::Label2, form.Label2);
    bind(Control::Label8, form.Label8);
    bind(Control::Edit1, form.Edit1);
    bind(Control::Edit2, form.Edit2);
    bind(Control::Edit3, form.Edit3);
    bind(Control::RadioButton1, form.RadioButton1);
    bind(Control::RadioButton2, form.RadioButton2);
    bind(Control::RadioButton3, form.RadioButton3);
    for (int n = 1; n <= CheckBoxCount; ++n)
        bind(CheckBoxNumbered(n), form.CheckBox[static_cast<std::size_t>(n)]);
    bind(Control::GroupBox1, form.GroupBox1);
    bind(Control::Button1, form.Button1);
}

TControl* FormEntryView::Named(Control control) const
{
    TControl* named = controls_[static_cast<std::size_t>(control)];
    if (named == nullptr)
        throw std::logic_error("the entry view has no such control");
    return named;
}

TForm* FormEntryView::Window(Control control) const
{
    switch (control) {
    case Control::Form1:
        return &form_;
    case Control::Form2:
        return Unit2::Form2;
    default:
        return nullptr;
    }
}

template <typename Result, typename Action>
Result OnTextControl(TControl* control, Action&& action)
{
    if (auto* edit = dynamic_cast<TEdit*>(control))
        return action(*edit);
    if (auto* label = dynamic_cast<TLabel*>(control))
        return action(*label);
    if (auto* button = dynamic_cast<TButton*>(control))
        return action(*button);
    throw std::logic_error("no text on this control");
}

std::string FormEntryView::Text(Control control) const
{
    return OnTextControl<std::string>(Named(control), [](auto& c) {
        if constexpr (requires { c.Text(); })
            return c.Text();
        else
            return c.Caption();
    });
}

void FormEntryView::SetText(Control control, const std::string& text)
{
    OnTextControl<void>(Named(control), [&](auto& c) {
        if constexpr (requires { c.SetText(text); })
            c.SetText(text);
        else
            c.SetCaption(text);
    });
}

template <typename Result, typename Action>
Result OnCheckable(TControl* control, Action&& action)
{
    if (auto* box = dynamic_cast<TCheckBox*>(control))
        return action(*box);
    if (auto* radio = dynamic_cast<TRadioButton*>(control))
        return action(*radio);
    throw std::logic_error("no checked state on this control");
}

bool FormEntryView::Checked(Control control) const
{
    return OnCheckable<bool>(Named(control), [](auto& c) { return c.Checked(); });
}

void FormEntryView::SetChecked(Control control, bool checked)
{
    OnCheckable<void>(Named(control), [&](auto& c) { c.SetChecked(checked); });
}

void FormEntryView::SetMasked(Control edit, bool masked)
{
    if (auto* field = dynamic_cast<TEdit*>(Named(edit)))
        field->SetMasked(masked);
}

void FormEntryView::FocusWithTextSelected(Control edit)
{
    auto* field = dynamic_cast<TEdit*>(Named(edit));
    if (field == nullptr)
        throw std::logic_error("only an edit selects its text");
    field->SetFocus();
    field->SelectAll();
}

void FormEntryView::SetVisible(Control control, bool visible)
{
    if (TForm* window = Window(control)) {
        visible ? window->Show() : window->Hide();
        return;
    }
    Named(control)->SetVisible(visible);
}

void FormEntryView::SetEnabled(Control control, bool enabled)
{
    Named(control)->SetEnabled(enabled);
}

void FormEntryView::Close(Control window)
{
    if (TForm* form = Window(window))
        form->Close();
}

void FormEntryView::MessageBox(const std::string& text, const std::string& caption)
{
    Application.MessageBox(text, caption);
}

void FormEntryView::ShowMessage(const std::string& text)
{
    velmarot::ShowMessage(text);
}

}  // namespace velmarot
