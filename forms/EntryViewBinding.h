// The entry view bound to the real controls of the entry form: the only place where the view's
// names meet the design's. Changes go through the controls' own setters, so they raise the
// controls' events exactly as a user's changes do.
#pragma once

#include <array>

#include "core/EntryView.h"

namespace velmarot {

class TControl;
class TForm;
class TForm1;
class TObject;

class FormEntryView : public EntryView {
public:
    explicit FormEntryView(TForm1& form);

    std::string Text(Control control) const override;
    void SetText(Control control, const std::string& text) override;
    bool Checked(Control control) const override;
    void SetChecked(Control control, bool checked) override;
    void SetMasked(Control edit, bool masked) override;
    void FocusWithTextSelected(Control edit) override;
    void SetVisible(Control control, bool visible) override;
    void SetEnabled(Control control, bool enabled) override;
    void Close(Control window) override;
    void MessageBox(const std::string& text, const std::string& caption) override;
    std::int32_t ChosenAdminCount() const override;
    void ShowMessage(const std::string& text) override;
    std::optional<std::size_t> Ask(const std::string& text, const std::string& caption,
                                   const std::vector<std::string>& answers, std::size_t defaultAnswer) override;
    std::optional<std::string> ChooseFileToOpen(const std::string& current) override;
    std::optional<std::vector<std::string>> ChooseGroups(const std::vector<std::string>& offered) override;
    void ShowReport(const std::string& title, const std::string& text) override;

    // The entry view's name of the form or of one of its bound controls, as a handler's sender.
    Control Which(const TObject& sender) const;

private:
    TControl* Named(Control control) const;
    TForm* Window(Control control) const;

    TForm1& form_;
    std::array<TControl*, ControlCount> controls_{};
};

}  // namespace velmarot
