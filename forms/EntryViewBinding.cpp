// Each entry view operation on the control of the same name.
#include "forms/EntryViewBinding.h"

#include <stdexcept>

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "toolkit/Application.h"

namespace velmarot {
namespace {

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string FromQt(const QString& text)
{
    return text.toStdString();
}

}  // namespace

FormEntryView::FormEntryView(TForm1& form) : form_(form)
{
    const auto bind = [this](Control c, QWidget* w) { widgets_[static_cast<std::size_t>(c)] = w; };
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
        bind(CheckBoxNumbered(n), form.CheckBox[n]);
    bind(Control::GroupBox1, form.GroupBox1);
    bind(Control::Button1, form.Button1);
}

QWidget* FormEntryView::Widget(Control control) const
{
    switch (control) {
    case Control::Form1:
        return &form_;
    case Control::Form2:
        return Unit2::Form2;
    default:
        return widgets_[static_cast<std::size_t>(control)];
    }
}

std::string FormEntryView::Text(Control control) const
{
    QWidget* w = Widget(control);
    if (auto* edit = dynamic_cast<TEdit*>(w))
        return FromQt(edit->Text());
    if (auto* label = dynamic_cast<TLabel*>(w))
        return FromQt(label->Caption());
    if (auto* button = dynamic_cast<TButton*>(w))
        return FromQt(button->Caption());
    throw std::logic_error("no text on this control");
}

void FormEntryView::SetText(Control control, const std::string& text)
{
    QWidget* w = Widget(control);
    if (auto* edit = dynamic_cast<TEdit*>(w))
        edit->SetText(ToQt(text));
    else if (auto* label = dynamic_cast<TLabel*>(w))
        label->SetCaption(ToQt(text));
    else if (auto* button = dynamic_cast<TButton*>(w))
        button->SetCaption(ToQt(text));
    else
        throw std::logic_error("no text on this control");
}

bool FormEntryView::Checked(Control control) const
{
    QWidget* w = Widget(control);
    if (auto* box = dynamic_cast<TCheckBox*>(w))
        return box->Checked();
    if (auto* radio = dynamic_cast<TRadioButton*>(w))
        return radio->Checked();
    throw std::logic_error("no checked state on this control");
}

void FormEntryView::SetChecked(Control control, bool checked)
{
    QWidget* w = Widget(control);
    if (auto* box = dynamic_cast<TCheckBox*>(w))
        box->SetChecked(checked);
    else if (auto* radio = dynamic_cast<TRadioButton*>(w))
        radio->SetChecked(checked);
    else
        throw std::logic_error("no checked state on this control");
}

void FormEntryView::SetVisible(Control control, bool visible)
{
    QWidget* w = Widget(control);
    if (auto* window = dynamic_cast<TForm*>(w)) {
        visible ? window->Show() : window->Hide();
        return;
    }
    w->setVisible(visible);
}

void FormEntryView::SetEnabled(Control control, bool enabled)
{
    Widget(control)->setEnabled(enabled);
}

void FormEntryView::Close(Control window)
{
    if (auto* form = dynamic_cast<TForm*>(Widget(window)))
        form->Close();
}

void FormEntryView::MessageBox(const std::string& text, const std::string& caption)
{
    Application.MessageBox(ToQt(text), ToQt(caption));
}

void FormEntryView::ShowMessage(const std::string& text)
{
    velmarot::ShowMessage(ToQt(text));
}

}  // namespace velmarot
