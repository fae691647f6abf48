// TForm, the base of the program's windows: Show, Hide and Close with their handlers, the two
// frames the windows use, placement at the centre of the desktop on the first showing, scroll
// bars when the window is smaller than its contents, design pixels scaled to the window font,
// and the controls and menu commands the window owns.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Peer.h"
#include "toolkit/Types.h"

namespace velmarot {

class TMenuItem;

class TForm : public TObject, public TWinControl {
public:
    // Design sizes assume text this high in the window font; other heights scale the design.
    static constexpr int DesignTextHeight = 13;

    explicit TForm(const std::string& caption);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }

    // Runs the show handler first, so that it sees the window as it is about to appear;
    // centres the window on its first showing. Showing a shown window only raises it.
    void Show();
    void Hide();
    // Shows the window as Show does and holds the program's other windows from input till it
    // is hidden (closed); returns then. A window already shown is only raised.
    void ShowModal();
    // Runs the close handler with the action set to hiding. Closing the main form ends the
    // program.
    void Close();
    // Set by the application on its main form: what closing it does instead of hiding it.
    void SetClosingEndsProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
    bool Visible() const { return visible_; }
    bool Modal() const { return modal_; }
    // The control the keyboard is on when the window is next shown, whatever had it when the
    // window was hidden; at once if it is shown.
    void SetActiveControl(TControl& control);

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;

    // Fixes the window font, and with it the scale of every design value.
    void SetWindowFont(const TFont& font);
    const TFont& Font() const { return font_; }
    double Scale() const { return scale_; }
    int Scaled(int designPixels) const;
    Box Scaled(const Box& design) const override;
    const TFont& FormFont() const override { return font_; }

    void SetClientSize(int designWidth, int designHeight);
    void SetBorderStyle(TBorderStyle style);

    // A control of this window, owned by it, under `parent` (the window itself or a group box).
    template <typename Control, typename... Args>
    Control* Add(TWinControl& parent, Args&&... args)
    {
        auto control = std::make_unique<Control>(parent, std::forward<Args>(args)...);
        Control* raw = control.get();
        owned_.push_back(std::move(control));
        if (controlsMade_)  // made after the form's other native controls: at once
            MakeNative(*raw);
        return raw;
    }
    TMenuItem* AddMenuItem(std::string name, const std::string& caption);

    // The Tab order across the whole window, first to last.
    void SetTabOrder(std::initializer_list<TControl*> order);

    face::FormPeer& Peer() const { return *peer_; }

    TForm& Form() override { return *this; }
    bool Showing() const override { return visible_; }
    bool Usable() const override { return visible_; }
    face::FramePeer* ContainerPeer() override { return nullptr; }
    // Makes the native controls of every control of the form, in the order they were made, and
    // gives each what it was told: when the form is shown, when a control's native one is asked
    // for, or, on a face that makes hidden forms ahead, once the program is idle after its
    // windows on screen have painted.
    void MakeNativeControls() override;

    // For the face: the window system asked the window to close.
    void PeerCloseRequested() { Close(); }
    // For the face: Esc pressed in the window and not taken by the control that has the focus;
    // it presses the window's cancel button, if one is shown and enabled.
    void PeerCancelKey();
    // For the face: Return pressed in the window and not taken by the control that has the
    // focus; it presses the window's default button, if one is shown and enabled.
    void PeerDefaultKey();
    // For the face: the window is now drawn at another scale (moved to a display of another
    // pixels per inch): the window font is made again, and every control placed again.
    void PeerScaleChanged();

private:
    static void MakeNative(TControl& control);
    // Clicks the first shown and enabled button the test picks, anywhere in the window.
    void PressButtonWhere(bool (*picked)(const TButton&));
    // Shows the window if hidden; the control to focus after showing, or null. False when the
    // show handler hid it again.
    bool Reveal(bool& centre, TControl*& focus);

    std::string caption_;
    std::unique_ptr<face::FormPeer> peer_;
    std::vector<std::unique_ptr<TControl>> owned_;
    std::vector<std::unique_ptr<TMenuItem>> menu_;
    TFont font_;
    std::optional<TSize> designClient_;
    TBorderStyle border_ = TBorderStyle::Sizeable;
    double scale_ = 1.0;
    bool visible_ = false;
    bool placed_ = false;
    bool closing_ = false;
    bool modal_ = false;
    bool controlsMade_ = false;
    TControl* nextActive_ = nullptr;
    std::vector<std::pair<TControl*, TControl*>> tabOrder_;  // recorded till the controls are made
    std::function<void()> endProgram_;
};

// A command that stands on the window's menu bar itself, with no submenu.
class TMenuItem : public TObject {
public:
    TMenuItem(TForm& form, std::string name, const std::string& caption);

    const std::string& Name() const { return name_; }
    std::string Caption() const { return peer_->Caption(); }
    TForm& Form() const { return form_; }
    face::MenuPeer& Peer() const { return *peer_; }

    TNotifyEvent OnClick;
    void PeerClicked();

private:
    TForm& form_;
    std::string name_;
    std::unique_ptr<face::MenuPeer> peer_;
};

}  // namespace velmarot
