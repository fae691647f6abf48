// What holds controls on the Win32 face: the window of a form's client area or of a group box.
// It paints the controls that have no window of their own (labels, empty frames), beneath its
// windowed ones, in the order they were made; passes notifications and clicks to the controls;
// and tells a screen reader of the painted ones.
#include <string>
#include <type_traits>

#include "toolkit/Exceptions.h"
#include "toolkit/Guard.h"
#include "toolkit/Texts.h"
#include "toolkit/win32/Win32Accessible.h"
#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

namespace {

// The part of a peer its container paints, while it paints it and it is visible; null otherwise.
template <typename Peer>
auto* ShownPainted(Peer* child)
{
    auto* painted = dynamic_cast<std::conditional_t<std::is_const_v<Peer>, const PaintedPeer, PaintedPeer>*>(child);
    return painted != nullptr && painted->Painted() && child->IsVisible() ? painted : nullptr;
}

// The part of a peer of one of the kinds that have it, or null.
template <typename Part>
Part* PartOf(Win32Peer* peer)
{
    return dynamic_cast<Part*>(peer);
}

}  // namespace

bool IsFormWindow(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return lstrcmpW(name, FormClass) == 0;
}

Win32Peer& PeerOf(face::ControlPeer& peer)
{
    return dynamic_cast<Win32Peer&>(peer);
}

const Win32Peer& PeerOf(const face::ControlPeer& peer)
{
    return dynamic_cast<const Win32Peer&>(peer);
}

// The peer is the window's user data, which the window system's own controls leave to the program
// that makes them; read without asking the window system, as each message is. Another window's
// user data (a message box's button, say) is no peer of this face.
Win32Peer* OwnPeerOfWindow(HWND window)
{
    return reinterpret_cast<Win32Peer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

Win32Peer* PeerOfWindow(HWND window)
{
    if (window == nullptr || !IsFormWindow(GetAncestor(window, GA_ROOT)))
        return nullptr;
    return OwnPeerOfWindow(window);
}

void SetPeerOfWindow(HWND window, Win32Peer* peer)
{
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
}

void Win32Peer::Take(const face::InitialState& state)
{
    bounds_ = state.bounds;
    visible_ = state.visible.value_or(visible_);
    enabled_ = state.enabled.value_or(enabled_);
    if (state.font) {
        font_ = MakeFont(*state.font, container_.Font());
        colour_ = state.font->Color;
    }
}

HFONT Win32Peer::Font() const
{
    return font_ != nullptr ? font_.get() : container_.Font();
}

void Container::Forget(Win32Peer* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    if (pressed_ == child)
        pressed_ = nullptr;
}

void Container::Repaint(const Box& area)
{
    // A window not made yet has nothing drawn to redraw.
    if (HWND window = MadeWindow()) {
        const RECT r = RectOf(area);
        InvalidateRect(window, &r, TRUE);
    }
}

Win32Peer* Container::PaintedAt(POINT at)
{
    // The last painted lies on top.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Win32Peer* child = *it;
        const RECT r = RectOf(child->Where());
        if (ShownPainted(child) != nullptr && PtInRect(&r, at))
            return child;
    }
    return nullptr;
}

LRESULT Container::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    if (Scrolled(window, message, wParam))
        return 0;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintBackground(dc);
        for (Win32Peer* child : children_) {
            if (PaintedPeer* painted = ShownPainted(child))
                painted->PaintOn(dc);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_COMMAND:
        if (lParam != 0) {
            if (auto* notifying = PartOf<NotifyingPeer>(PeerOfWindow(reinterpret_cast<HWND>(lParam))))
                notifying->Command(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (auto* drawn = PartOf<OwnerDrawnPeer>(PeerOfWindow(item->hwndItem)))
            drawn->Draw(*item);
        return TRUE;
    }
    case WM_GETOBJECT: {
        // A frame is a grouping named by its caption; what it or the client area paints is
        // read as its children.
        AccessibleFacts facts;
        if (!Caption().empty())
            facts = {static_cast<long>(AccessibleRole::Grouping), Caption(), false, false, false};
        const LRESULT result = AnswerGetObject(window, wParam, lParam, facts, handled, PaintedElements(window));
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {  // the second press of a double click
        pressed_ = PaintedAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        click_.Press(face::MouseButton::Left);
        if (pressed_ != nullptr)
            SetCapture(window);
        return 0;
    }
    case WM_LBUTTONUP: {
        Win32Peer* pressed = pressed_;
        pressed_ = nullptr;
        if (GetCapture() == window)
            ReleaseCapture();
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const RECT r = pressed != nullptr ? RectOf(pressed->Where()) : RECT{};
        auto* clickable = PartOf<ClickablePeer>(pressed);
        if (click_.Release(face::MouseButton::Left, clickable != nullptr && PtInRect(&r, at) != FALSE))
            clickable->Clicked();
        return 0;
    }
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            POINT at;
            GetCursorPos(&at);
            ScreenToClient(window, &at);
            if (auto* under = PartOf<ClickablePeer>(PaintedAt(at)); under != nullptr && under->ShowsHand()) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
        }
        break;
    default:
        break;
    }
    handled = false;
    return 0;
}

std::vector<PaintedElement> Container::PaintedElements(HWND window) const
{
    std::vector<PaintedElement> painted;
    for (const Win32Peer* child : children_) {
        const PaintedPeer* shown = ShownPainted(child);
        if (shown == nullptr)
            continue;
        RECT screen = RectOf(child->Where());
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&screen), 2);
        painted.push_back({static_cast<AccessibleRole>(shown->PaintedRole()), shown->PaintedText(), screen});
    }
    return painted;
}

LRESULT CALLBACK ContainerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return OwnedWindowProcedure<Container>(window, message, wParam, lParam);
}

void ThrowWindowNotMade()
{
    throw Exception(std::string(texts::WindowNotMade) + std::to_string(GetLastError()));
}

}  // namespace velmarot::win32
