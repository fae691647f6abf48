// The one map between the entry view's names and the entry form's controls, and each entry
// view operation on the control it names.
#include "forms/EntryViewBinding.h"

#include <memory>
#include <utility>
#include <stdexcept>

#include "core/Paths.h"
#include "forms/Design.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

namespace velmarot {

// Copies the form's control pointers, so the form must have made its controls first; TForm1 calls
// CreateDesign before it makes this view. A name left unbound keeps the null its slot starts with,
// which Named and Which test for.
FormEntryView::FormEntryView(TForm1& form) : form_(form)
{
    const auto bind = [this](Control c, TControl* control) {
        controls_[static_cast<std::size_t>(c)] = control;
    };
    bind(Control::NickLabel, form.Label1);
    bind(Control::IdentityLabel, form.Label2);
    bind(Control::Nick, form.Edit1);
    bind(Control::Identity, form.Edit2);
    bind(Control::Immunity, form.Edit3);
    bind(ModeChoice(AdminMode::SteamId), form.RadioButton1);
    bind(ModeChoice(AdminMode::IpAddress), form.RadioButton2);
    bind(ModeChoice(AdminMode::NickPassword), form.RadioButton3);
    // Flags count from 1, as the form's CheckBox array does here, so FlagBox(1) is CheckBox[1].
    // The box at CheckBoxCount is bound apart, as the one for all privileges.
    for (int flag = 1; flag <= FlagBoxCount; ++flag)
        bind(FlagBox(flag), form.CheckBox[static_cast<std::size_t>(flag)]);
    bind(Control::AllPrivileges, form.CheckBox[CheckBoxCount]);
    bind(Control::FlagGroup, form.GroupBox1);
    bind(Control::GenerateButton, form.Button1);
}

FormEntryView::~FormEntryView()
{
    // The global pointer would dangle once the report window is destroyed with this view. The
    // comparison leaves it alone if it points at some other window.
    if (Unit3::Form3 == report_.get())
        Unit3::Form3 = nullptr;
}

// The reverse of bind: finds the slot holding the sender's address and gives the slot's index back
// as the name. With Edit1 bound to Control::Nick, a sender of Edit1 gives Control::Nick. A sender
// never bound throws.
Control FormEntryView::Which(const TObject& sender) const
{
    // The form has no slot in the array, so it is tested first. Both sides are compared as TObject
    // pointers, so the same object matches whatever class it is held as.
    if (&sender == static_cast<const TObject*>(&form_))
        return Control::EntryForm;
    for (std::size_t at = 0; at < controls_.size(); ++at) {
        if (controls_[at] != nullptr && &sender == static_cast<const TObject*>(controls_[at]))
            return static_cast<Control>(at);
    }
    throw std::logic_error("the entry view has no name for this control");
}

// The entry form and the count dialog are never bound, so their names throw here. An operation
// that accepts windows has to ask Window first, as SetVisible does.
TControl* FormEntryView::Named(Control control) const
{
    TControl* named = controls_[static_cast<std::size_t>(control)];
    if (named == nullptr)
        throw std::logic_error("the entry view has no such control");
    return named;
}

// Null means the name is not a window's, or that Form2 is null at this moment; the global is read
// anew on each call.
TForm* FormEntryView::Window(Control control) const
{
    switch (control) {
    case Control::EntryForm:
        return &form_;
    case Control::CountDialog:
        return Unit2::Form2;
    default:
        return nullptr;
    }
}

// Tries the three classes that carry text and hands the action the control as its real class. The
// action is compiled for all three, so it must be valid for each.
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
        // Settled at compile time for each class: one that has Text() is read by it, the others by
        // Caption(). SetText makes the same choice between the setters.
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

// The same scheme as OnTextControl, for the two classes that have a checked state.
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
    // A bound control that is not an edit is passed over in silence, while an unbound name still
    // throws in Named.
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
    // Windows are shown and hidden as forms, before Named could reject their names.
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
    // A name that is not a window's does nothing here, instead of throwing.
    if (TForm* form = Window(window))
        form->Close();
}

std::int32_t FormEntryView::ChosenAdminCount() const
{
    return Unit2::ChosenAdminCount;
}

void FormEntryView::MessageBox(const std::string& text, const std::string& caption)
{
    Application.MessageBox(text, caption);
}

void FormEntryView::ShowMessage(const std::string& text)
{
    // The qualifier picks the free function; without it the name would find this member, which
    // would call itself without end.
    velmarot::ShowMessage(text);
}

std::optional<std::size_t> FormEntryView::Ask(const std::string& text, const std::string& caption,
                                               const std::vector<std::string>& answers, std::size_t defaultAnswer)
{
    return AskQuestion(text, caption, answers, defaultAnswer);
}

std::optional<std::string> FormEntryView::ChooseFileToOpen(const std::string& current)
{
    TOpenDialog dialog;
    dialog.Title = design::OpenFileTitle;
    dialog.InitialDir = FolderOf(current);
    // FileName works both ways: it offers the current file's name before Execute and holds the
    // chosen one after. When Execute gives false, the empty optional keeps that apart from any
    // path.
    dialog.FileName = FileNameOf(current);
    dialog.Filter = design::OpenFileFilter;
    if (!dialog.Execute())
        return std::nullopt;
    return dialog.FileName;
}

// A window of its own for each question, holding a box for each group offered.
std::optional<std::vector<std::string>> FormEntryView::ChooseGroups(const std::vector<std::string>& offered)
{
    // The window lives only for this call; the answer is returned by value and outlasts it.
    TForm4 window(offered);
    return window.ChooseGroups();
}


void FormEntryView::ShowReport(const std::string& title, const std::string& text)
{
    // Made when first asked for, and gone with the entry form.
    if (report_ == nullptr) {
        // Later reports reuse this window and only hand it a new title and text. The global is set
        // before the window is first shown.
        report_ = std::make_unique<TForm3>();
        Unit3::Form3 = report_.get();
    }
    report_->ShowReport(title, text);
}

}  // namespace velmarot
