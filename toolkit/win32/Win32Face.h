// The Win32 face's windows: the form's top-level window, the containers that hold controls (the
// form's client area and the group boxes that have controls), and one peer per control. Labels
// and empty frames have no window of their own: their container paints them beneath its
// windowed controls, in creation order, as the classic form library paints its graphic controls.
#pragma once

#include "toolkit/win32/SystemApi.h"

#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/FacePolicy.h"
#include "toolkit/Form.h"
#include "toolkit/Guard.h"
#include "toolkit/Peer.h"
#include "toolkit/win32/Gdi.h"
#include "platform/Utf16.h"

namespace velmarot::win32 {

using velmarot::Narrow;
using velmarot::Wide;

class Container;
struct PaintedElement;

class Win32Peer : public virtual face::ControlPeer {
public:
    Win32Peer(TControl& owner, Container& container) : owner_(owner), container_(container) {}

    TControl& Owner() const { return owner_; }
    Container& Place() const { return container_; }
    // The control's own window; null for one its container paints.
    virtual HWND Handle() const { return nullptr; }
    bool IsVisible() const { return visible_; }
    const Box& Where() const { return bounds_; }
    HFONT Font() const;

protected:
    // What its control recorded before it was made, taken as its own without telling the
    // window system: the maker makes its window, if it has one, in this state.
    void Take(const face::InitialState& state);


    TControl& owner_;
    Container& container_;
    Box bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    OwnedFont font_;  // its own; the container's otherwise
    TColor colour_ = TColor::clDefault;
};

// The parts only some kinds have, which a container asks a peer for: a peer has those of its kind.

// A control whose window tells its container what happened to it (buttons, edits).
class NotifyingPeer {
public:
    virtual ~NotifyingPeer() = default;
    // WM_COMMAND's notification code.
    virtual void Command(WORD code) = 0;
};

// A control that draws its own window (a push button with a caption in a colour of its own).
class OwnerDrawnPeer {
public:
    virtual ~OwnerDrawnPeer() = default;
    virtual void Draw(const DRAWITEMSTRUCT& item) = 0;
};

// A control its container paints (labels, frames while empty), and what a screen reader meets of
// it: an oleacc role and the text it reads.
class PaintedPeer {
public:
    virtual ~PaintedPeer() = default;
    // False once it has a window of its own, which paints it instead.
    virtual bool Painted() const = 0;
    virtual void PaintOn(HDC dc) = 0;
    virtual long PaintedRole() const = 0;
    virtual std::wstring PaintedText() const = 0;
};

// A painted control the mouse clicks (a label); a link shows the pointing hand over it.
class ClickablePeer {
public:
    virtual ~ClickablePeer() = default;
    // A left press and release both on it.
    virtual void Clicked() = 0;
    virtual bool ShowsHand() const = 0;
};

// A control a label names for screen readers (an edit).
class NamedPeer {
public:
    virtual ~NamedPeer() = default;
    virtual void SetSpokenName(const std::wstring& name) = 0;
};

// A window that holds controls: the form's client area or a group box with controls in it.
class Container {
public:
    virtual ~Container() = default;
    // Its window, made if it is not yet (a group box's, once it holds a control).
    virtual HWND Window() = 0;
    // Its window if it has been made; null otherwise.
    virtual HWND MadeWindow() const = 0;
    virtual HFONT Font() const = 0;
    // A frame's caption, which names what it holds; nothing for a form's client area.
    virtual std::wstring Caption() const { return {}; }
    void Adopt(Win32Peer* child) { children_.push_back(child); }
    void Forget(Win32Peer* child);
    const std::vector<Win32Peer*>& Children() const { return children_; }

    // Its window procedure's work, shared by every kind of container.
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    // The painted controls as a screen reader meets them, placed on the screen.
    std::vector<PaintedElement> PaintedElements(HWND window) const;
    void Repaint(const Box& area);

protected:
    virtual void PaintBackground(HDC /*dc*/) {}
    // A scroll bar's or the wheel's message, taken by a container that scrolls.
    virtual bool Scrolled(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/) { return false; }
    // The painted control on top at a point of the window, or null.
    Win32Peer* PaintedAt(POINT at);

    std::vector<Win32Peer*> children_;
    Win32Peer* pressed_ = nullptr;  // the painted control the last left press fell on
    face::ClickTracker click_;
};

// Where a window of one of the face's classes keeps the object it belongs to.
inline constexpr int OwnerSlot = 0;
inline constexpr int OwnerSlotBytes = sizeof(LONG_PTR);

// The procedure of a window class of this face: the object the window belongs to comes with its
// creation (CreateWindowEx's last argument), is kept in the window's extra bytes (read without
// asking the window system, unlike a property) and answers the window's messages, under the
// guard; the system's default does the rest.
template <typename Owner>
LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, OwnerSlot));
    if (message == WM_NCCREATE) {
        owner = static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, OwnerSlot, reinterpret_cast<LONG_PTR>(owner));
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, OwnerSlot, 0);
        owner = nullptr;
    }
    if (owner != nullptr) {
        bool handled = false;
        LRESULT result = 0;
        Guarded([&] { result = owner->Handle(window, message, wParam, lParam, handled); });
        if (handled)
            return result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Window classes, registered once when the platform opens, each with room for its owner.
extern const wchar_t FormClass[];
extern const wchar_t ClientClass[];
extern const wchar_t FrameClass[];
LRESULT CALLBACK ContainerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A window the system would not make: the toolkit's error, with the system's reason.
[[noreturn]] void ThrowWindowNotMade();

// The toolkit's idle work, as the message loop does it when it has nothing else to do; false
// once there is none left.
bool DoIdleWork();

// The form a top-level window belongs to, for the message loop's keyboard handling.
bool IsFormWindow(HWND window);
// The face's own peer behind a toolkit peer.
Win32Peer& PeerOf(face::ControlPeer& peer);
const Win32Peer& PeerOf(const face::ControlPeer& peer);
// The peer a control's window is, or null.
Win32Peer* PeerOfWindow(HWND window);
// The same for a window known to be a peer's (one of its own messages).
Win32Peer* OwnPeerOfWindow(HWND window);
void SetPeerOfWindow(HWND window, Win32Peer* peer);

// Whether the control's window is a push button.
bool IsPushButtonWindow(HWND window);

// Brings the focused control into view, where it lies in a scroll box.
void KeepFocusInView();

// One turn of the message loop for a message: the keyboard rules first, then the dialog
// manager's navigation, then the window's own procedure.
void Deliver(MSG& message);

Container& ClientOf(TForm& form);

}  // namespace velmarot::win32
