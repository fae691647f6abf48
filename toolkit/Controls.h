// The controls the windows are built from. Each raises its handlers by the same rules whether a
// user or code makes the change, on every face:
//   edit         OnChange once per real change of its text; OnClick for a left press and release
//                inside it, and for each press of a masked edit's reveal control (a click on
//                it or its key), before the text is shown or masked again; OnKeyPress for each typed character before it is inserted, where a Key
//                set to 0 discards it, whatever modifiers the key carried.
//   check box    OnClick once after every change of its state, never without one.
//   radio button OnClick when it becomes checked, never when it is unchecked; checking one
//                unchecks the other radio buttons of the same parent; Tab reaches it only while
//                it is checked.
//   label        OnClick for a left press and release inside it.
//   button, menu item  OnClick when pressed.
// From a focused button, check box or radio button the arrow keys move the focus to the previous
// (Left, Up) or next (Right, Down) control of the same parent in Tab order, wrapping around and
// skipping what cannot take the focus; a radio button reached so is checked as a click would.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Peer.h"
#include "toolkit/RecordingPeer.h"
#include "toolkit/Types.h"

namespace velmarot {

class TForm;
class TControl;

// What holds controls: a form's client area or a group box.
class TWinControl {
public:
    virtual ~TWinControl() = default;

    const std::vector<TControl*>& Controls() const { return controls_; }
    virtual TForm& Form() = 0;
    // The form's scale and window font, which every control in it follows.
    virtual Box Scaled(const Box& design) const = 0;
    virtual const TFont& FormFont() const = 0;
    // Shown on screen, with everything it lies in.
    virtual bool Showing() const = 0;
    virtual bool Usable() const = 0;  // showing and enabled, with everything it lies in
    // Null for a form's client area.
    virtual face::FramePeer* ContainerPeer() = 0;
    // The form's native controls are made when first needed (see TForm::MakeNativeControls).
    virtual void MakeNativeControls() = 0;

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};

class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    TWinControl& Parent() const { return parent_; }

    // Its own visibility; Showing says whether it is on screen, with its parents.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Showing() const { return visible_ && parent_.Showing(); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Design pixels, scaled by the form; Bounds is in the running window's pixels.
    void SetDesignBounds(const Box& design);
    const std::optional<Box>& DesignBounds() const { return design_; }
    // Wider than the design where the caption needs it, at every scale.
    void WidenToCaption();
    Box Bounds() const;
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

    // Whether the focus may go to it now: a focusable kind, shown and enabled.
    bool CanFocus() const;
    void SetFocus();
    bool Focused() const { return peer_->Focused(); }

    // The face's peer of the native control, made (with every other of its form) if it is not yet.
    face::ControlPeer& Peer() const;
    // What the control tells its peer, recorded till the native control is made.
    RecordingPeer& Recorded() const { return *peer_; }

    // For the face: whether an arrow key on this control moves the focus (the face leaves it to
    // the control otherwise), and such a key pressed; +1 next, -1 previous.
    virtual bool ArrowsMoveFocus() const { return false; }
    void PeerArrowKey(int step);

protected:
    TControl(TWinControl& parent, std::string name);

    // Its kind's native control, made by the face in the recorded state and given what only that
    // kind records.
    virtual std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) = 0;

    virtual bool TakesFocus() const { return false; }
    virtual void FocusedByArrow() {}
    // Its font and place again at the form's scale, after the scale changed.
    virtual void Relayout();
    // What it asked that needs its native control's measures, done once that is made.
    virtual void NativeMade();

    // Whether its place waits for a measure of the native control (its caption's size).
    void WaitForMeasure() { measureWaiting_ = true; }

private:
    friend class TForm;
    TWinControl& parent_;
    std::string name_;
    std::unique_ptr<RecordingPeer> peer_;
    TFont font_;
    std::optional<Box> design_;
    bool ownFont_ = false;
    bool widenToCaption_ = false;
    bool measureWaiting_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
};

class TLabel : public TControl {
public:
    enum class Sizing { ToText, Fixed };

    TLabel(TWinControl& parent, std::string name, Sizing sizing = Sizing::ToText);

    std::string Caption() const { return Recorded().Text(); }
    // A label that sizes to its text takes the caption's size; its left and top stay put. A
    // fixed label wraps its words.
    void SetCaption(const std::string& caption);
    // Blue, underlined and a pointing hand over it; its background only under its own text.
    void SetLinkLook();
    // The edit it names, for screen readers.
    void SetFocusControl(TControl& control);

    TNotifyEvent OnClick;
    void PeerClicked();

protected:
    std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) override;
    void Relayout() override;
    void NativeMade() override;

private:
    void FitToText();
    int LeftBeforeField(int left, int width) const;

    Sizing sizing_;
    bool linkLook_ = false;
    TControl* focusControl_ = nullptr;
    face::LabelPeer* label_ = nullptr;
};

class TEdit : public TControl {
public:
    TEdit(TWinControl& parent, std::string name);

    std::string Text() const { return Recorded().Text(); }
    void SetText(const std::string& text);
    void SetMaxLength(int length);
    // Masked text that is never cleared on its own; a control inside the field reveals it.
    // Masking again hides it again.
    void SetMasked(bool masked);
    bool Masked() const { return masked_; }
    // Whether a masked edit's text is shown now.
    bool Revealed() const { return revealed_; }
    // Selects the whole text, so what is typed next replaces it; raises nothing.
    void SelectAll();

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TKeyPressEvent OnKeyPress;

    // For the face: the user changed the text, clicked, or typed a character. The typed
    // character comes back as the one to insert, 0 for none.
    void PeerChanged();
    void PeerClicked();
    char32_t PeerKeyTyped(char32_t key);
    // For the face: the reveal control of a masked edit was pressed, by the mouse or its key.
    void PeerRevealPressed();

protected:
    std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) override;
    bool TakesFocus() const override { return true; }

private:
    int maxLength_ = 0;
    bool masked_ = false;
    bool revealed_ = false;
    face::EditPeer* edit_ = nullptr;
};

// A text of many lines for reading: the keyboard and the mouse scroll it, select and copy its
// text, Tab reaches it; while read-only (as it is made) the user changes nothing in it, and it
// raises no event. Its lines are separated by "\n" on every face.
class TMemo : public TControl {
public:
    TMemo(TWinControl& parent, std::string name);

    std::string Text() const { return Recorded().Text(); }
    void SetText(const std::string& text) { Recorded().SetText(text); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // What a screen reader calls it, where no label on screen names it.
    void SetSpokenName(const std::string& name);

protected:
    std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) override;
    bool TakesFocus() const override { return true; }

private:
    bool readOnly_ = true;
    std::string spokenName_;
    face::MemoPeer* memo_ = nullptr;
};

// What check boxes, radio buttons and push buttons share: a caption, a click, the focus by Tab
// and the arrow keys.
class TButtonControl : public TControl {
public:
    std::string Caption() const { return Recorded().Text(); }
    void SetCaption(const std::string& caption) { Recorded().SetText(caption); }

    TNotifyEvent OnClick;
    // For the face: a click, or the space bar (and Return for a push button).
    virtual void PeerClicked();

protected:
    TButtonControl(TWinControl& parent, std::string name, bool tabStop);

    // Tab stops at it or passes it by.
    void SetTabStop(bool stop);
    // The state its peer is made in: with its tab stop.
    face::InitialState WithTabStop(face::InitialState state) const
    {
        state.tabStop = tabStop_;
        return state;
    }
    // The kind's peer as made.
    template <typename Peer>
    std::unique_ptr<face::ControlPeer> Made(std::unique_ptr<Peer> made)
    {
        focusable_ = made.get();
        return made;
    }

    bool TakesFocus() const override { return true; }
    bool ArrowsMoveFocus() const override { return true; }

private:
    bool tabStop_;
    face::FocusablePeer* focusable_ = nullptr;
};

// A check box or radio button: the toolkit holds whether it is checked, the native box shows it.
class TCheckableControl : public TButtonControl {
public:
    bool Checked() const { return checked_; }

protected:
    TCheckableControl(TWinControl& parent, std::string name, bool tabStop)
        : TButtonControl(parent, std::move(name), tabStop)
    {
    }
    void ShowChecked(bool checked);
    std::unique_ptr<face::ControlPeer> Made(std::unique_ptr<face::CheckablePeer> made);

private:
    bool checked_ = false;
    face::CheckablePeer* box_ = nullptr;
};

class TCheckBox : public TCheckableControl {
public:
    TCheckBox(TWinControl& parent, std::string name);

    void SetChecked(bool checked);
    // A click flips the state, which raises the click.
    void PeerClicked() override;

protected:
    std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) override;
};

class TRadioButton : public TCheckableControl {
public:
    TRadioButton(TWinControl& parent, std::string name);

    void SetChecked(bool checked);
    // A click checks it; one on the checked button raises nothing.
    void PeerClicked() override;

protected:
    std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) override;
    void FocusedByArrow() override { SetChecked(true); }

private:
    void SetCheckedQuietly(bool checked);
};

// Where a stand-in face is wider than the designed one, the caption is narrowed to fit.
class TButton : public TButtonControl {
public:
    TButton(TWinControl& parent, std::string name);

    // A cancel button is pressed by Esc anywhere in its window.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    // A default button is pressed by Return anywhere in its window the focused control leaves it.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault) { default_ = isDefault; }

protected:
    std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) override;

private:
    bool cancel_ = false;
    bool default_ = false;
};

// A control that holds controls, in its parent and scaled and shown as its form is: a group box
// or a scroll box. Its face's peer is the place the controls it holds are made in.
class TInnerContainer : public TControl, public TWinControl {
public:
    TForm& Form() override { return Parent().Form(); }
    Box Scaled(const Box& design) const override { return Parent().Scaled(design); }
    const TFont& FormFont() const override { return Parent().FormFont(); }
    bool Showing() const override { return TControl::Showing(); }
    bool Usable() const override { return TControl::Showing() && Enabled() && Parent().Usable(); }
    face::FramePeer* ContainerPeer() override
    {
        Peer();  // made, with every control of its form
        return frame_;
    }
    void MakeNativeControls() override { Parent().MakeNativeControls(); }

protected:
    TInnerContainer(TWinControl& parent, std::string name) : TControl(parent, std::move(name)) {}
    // Set by the kind's maker.
    face::FramePeer* frame_ = nullptr;
};

// A captioned frame that holds controls; also stands for a radio group without items.
class TGroupBox : public TInnerContainer {
public:
    TGroupBox(TWinControl& parent, std::string name);

    std::string Caption() const { return Recorded().Text(); }
    void SetCaption(const std::string& caption);

protected:
    std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) override;
};

// An area whose controls scroll up and down in it when their column is taller than it; the
// control the focus goes to, by Tab, an arrow or the code, is scrolled into view.
class TScrollBox : public TInnerContainer {
public:
    TScrollBox(TWinControl& parent, std::string name);

    // How tall the column of its controls is, in design pixels.
    void SetDesignContentHeight(int design);

protected:
    std::unique_ptr<face::ControlPeer> MakePeer(face::InitialState state) override;
    void Relayout() override;

private:
    int ScaledContentHeight() const { return Parent().Scaled({0, 0, 0, contentHeight_}).height; }

    int contentHeight_ = 0;
    face::ScrollBoxPeer* box_ = nullptr;
};

}  // namespace velmarot
