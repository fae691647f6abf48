// What a face (Qt, Win32) implements for the toolkit: one peer per control, window and menu
// command, doing what the platform does and nothing more. Changes made through a peer raise no
// event; the toolkit's controls decide which handlers run (Controls.cpp), so the event rules are
// written once for every face. A peer reports what the user did through its owner's Peer...
// methods. Names no platform type. What a face must keep beyond these signatures, and which
// file of each face does what, is in FACES.md beside this header.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Types.h"

namespace velmarot {

class TButton;
class TCheckBox;
class TEdit;
class TForm;
class TGroupBox;
class TLabel;
class TMemo;
class TMenuItem;
class TRadioButton;
class TScrollBox;

namespace face {

// What every control's peer does, whatever its kind. Each kind's peer adds what only that kind
// has; a face implements each kind, and a new face must provide them all.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    virtual void SetBounds(const Box& pixels) = 0;
    virtual Box Bounds() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // A label's, box's or button's caption, or an edit's text.
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
    // The size the caption needs: a label's text, a box's box and caption.
    virtual TSize CaptionSize() const = 0;
};

// A control the focus can reach: whether Tab stops at it (radio buttons only while checked).
class FocusablePeer : public virtual ControlPeer {
public:
    virtual void SetTabStop(bool stop) = 0;
};

class LabelPeer : public virtual ControlPeer {
public:
    virtual void SetWordWrap(bool wrap) = 0;
    virtual void SetLinkLook() = 0;
    // The edit it names, for screen readers.
    virtual void SetFocusControl(ControlPeer& control) = 0;
};

class EditPeer : public virtual FocusablePeer {
public:
    virtual void SetMaxLength(int length) = 0;
    virtual void SetMasked(bool masked) = 0;
    // A masked edit's text shown as it is, or masked again.
    virtual void SetRevealed(bool revealed) = 0;
    // The whole text selected, the caret at its end.
    virtual void SelectAll() = 0;
};

// A text of many lines the user reads, scrolls, selects and copies; read-only, it takes no typing.
class MemoPeer : public virtual FocusablePeer {
public:
    virtual void SetReadOnly(bool readOnly) = 0;
    // What a screen reader calls it, where no label on screen names it.
    virtual void SetSpokenName(const std::string& name) = 0;
};

class ButtonPeer : public virtual FocusablePeer {};

// A check box or radio button: only the toolkit checks it.
class CheckablePeer : public virtual FocusablePeer {
public:
    virtual void SetChecked(bool checked) = 0;
};

class FramePeer : public virtual ControlPeer {};

// A sunken area whose controls stand in a column taller than it may be: a scroll bar and the
// mouse wheel move them up and down, and the control that takes the focus is scrolled into view.
class ScrollBoxPeer : public FramePeer {
public:
    // How tall the column of its controls is, in pixels; moves it back to its top.
    virtual void SetContentHeight(int pixels) = 0;
};

class MenuPeer {
public:
    virtual ~MenuPeer() = default;
    virtual std::string Caption() const = 0;
};

class FormPeer {
public:
    virtual ~FormPeer() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetBorderStyle(TBorderStyle style) = 0;
    virtual void SetFont(const TFont& font) = 0;
    // The client area below the menu bar, in pixels; the window's frame fits around it.
    virtual void SetClientSize(TSize pixels) = 0;
    virtual TSize ClientSize() const = 0;
    // Shows the window, or brings a shown one to the front; `centre` (the toolkit's first
    // showing) first centres its outer frame on the desktop.
    virtual void Show(bool centre) = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    // Shown as Show does, the focus put on `focus` (unless null), the program's other windows
    // closed to input till it is hidden again; returns then, the window that was active before
    // given the focus back.
    virtual void ShowModal(bool centre, ControlPeer* focus) = 0;
    // How many of the window's pixels a design pixel is: the designs assume a line of text in
    // the window's font to be TForm::DesignTextHeight pixels high, and their texts to fit their
    // places.
    virtual double DesignScale(const TFont& font) const = 0;
    // A command on the menu bar itself, with no submenu.
    virtual std::unique_ptr<MenuPeer> AddMenuCommand(TMenuItem& owner, const std::string& caption) = 0;
    // Keyboard focus follows this order across the whole window, first to last.
    virtual void SetTabOrder(ControlPeer* before, ControlPeer* after) = 0;
};

// What a control was told before its native control was made: the maker makes the native
// control in this state at once (each native call can cost a round of the window system's
// messages), and the peer is not told it again. What is unset keeps the kind's own default.
struct InitialState {
    Box bounds;
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<std::string> text;
    std::optional<TFont> font;  // its own; the window's otherwise
    std::optional<bool> tabStop;  // set for the kinds the focus can reach
};
// For a peer made first and told its state after: the font before the text and the place.
void GiveState(ControlPeer& peer, const InitialState& state);

// One maker per kind of control. The control's native place is its parent's: a group box's
// peer, or the form's client area when `parent` is null.
std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& owner, TForm& form, FramePeer* parent, const InitialState& state);
std::unique_ptr<EditPeer> CreateEditPeer(TEdit& owner, TForm& form, FramePeer* parent, const InitialState& state);
std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, TForm& form, FramePeer* parent, const InitialState& state);
std::unique_ptr<CheckablePeer> CreateCheckBoxPeer(TCheckBox& owner, TForm& form, FramePeer* parent,
                                                  const InitialState& state);
std::unique_ptr<CheckablePeer> CreateRadioButtonPeer(TRadioButton& owner, TForm& form, FramePeer* parent,
                                                     const InitialState& state);
std::unique_ptr<MemoPeer> CreateMemoPeer(TMemo& owner, TForm& form, FramePeer* parent, const InitialState& state);
std::unique_ptr<FramePeer> CreateFramePeer(TGroupBox& owner, TForm& form, FramePeer* parent, const InitialState& state);
std::unique_ptr<ScrollBoxPeer> CreateScrollBoxPeer(TScrollBox& owner, TForm& form, FramePeer* parent,
                                                   const InitialState& state);
std::unique_ptr<FormPeer> CreateFormPeer(TForm& owner);

// The platform's modal box: modal to the program's windows; once it closes, the window that was
// active has the focus back where it was.
enum class BoxIcon { None, Stop };
void ShowModalBox(BoxIcon icon, const std::string& caption, const std::string& text);

// The platform's question: one button per answer, the default one taken by Enter; modal like
// the box above. The answer's index, or nothing when the user closed it (Esc, the frame's close).
std::optional<std::size_t> AskQuestion(const std::string& caption, const std::string& text,
                                       const std::vector<std::string>& answers, std::size_t defaultAnswer);

// The platform's dialog for choosing an existing file: opened in `folder` with `fileName`
// offered, showing the files each filter's patterns (";"-separated) match. The chosen path, or
// nothing when the user cancelled.
struct FileFilter {
    std::string name;
    std::string patterns;
};
std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& folder,
                                            const std::string& fileName, const std::vector<FileFilter>& filters);

void OpenWebAddress(const std::string& address);

// The platform, open for the length of the program: nothing when there is no display to show
// anything on, after one line on standard error saying so.
class Platform {
public:
    virtual ~Platform() = default;
};
std::unique_ptr<Platform> OpenPlatform(const char* programName);
void SetIdentity(const std::string& desktopId, const std::string& version);

// Work the toolkit leaves till the windows on screen have painted and the program has nothing
// else to do: the loop calls it then, and again while it returns true.
void SetIdleWork(bool (*work)());

// Whether a hidden form's native controls are made while the program is idle, ahead of its first
// show (true), or at that show (false): a face whose making is slow enough to be felt on a press
// makes them ahead; one that makes a form in a few milliseconds saves their memory till then.
bool MakesHiddenFormsWhenIdle();

// The message loop: runs until QuitLoop. The program's icon, MAINICON, is put on its windows once
// the first of them is on screen.
void RunLoop();
void QuitLoop();

}  // namespace face
}  // namespace velmarot
