// The entry view bound to the real controls of the entry form: the one place where Qt's QString
// and core's UTF-8 std::string meet. Changes go through the controls' own setters, so they raise
// the controls' events exactly as a user's changes do.
#pragma once

#include <array>

#include "core/EntryView.h"

class QWidget;

namespace velmarot {

class TForm1;

class FormEntryView : public EntryView {
public:
    explicit FormEntryView(TForm1& form);

    std::string Text(Control control) const override;
    void SetText(Control control, const std::string& text) override;
    bool Checked(Control control) const override;
    void SetChecked(Control control, bool checked) override;
    void SetVisible(Control control, bool visible) override;
    void SetEnabled(Control control, bool enabled) override;
    void Close(Control window) override;
    void MessageBox(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;

private:
    QWidget* Widget(Control control) const;

    TForm1& form_;
    std::array<QWidget*, static_cast<std::size_t>(Control::Button1) + 1> widgets_{};
};

}  // namespace velmarot
