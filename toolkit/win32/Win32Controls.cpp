// The controls over the Win32 API: edits and buttons are the system's own windows, subclassed to
// report clicks and typed characters; labels and empty frames are painted by their container.
// Peers change the controls and raise nothing; what the user does goes to the owning control.
#include <algorithm>
#include <utility>

#include <string>

#include "toolkit/Exceptions.h"
#include "toolkit/Guard.h"
#include "toolkit/win32/Win32Face.h"
#include "toolkit/win32/Win32Accessible.h"

namespace velmarot::win32 {

namespace {
// The window property that leads from a window back to its peer. Window procedures and the
// container's message handling get only an HWND and find the peer through it.
constexpr wchar_t PeerProperty[] = L"VelmarotPeer";
}  // namespace

// Tells a form's window by its class name. The buffer takes 31 characters and the zero; a longer
// class name is cut and so does not match, which means FormClass itself must stay within 31
// characters.
bool IsFormWindow(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return lstrcmpW(name, FormClass) == 0;
}

// Null for a window that never had a peer set, such as the reveal button inside an edit, so
// callers test the result. The pointer goes in and comes out as a Win32Peer*, which matters for a
// frame: it has two base classes, and a pointer to the other one would have a different address.
Win32Peer* PeerOfWindow(HWND window)
{
    return static_cast<Win32Peer*>(GetPropW(window, PeerProperty));
}

void SetPeerOfWindow(HWND window, Win32Peer* peer)
{
    SetPropW(window, PeerProperty, peer);
}

// A control without a font of its own uses its container's.
HFONT Win32Peer::Font() const
{
    return font_ != nullptr ? font_.get() : container_.Font();
}

// Peers call this from their destructors. Clearing pressed_ matters when a control is destroyed
// between the press and the release of the mouse: the release would otherwise call Clicked on a
// deleted peer.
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
        // Only marks the area as needing paint; the drawing happens later in WM_PAINT. The area is
        // in the container's client coordinates, as the children's bounds are.
        const RECT r = RectOf(area);
        InvalidateRect(window, &r, TRUE);
    }
}

// The topmost visible painted child at a client point, or null. It walks the children in the
// reverse of the order WM_PAINT draws them, so the press and the hand cursor go to what the user
// sees on top.
Win32Peer* Container::WindowlessAt(POINT at)
{
    // The last painted lies on top.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Win32Peer* child = *it;
        const RECT r = RectOf(child->Where());
        if (child->Windowless() && child->IsVisible() && PtInRect(&r, at))
            return child;
    }
    return nullptr;
}

// Answers the messages that form areas and frames share. `handled` starts true; a case that
// returns has dealt with its message, unless AnswerGetObject resets the flag, and a case that
// breaks out sets it to false, so that ContainerProcedure calls DefWindowProcW.
LRESULT Container::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        // The background goes first and the children over it in the order they were adopted, so a
        // later label covers an earlier one where they overlap. Children with windows are skipped
        // here, because they paint themselves.
        PaintBackground(dc);
        for (Win32Peer* child : children_) {
            if (child->Windowless() && child->IsVisible())
                child->PaintOn(dc);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_COMMAND:
        // A control's notification carries its window in lParam and the notification code in the
        // high word of wParam. A menu or an accelerator sends 0 in lParam and is left to the
        // default handling.
        if (lParam != 0) {
            if (Win32Peer* peer = PeerOfWindow(reinterpret_cast<HWND>(lParam)))
                peer->Command(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Win32Peer* peer = PeerOfWindow(item->hwndItem))
            peer->Draw(*item);
        return TRUE;
    }
    case WM_GETOBJECT: {
        // A frame is a grouping named by its caption; what it or the client area paints is
        // read as its children.
        AccessibleFacts facts;
        // An empty caption leaves the default facts, so the system's role and name are kept. With
        // a caption, the last false says that the window does not take the focus itself.
        if (!Caption().empty())
            facts = {static_cast<long>(AccessibleRole::Grouping), Caption(), false, false, false};
        const LRESULT result = AnswerGetObject(window, wParam, lParam, facts, handled, PaintedElements(window));
        return result;
    }
    case WM_LBUTTONDOWN: {
        // Remembers the pressed label and captures the mouse, so the release comes here even when
        // the pointer has left the window. Positions are read as signed 16-bit values: with the
        // mouse captured they can be negative, and 0xFFFB must read as -5, not 65531.
        pressed_ = WindowlessAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        if (pressed_ != nullptr)
            SetCapture(window);
        return 0;
    }
    case WM_LBUTTONUP: {
        // The pressed child is copied and the member cleared before the click is raised. The click
        // runs the program's handler, which may show a modal box or destroy the label, and no old
        // press may be left for a later release to find.
        Win32Peer* pressed = pressed_;
        pressed_ = nullptr;
        if (GetCapture() == window)
            ReleaseCapture();
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const RECT r = pressed != nullptr ? RectOf(pressed->Where()) : RECT{};
        // It is a click when the release falls within the pressed label's bounds. Sliding off
        // before letting go cancels it, as with a system button.
        if (pressed != nullptr && PtInRect(&r, at))
            pressed->Clicked();
        return 0;
    }
    case WM_SETCURSOR:
        // The message carries no position, so the pointer is asked for and mapped to the client
        // area. Returning TRUE keeps the system from setting the class cursor over the hand.
        if (LOWORD(lParam) == HTCLIENT) {
            POINT at;
            GetCursorPos(&at);
            ScreenToClient(window, &at);
            if (Win32Peer* under = WindowlessAt(at); under != nullptr && under->ShowsHand()) {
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

// Lists the painted children for a screen reader, in painting order; accHitTest relies on that
// order when it searches from the end. Hidden children and those with role 0 are left out.
std::vector<PaintedElement> Container::PaintedElements(HWND window) const
{
    std::vector<PaintedElement> painted;
    for (const Win32Peer* child : children_) {
        if (!child->Windowless() || !child->IsVisible() || child->PaintedRole() == 0)
            continue;
        RECT screen = RectOf(child->Where());
        // A RECT is two points in a row, hence the count of 2; a null target window means the
        // screen.
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&screen), 2);
        painted.push_back({static_cast<AccessibleRole>(child->PaintedRole()), child->PaintedText(), screen});
    }
    return painted;
}

// The procedure of both form client areas and frames. The container arrives as the creation
// parameter and is kept in a window property; messages sent before WM_NCCREATE find no container
// and get the default handling.
LRESULT CALLBACK ContainerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* container = static_cast<Container*>(GetPropW(window, L"VelmarotContainer"));
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // The parameter passes through a void*, so it must have been given to CreateWindowExW as a
        // Container* exactly. EnsureWindow casts for this reason: a FramePeer has two base classes
        // and its own address need not be its Container's.
        container = static_cast<Container*>(create->lpCreateParams);
        SetPropW(window, L"VelmarotContainer", container);
    }
    if (message == WM_NCDESTROY)
        RemovePropW(window, L"VelmarotContainer");
    if (container != nullptr) {
        bool handled = false;
        LRESULT result = 0;
        Guarded([&] { result = container->Handle(window, message, wParam, lParam, handled); });
        if (handled)
            return result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

namespace {

// Labels: painted by their container, beneath its windowed controls.
class LabelPeer : public Win32Peer {
public:
    LabelPeer(TLabel& owner, Container& container) : Win32Peer(owner, container)
    {
        container.Adopt(this);
    }
    ~LabelPeer() override { container_.Forget(this); }

    // Both the old and the new place are redrawn: the first to wipe the text away, the second to
    // show it.
    void SetBounds(const Box& b) override
    {
        container_.Repaint(bounds_);
        bounds_ = b;
        container_.Repaint(bounds_);
    }
    Box Bounds() const override { return bounds_; }
    void SetVisible(bool visible) override
    {
        visible_ = visible;
        container_.Repaint(bounds_);
    }
    void SetEnabled(bool enabled) override
    {
        enabled_ = enabled;
        container_.Repaint(bounds_);
    }
    void SetText(const std::string& text) override
    {
        text_ = Wide(text);
        container_.Repaint(bounds_);
        if (named_ != nullptr)
            named_->SetSpokenName(text_);
    }
    std::string Text() const override { return Narrow(text_); }
    // Gives the control the label's text at once and again at each later SetText. The pointer is
    // not owned and not tested: `control` must be an existing peer of this face and must stay
    // alive as long as the label's text may change.
    void SetFocusControl(face::ControlPeer* control) override
    {
        // A screen reader names the edit by the label that names it on screen.
        named_ = static_cast<Win32Peer*>(control);
        named_->SetSpokenName(text_);
    }
    void SetFont(const TFont& font) override
    {
        font_ = MakeFont(font, container_.Font());
        colour_ = font.Color;
        container_.Repaint(bounds_);
    }
    void SetFocus() override {}
    bool Focused() const override { return false; }
    // An empty label keeps its present width and reports the height of one line, measured on a
    // space. A wrapping label is measured line by line by WrappedSize.
    TSize CaptionSize() const override
    {
        if (wrap_)
            return WrappedSize();
        const SIZE size = TextExtent(Font(), text_.empty() ? L" " : text_, Format());
        return {text_.empty() ? bounds_.width : size.cx, size.cy};
    }
    void SetWordWrap(bool wrap) override { wrap_ = wrap; }
    void SetLinkLook() override { link_ = true; }

    void PaintOn(HDC dc) override
    {
        const Selected font(dc, Font());
        RECT r = RectOf(bounds_);
        const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
        if (link_) {
            // A link lying over the same words in a sentence hides just those words: its
            // background goes under its own text only.
            const SIZE text = TextExtent(Font(), text_, Format());
            RECT under{r.left, r.top, std::min(r.right, r.left + static_cast<LONG>(text.cx)), r.bottom};
            FillRect(dc, &under, face);
        } else {
            FillRect(dc, &r, face);
        }
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, enabled_ ? ColourOf(colour_, GetSysColor(COLOR_WINDOWTEXT))
                                  : GetSysColor(COLOR_GRAYTEXT));
        if (wrap_) {
            // Uses the same line breaks and the same line height as WrappedSize, so the size a
            // form is told matches what is drawn. Each line is drawn singly and without clipping;
            // change the two places together.
            const int lineHeight = TextHeightOf(Font());
            RECT line = r;
            for (const std::wstring& text : WrappedLines(dc, text_, bounds_.width)) {
                DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line,
                          DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP);
                line.top += lineHeight;
            }
        } else {
            DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &r, Format());
        }
    }
    void Clicked() override { static_cast<TLabel&>(owner_).PeerClicked(); }
    bool ShowsHand() const override { return link_; }
    long PaintedRole() const override { return static_cast<long>(AccessibleRole::StaticText); }
    std::wstring PaintedText() const override { return text_; }

private:
    // The lines as they are painted at the label's width: the widest, and all of them together.
    TSize WrappedSize() const
    {
        int widest = 0, lines = 0;
        {
            const Measuring measuring(Font());
            // For a line of spaces alone find_last_not_of gives npos, and npos + 1 wraps to 0: the
            // line counts towards the height with no width of its own.
            for (const std::wstring& line : WrappedLines(measuring.Context(), text_, bounds_.width)) {
                // Spaces left at a line's end draw nothing.
                widest = std::max(widest, WidthOf(measuring.Context(), line.substr(0, line.find_last_not_of(L' ') + 1)));
                ++lines;
            }
        }
        return {widest, lines * TextHeightOf(Font())};
    }
    UINT Format() const
    {
        // Plain text: runs of spaces stay and an ampersand is no mnemonic.
        return DT_LEFT | DT_TOP | DT_NOPREFIX | (wrap_ ? DT_WORDBREAK : DT_SINGLELINE);
    }

    std::wstring text_;
    bool wrap_ = false;
    bool link_ = false;
    Win32Peer* named_ = nullptr;
};

// A window the system makes (an edit or a button), with its procedure subclassed. It is made
// with the other windows of its form, when they are first needed; until then the peer records
// what it is told.
class WindowPeer : public Win32Peer {
public:
    // When the form's windows already exist, the system's window is made inside this constructor.
    // The derived part does not exist yet, so WindowMade is then the empty one here; its recorded
    // state still has its defaults, and later setters find a handle and act on it directly.
    WindowPeer(TControl& owner, Container& container, const wchar_t* windowClass, DWORD style,
               DWORD extendedStyle = 0)
        : Win32Peer(owner, container), class_(windowClass), style_(style), extendedStyle_(extendedStyle)
    {
        container.Adopt(this);
        // Windows of one form are made in the order their controls were, the order the focus
        // takes among them; after the form's windows are made, a new control's at once.
        if (container.FormWindowsMade())
            MakeWindow();
        else
            container.Root().Enlist(this);
    }
    // The peer leaves the container and the form's list first, so neither can reach it while it
    // goes. DestroyWindow still sends messages through Subclassed; by now the derived part is
    // gone, so they meet this class's own Intercept, which passes them on.
    ~WindowPeer() override
    {
        container_.Forget(this);
        container_.Root().Unlist(this);
        if (handle_ != nullptr)
            DestroyWindow(handle_);
    }

    // Asking for the handle makes the form's windows when there are none yet. Code that must not
    // cause that uses MadeHandle, which may be null.
    HWND Handle() const override
    {
        if (handle_ == nullptr)
            container_.MakeFormWindows();
        return handle_;
    }
    HWND MadeHandle() const override { return handle_; }
    bool Windowless() const override { return false; }
    // Makes the window from all that was recorded while there was none: text, bounds, visibility,
    // enabled state and tab stop. A second call does nothing.
    void MakeWindow() override
    {
        if (handle_ != nullptr)
            return;
        const DWORD style = WS_CHILD | style_ | (visible_ ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED)
                            | (tabStop_ ? WS_TABSTOP : 0);
        // No peer is attached during creation, so a notification sent to the container in the
        // meantime finds none and is dropped.
        handle_ = CreateWindowExW(extendedStyle_, class_, text_.c_str(), style, bounds_.left, bounds_.top,
                                  bounds_.width, bounds_.height, container_.Window(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        if (handle_ == nullptr)
            throw Exception("Не удалось создать окно: системная ошибка " + std::to_string(GetLastError()));
        // Must come before the procedure is replaced: Subclassed uses the peer without testing it
        // for null.
        SetPeerOfWindow(handle_, this);
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        // Placing each new window below its siblings makes their z-order the order of creation,
        // and the system's dialog navigation follows z-order.
        SetWindowPos(handle_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclassed)));
        WindowMade();
    }

    void SetBounds(const Box& b) override
    {
        bounds_ = b;
        if (handle_ != nullptr)
            MoveWindow(handle_, b.left, b.top, b.width, b.height, TRUE);
    }
    Box Bounds() const override { return bounds_; }
    void SetVisible(bool visible) override
    {
        visible_ = visible;
        if (handle_ != nullptr)
            ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
    }
    void SetEnabled(bool enabled) override
    {
        enabled_ = enabled;
        if (handle_ != nullptr)
            EnableWindow(handle_, enabled ? TRUE : FALSE);
    }
    void SetText(const std::string& text) override
    {
        text_ = Wide(text);
        if (handle_ != nullptr)
            SetWindowTextW(handle_, text_.c_str());
    }
    std::string Text() const override { return Narrow(WideText()); }
    void SetFont(const TFont& font) override
    {
        // The window lets go of the old font before it is freed.
        const OwnedFont previous = std::exchange(font_, MakeFont(font, container_.Font()));
        colour_ = font.Color;
        if (handle_ != nullptr)
            SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    }
    // Changes this one bit and writes the others back as they were read, since the style also
    // holds the state bits the system keeps there.
    void SetTabStop(bool stop) override
    {
        tabStop_ = stop;
        if (handle_ == nullptr)
            return;
        LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
        style = stop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(handle_, GWL_STYLE, style);
    }
    // Giving the focus needs a real window and makes it if necessary; asking for it does not,
    // because a window not made yet cannot have the focus.
    void SetFocus() override { ::SetFocus(Handle()); }
    bool Focused() const override { return handle_ != nullptr && GetFocus() == handle_; }
    TSize CaptionSize() const override
    {
        const SIZE size = TextExtent(Font(), WideText(), DT_SINGLELINE | DT_NOPREFIX);
        return {size.cx, size.cy};
    }

    // What the subclass sees before the system's own procedure; handled messages stop there.
    virtual bool Intercept(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/)
    {
        return false;
    }
    // What a screen reader is told beyond what the system's object for the window says.
    virtual AccessibleFacts Facts() const { return {}; }
    // For use inside Intercept, when the system's behaviour must come first or with changed
    // arguments. It goes straight to the old procedure, so the message does not pass through
    // Intercept again.
    LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return CallWindowProcW(original_, handle_, message, wParam, lParam);
    }

protected:
    // The recorded state that only a kind of window has, given to it once it is made.
    virtual void WindowMade() {}
    // The text as the window holds it once made (the user types into it), as recorded before.
    std::wstring WideText() const
    {
        if (handle_ == nullptr)
            return text_;
        // The buffer has one place more than the length, for the terminating zero, and is then cut
        // to the count actually copied. For a text of 3 characters: length 3, buffer 4, copied 3,
        // result 3. The length may be an overestimate, so the copied count decides.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
        return text;
    }

private:
    // The procedure put in front of the system's own. WM_GETOBJECT is answered from Facts, other
    // messages go to Intercept, and whatever was not handled reaches the original procedure. When
    // a message was handled, the peer is not touched again afterwards.
    static LRESULT CALLBACK Subclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* peer = static_cast<WindowPeer*>(PeerOfWindow(window));
        LRESULT result = 0;
        bool handled = false;
        Guarded([&] {
            if (message == WM_GETOBJECT)
                result = AnswerGetObject(window, wParam, lParam, peer->Facts(), handled);
            else
                handled = peer->Intercept(message, wParam, lParam, result);
        });
        return handled ? result : peer->CallOriginal(message, wParam, lParam);
    }

    const wchar_t* class_;
    DWORD style_;
    DWORD extendedStyle_;
    std::wstring text_;
    bool tabStop_ = false;
    HWND handle_ = nullptr;
    WNDPROC original_ = nullptr;
};

// Typed characters that reach a key filter: printable ones, backspace, return and escape.
bool TypesACharacter(char32_t c)
{
    return c == 8 || c == 13 || c == 27 || (c >= 0x20 && c != 0x7F);
}

// A single-line edit that reports changes, clicks and typed characters to its TEdit. It can also
// hold a small button, a child window of the edit itself, that shows masked text; that button's
// notifications therefore come to Intercept here and not to the container.
class EditPeer : public WindowPeer {
public:
    EditPeer(TEdit& owner, Container& container)
        : WindowPeer(owner, container, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE),
          spokenName_(container.Caption())  // an edit in a frame is named by the frame, till a label names it
    {
    }

    void SetText(const std::string& text) override
    {
        // Setting the window's text makes the system send EN_CHANGE to the container during the
        // call, and that comes back to Command. The flag keeps a change made by the program from
        // being reported as the user's.
        quiet_ = true;
        WindowPeer::SetText(text);
        quiet_ = false;
    }
    void SetBounds(const Box& b) override
    {
        WindowPeer::SetBounds(b);
        PlaceReveal();
    }
    // The system applies this limit to what the user enters, not to text set by the program. A
    // length of 0 means the system's own maximum, which is why WindowMade need not send it.
    void SetMaxLength(int length) override
    {
        maxLength_ = length;
        if (MadeHandle() != nullptr)
            SendMessageW(MadeHandle(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
    }
    void SetMasked(bool masked) override
    {
        masked_ = masked;
        // Each call starts with the text hidden, so masking a field again does not bring back an
        // earlier choice to show it.
        shown_ = false;
        if (MadeHandle() != nullptr)
            ShowMask();
    }
    void SetSpokenName(const std::wstring& name) override { spokenName_ = name; }
    // Role 0 keeps the system's role for an edit, and an empty spoken name keeps its name.
    AccessibleFacts Facts() const override { return {0, spokenName_, false, false}; }
    void Command(WORD code) override
    {
        if (code == EN_CHANGE && !quiet_)
            static_cast<TEdit&>(owner_).PeerChanged();
    }

    // Returning false lets the system's edit handle the message as usual. The presses do so after
    // arming a click, because the edit must still place the caret and start a selection.
    bool Intercept(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        auto& edit = static_cast<TEdit&>(owner_);
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // the second press of a double click arms a click too
            armed_ = true;
            return false;
        case WM_LBUTTONUP: {
            // The edit finishes its own work on the release, such as ending a selection drag,
            // before the program's click handler runs.
            result = CallOriginal(message, wParam, lParam);
            RECT inside;
            GetClientRect(Handle(), &inside);
            const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            // A click needs both a press that began in this field and a release inside it; a
            // release after a drag from elsewhere is none. The flag is cleared before the handler
            // runs, so nothing it does can find a press still armed.
            const bool click = armed_ && PtInRect(&inside, at);
            armed_ = false;
            if (click)
                edit.PeerClicked();
            return true;
        }
        case WM_CHAR:
        case WM_IME_CHAR:
            // Without an OnKeyPress handler typing goes straight to the edit and Filter is not
            // run.
            return edit.OnKeyPress && Filter(static_cast<wchar_t>(wParam), lParam, result);
        case WM_COMMAND:
            // A press on the eye. The button is the edit's child, so its notification comes here;
            // the mask is applied anew and the button's caption changes with it.
            if (reveal_ != nullptr && reinterpret_cast<HWND>(lParam) == reveal_) {
                shown_ = !shown_;
                ApplyMask();
                return true;
            }
            return false;
        case WM_DRAWITEM:
            DrawEye(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return true;
        default:
            return false;
        }
    }

protected:
    // Gives the new window what was recorded earlier. The limit and the mask have no creation
    // style here and must be sent as messages.
    void WindowMade() override
    {
        if (maxLength_ > 0)
            SendMessageW(MadeHandle(), EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
        if (masked_)
            ShowMask();
    }

private:
    // Masked text is never cleared on its own; the eye inside the field shows it. Only a field
    // that has been masked holds an eye.
    void ShowMask()
    {
        // The eye is made before the mask is applied, because ApplyMask also sets its caption.
        // Once made it is kept, and merely hidden when the field is no longer masked.
        if (masked_ && reveal_ == nullptr)
            MakeReveal();
        ApplyMask();
        if (reveal_ != nullptr)
            ShowWindow(reveal_, masked_ ? SW_SHOWNA : SW_HIDE);
        // Keeps the text from running under the eye: bounds 24 high give an eye 20 wide and a
        // right margin of 22. An unmasked field gets a right margin of 0.
        SendMessageW(MadeHandle(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, masked_ ? RevealWidth() + 2 : 0));
    }

    // A character goes to the filter once whole: the two halves of a surrogate pair together.
    bool Filter(wchar_t unit, LPARAM lParam, LRESULT& result)
    {
        char32_t typed = unit;
        // The first half of a pair is kept and swallowed; the filter is called when the second
        // half arrives. For U+1F600 these are 0xD83D and 0xDE00.
        if (IS_HIGH_SURROGATE(unit)) {
            pendingHigh_ = unit;
            result = 0;
            return true;
        }
        if (IS_LOW_SURROGATE(unit) && pendingHigh_ != 0)
            typed = 0x10000 + ((static_cast<char32_t>(pendingHigh_) - 0xD800) << 10) + (unit - 0xDC00);
        pendingHigh_ = 0;
        if (!TypesACharacter(typed))
            return false;
        // The handler may let the character through, replace it or return 0 to drop it. What it
        // kept goes directly to the original procedure, so it is not filtered a second time.
        const char32_t kept = static_cast<TEdit&>(owner_).PeerKeyTyped(typed);
        if (kept != 0) {
            if (kept < 0x10000) {
                CallOriginal(WM_CHAR, static_cast<WPARAM>(kept), lParam);
            } else {
                // A character above 0xFFFF is split into its two halves again: 0x1F600 less
                // 0x10000 is 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
                CallOriginal(WM_CHAR, static_cast<WPARAM>(0xD800 + ((kept - 0x10000) >> 10)), lParam);
                CallOriginal(WM_CHAR, static_cast<WPARAM>(0xDC00 + ((kept - 0x10000) & 0x3FF)), lParam);
            }
        }
        // Reported as handled in every case, or the edit would receive the typed character as well
        // as the one kept.
        result = 0;
        return true;
    }

    // The one place that turns masked_ and shown_ into what is seen. Text is hidden only while
    // masked and not shown; a password character of 0 makes the edit draw the text itself.
    void ApplyMask()
    {
        SendMessageW(Handle(), EM_SETPASSWORDCHAR, masked_ && !shown_ ? 0x25CF : 0, 0);
        InvalidateRect(Handle(), nullptr, TRUE);
        if (reveal_ != nullptr) {
            // Named for what a press will do, as a screen reader says it.
            SetWindowTextW(reveal_, shown_ ? L"Скрыть пароль" : L"Показать пароль");
            InvalidateRect(reveal_, nullptr, TRUE);
        }
    }
    // The eye: a button inside the field that is no tab stop and never takes the focus, so the
    // caret stays in the field and typing goes on after a press.
    void MakeReveal()
    {
        // Created without a size and not visible: PlaceReveal gives it its place and ShowMask
        // shows it. As a child of the edit it is destroyed along with it, so there is no separate
        // cleanup.
        reveal_ = CreateWindowExW(WS_EX_NOACTIVATE, L"BUTTON", L"Показать пароль", WS_CHILD | BS_OWNERDRAW, 0, 0, 0,
                                  0, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        // The button has no peer, so its old procedure is kept in a window property, where
        // RevealProcedure finds it.
        SetPropW(reveal_, L"VelmarotRevealProcedure",
                 reinterpret_cast<HANDLE>(SetWindowLongPtrW(reveal_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RevealProcedure))));
        PlaceReveal();
    }
    static LRESULT CALLBACK RevealProcedure(HWND reveal, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const auto original = reinterpret_cast<WNDPROC>(GetPropW(reveal, L"VelmarotRevealProcedure"));
        switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_SETFOCUS:
            ::SetFocus(GetParent(reveal));  // the field keeps the caret
            return 0;
        case WM_GETOBJECT: {
            bool handled = false;
            // The name is left empty so that the button's caption is read, which ApplyMask keeps
            // in step with what a press will do. The last false takes the focusable state away.
            const LRESULT result = AnswerGetObject(reveal, wParam, lParam,
                                                   {static_cast<long>(AccessibleRole::PushButton), {}, false, false, false},
                                                   handled);
            if (handled)
                return result;
            break;
        }
        case WM_NCDESTROY:
            // The last message the window gets: the old procedure is put back and the property
            // removed, and the call below still works because `original` was read at the top.
            SetWindowLongPtrW(reveal, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            RemovePropW(reveal, L"VelmarotRevealProcedure");
            break;
        default:
            break;
        }
        return CallWindowProcW(original, reveal, message, wParam, lParam);
    }
    // Square-looking inside a field of usual height, but never narrower than 12: a height of 24
    // gives 20, a height of 10 gives 12.
    int RevealWidth() const { return std::max(12, bounds_.height - 4); }
    // Puts the eye against the right edge over the full inner height; SetBounds calls it again
    // after a resize. With an inner width of 100 and an eye 20 wide, it starts at 80.
    void PlaceReveal()
    {
        if (reveal_ == nullptr || MadeHandle() == nullptr)
            return;
        RECT inside;
        GetClientRect(Handle(), &inside);
        const int width = RevealWidth();
        MoveWindow(reveal_, inside.right - width, 0, width, inside.bottom, TRUE);
    }
    void DrawEye(const DRAWITEMSTRUCT& item)
    {
        HDC dc = item.hDC;
        const RECT r = item.rcItem;
        FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
        const int cx = static_cast<int>(r.left + r.right) / 2, cy = static_cast<int>(r.top + r.bottom) / 2;
        // Half-axes of the outline: half the width less one pixel, and a quarter of the height but
        // at least 2. In a square of 20 that is 9 and 5, an ellipse from 1 to 19 across and 5 to
        // 15 down, with the pupil from 7 to 13 both ways.
        const int w = static_cast<int>(r.right - r.left) / 2 - 1, h = std::max(2, static_cast<int>(r.bottom - r.top) / 4);
        const COLORREF ink = shown_ ? RGB(0, 0, 160) : RGB(60, 60, 60);
        // Declared before it is selected, so it is destroyed after the selection object: a pen
        // must not be deleted while a device context still uses it.
        const OwnedPen pen(CreatePen(PS_SOLID, 1, ink));
        const Selected outline(dc, pen.get());
        {
            const Selected hollow(dc, GetStockObject(NULL_BRUSH));
            Ellipse(dc, cx - w, cy - h, cx + w, cy + h);
        }
        // The stock brush takes its colour from the device context, so there is no brush to create
        // or free.
        const Selected filled(dc, GetStockObject(DC_BRUSH));
        SetDCBrushColor(dc, ink);
        Ellipse(dc, cx - h / 2 - 1, cy - h / 2 - 1, cx + h / 2 + 1, cy + h / 2 + 1);
    }

    HWND reveal_ = nullptr;
    std::wstring spokenName_;
    int maxLength_ = 0;
    bool quiet_ = false;
    bool armed_ = false;
    bool masked_ = false;
    bool shown_ = false;
    wchar_t pendingHigh_ = 0;
};

DWORD ButtonStyle(face::Kind kind)
{
    switch (kind) {
    case face::Kind::CheckBox:
        return BS_CHECKBOX;  // the toolkit checks it, so every change raises its click exactly once
    case face::Kind::RadioButton:
        return BS_RADIOBUTTON;
    default:
        return BS_PUSHBUTTON;
    }
}

// Push buttons, check boxes and radio buttons, all windows of the system's BUTTON class and told
// apart by kind_. The system reports a click and the owning control decides what follows; a
// changed check comes back through SetChecked.
class ButtonPeer : public WindowPeer {
public:
    ButtonPeer(TControl& owner, Container& container, face::Kind kind)
        : WindowPeer(owner, container, L"BUTTON", ButtonStyle(kind)), kind_(kind)
    {
    }

    void SetChecked(bool checked) override
    {
        checked_ = checked;
        if (MadeHandle() != nullptr)
            SendMessageW(MadeHandle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    bool Checked() const override { return checked_; }
    TSize CaptionSize() const override
    {
        TSize size = WindowPeer::CaptionSize();
        // The 18 pixels are meant for 96 dots per inch and scaled to the screen's: 18 at 96, 27 at
        // 144.
        if (kind_ != face::Kind::Button)  // the box, and the room between it and the caption
            size.width += MulDiv(13 + 3 + 2, Dpi(), 96);
        return size;
    }
    void SetFont(const TFont& font) override
    {
        WindowPeer::SetFont(font);
        // A caption in a colour of its own is drawn by the face.
        ownerDrawn_ = ownerDrawn_ || (kind_ == face::Kind::Button && font.Color != TColor::clDefault);
        if (ownerDrawn_ && MadeHandle() != nullptr)
            SendMessageW(MadeHandle(), BM_SETSTYLE, BS_OWNERDRAW, TRUE);
    }
    void Command(WORD code) override
    {
        if (code == BN_CLICKED)
            static_cast<TButtonControl&>(owner_).PeerClicked();
    }
    // Paints an owner-drawn push button whole: frame, caption, focus rectangle. The caption moves
    // by one pixel while the button is pushed; the focus rectangle is taken from the untouched
    // item rectangle and does not move.
    void Draw(const DRAWITEMSTRUCT& item) override
    {
        HDC dc = item.hDC;
        RECT r = item.rcItem;
        const bool pushed = (item.itemState & ODS_SELECTED) != 0;
        DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
        const std::wstring caption = Wide(Text());
        // Where a stand-in face is wider than the designed one, the caption is narrowed to fit.
        const OwnedFont fitted = FittedFont(caption, r.right - r.left - 8);
        const Selected font(dc, fitted != nullptr ? fitted.get() : Font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, IsWindowEnabled(Handle()) ? ColourOf(colour_, GetSysColor(COLOR_BTNTEXT))
                                                   : GetSysColor(COLOR_GRAYTEXT));
        if (pushed)
            OffsetRect(&r, 1, 1);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (item.itemState & ODS_FOCUS) {
            RECT focus = item.rcItem;
            InflateRect(&focus, -4, -4);
            DrawFocusRect(dc, &focus);
        }
    }
    bool IsPushButton() const { return kind_ == face::Kind::Button; }
    // The names stay empty, which leaves the caption as the system reads it. Only the two
    // checkable kinds override the checked state, with the value the toolkit last set.
    AccessibleFacts Facts() const override
    {
        switch (kind_) {
        case face::Kind::CheckBox:
            return {static_cast<long>(AccessibleRole::CheckBox), {}, true, Checked()};
        case face::Kind::RadioButton:
            return {static_cast<long>(AccessibleRole::RadioButton), {}, true, Checked()};
        default:
            return {static_cast<long>(AccessibleRole::PushButton), {}, false, false};
        }
    }

protected:
    // BM_SETSTYLE asks for no redraw here, unlike in SetFont, since the window has only just been
    // made.
    void WindowMade() override
    {
        if (checked_)
            SendMessageW(MadeHandle(), BM_SETCHECK, BST_CHECKED, 0);
        if (ownerDrawn_)
            SendMessageW(MadeHandle(), BM_SETSTYLE, BS_OWNERDRAW, FALSE);
    }

private:
    // The font narrowed so the caption fits the room; none where it fits as it is.
    OwnedFont FittedFont(const std::wstring& caption, int room)
    {
        const SIZE needed = TextExtent(Font(), caption, DT_SINGLELINE | DT_NOPREFIX);
        // A caption that fits needs no narrowing, and with no room at all the division below would
        // give no usable width.
        if (needed.cx <= room || room <= 0)
            return nullptr;
        LOGFONTW logical{};
        GetObjectW(Font(), sizeof logical, &logical);
        TEXTMETRICW metrics{};
        {
            const Measuring measuring(Font());
            GetTextMetricsW(measuring.Context(), &metrics);
        }
        // Scales the average character width by room over need and rounds down, to the narrow
        // side: 7 * 80 / 100 gives 5. It must not reach 0, which would ask the system for the
        // font's default width. The present width comes from the metrics because lfWidth may
        // itself be 0.
        logical.lfWidth = std::max(1L, static_cast<LONG>(metrics.tmAveCharWidth * room / needed.cx));
        return OwnedFont(CreateFontIndirectW(&logical));
    }

    face::Kind kind_;
    bool checked_ = false;  // only the toolkit checks it: the styles are not automatic
    bool ownerDrawn_ = false;
};

}  // namespace

bool IsPushButtonWindow(HWND window)
{
    // dynamic_cast turns a null peer into null, so windows without a peer and peers of other kinds
    // both give false.
    auto* peer = dynamic_cast<ButtonPeer*>(PeerOfWindow(window));
    return peer != nullptr && peer->IsPushButton();
}

// True for each window with a ButtonPeer, check boxes and radio buttons included; false for edits,
// frames and windows with no peer.
bool MovesByArrows(HWND window)
{
    return dynamic_cast<ButtonPeer*>(PeerOfWindow(window)) != nullptr;
}

// A frame: painted by its container until it holds controls; then a container window of its own.
class FramePeer : public Win32Peer, public Container {
public:
    FramePeer(TGroupBox& owner, Container& container) : Win32Peer(owner, container)
    {
        container.Adopt(this);
    }
    ~FramePeer() override
    {
        container_.Forget(this);
        Root().Unlist(this);
        if (window_ != nullptr)
            DestroyWindow(window_);
    }

    // Null for an empty frame, which has no window and does not get one by being asked.
    HWND Handle() const override
    {
        if (holdsWindows_ && window_ == nullptr)
            container_.MakeFormWindows();
        return window_;
    }
    // Called when a window is needed as a parent. The whole form's windows are asked for first,
    // which keeps their common order; EnsureWindow then returns the one made, or makes it.
    HWND Window() override
    {
        if (window_ == nullptr)
            container_.MakeFormWindows();
        return EnsureWindow();
    }
    HWND MadeWindow() const override { return window_; }
    HWND MadeHandle() const override { return window_; }
    Container& Root() override { return container_.Root(); }
    // Controls inside the frame that have no font of their own get this one, and the frame in turn
    // falls back on its container's.
    HFONT Font() const override { return Win32Peer::Font(); }
    std::wstring Caption() const override { return caption_; }

    // A frame that holds controls is a window too, made just before the first of them; an empty
    // frame is painted by its container.
    void HoldWindows()
    {
        if (holdsWindows_)
            return;
        // From here Windowless is false, so the container stops painting the frame even before its
        // window exists.
        holdsWindows_ = true;
        if (container_.FormWindowsMade())
            MakeWindow();
        else
            Root().Enlist(this);
    }
    void MakeWindow() override { EnsureWindow(); }

    HWND EnsureWindow()
    {
        if (window_ != nullptr)
            return window_;
        // WS_EX_CONTROLPARENT lets the system's dialog navigation enter the frame and reach the
        // controls inside. The window's own text stays empty: the caption is painted from caption_
        // and told to screen readers by Container::Handle.
        window_ = CreateWindowExW(WS_EX_CONTROLPARENT, FrameClass, L"", WS_CHILD | WS_CLIPCHILDREN, bounds_.left,
                                  bounds_.top, bounds_.width, bounds_.height, container_.Window(),
                                  nullptr, GetModuleHandleW(nullptr), static_cast<Container*>(this));
        if (window_ == nullptr)
            throw Exception("Не удалось создать окно: системная ошибка " + std::to_string(GetLastError()));
        SetPeerOfWindow(window_, this);
        SetWindowPos(window_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (!enabled_)
            EnableWindow(window_, FALSE);
        if (visible_)
            ShowWindow(window_, SW_SHOWNA);
        // Has the container redraw the area where it may have painted the frame itself until now.
        container_.Repaint(bounds_);
        return window_;
    }

    // The container's area is redrawn at both places, as for a label: while the frame is painted
    // that moves it, and with a window it clears the ground left behind.
    void SetBounds(const Box& b) override
    {
        container_.Repaint(bounds_);
        bounds_ = b;
        if (window_ != nullptr)
            MoveWindow(window_, b.left, b.top, b.width, b.height, TRUE);
        container_.Repaint(bounds_);
    }
    Box Bounds() const override { return bounds_; }
    void SetVisible(bool visible) override
    {
        visible_ = visible;
        if (window_ != nullptr)
            ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
        container_.Repaint(bounds_);
    }
    void SetEnabled(bool enabled) override
    {
        enabled_ = enabled;
        if (window_ != nullptr)
            EnableWindow(window_, enabled ? TRUE : FALSE);
    }
    void SetText(const std::string& text) override
    {
        caption_ = Wide(text);
        container_.Repaint(bounds_);
        if (window_ != nullptr)
            InvalidateRect(window_, nullptr, TRUE);
    }
    std::string Text() const override { return Narrow(caption_); }
    void SetFont(const TFont& font) override
    {
        font_ = MakeFont(font, container_.Font());
    }
    void SetFocus() override {}
    bool Focused() const override { return false; }
    TSize CaptionSize() const override
    {
        const SIZE size = TextExtent(Font(), caption_, DT_SINGLELINE | DT_NOPREFIX);
        return {size.cx, size.cy};
    }

    // Painted on the container's surface, the frame is offset by its bounds; PaintBackground
    // paints the same frame at 0, 0 in a window of its own.
    void PaintOn(HDC dc) override { PaintFrame(dc, bounds_.left, bounds_.top); }
    bool Windowless() const override { return !holdsWindows_; }
    long PaintedRole() const override { return static_cast<long>(AccessibleRole::Grouping); }
    std::wstring PaintedText() const override { return caption_; }

protected:
    void PaintBackground(HDC dc) override
    {
        RECT all{0, 0, bounds_.width, bounds_.height};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        PaintFrame(dc, 0, 0);
    }

private:
    // The etched line with the caption standing in a gap of its top edge.
    void PaintFrame(HDC dc, int left, int top)
    {
        const Selected font(dc, Font());
        const SIZE text = TextExtent(Font(), caption_, DT_SINGLELINE | DT_NOPREFIX);
        // The line's top edge runs through the middle of the caption's height, so the caption
        // stands astride it. The order matters: line, then a gap filled with the face colour, then
        // the caption. For a caption 40 by 16 at 0, 0 the line starts at 8, the gap runs from 6 to
        // 50 and the text from 8 to 48.
        RECT line{left, top + text.cy / 2, left + bounds_.width, top + bounds_.height};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_RECT);
        RECT gap{left + 6, top, left + 6 + text.cx + 4, top + text.cy};
        FillRect(dc, &gap, GetSysColorBrush(COLOR_BTNFACE));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(enabled_ ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        RECT caption{left + 8, top, left + 8 + text.cx, top + text.cy};
        DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &caption,
                  DT_SINGLELINE | DT_NOPREFIX);
    }

    HWND window_ = nullptr;
    std::wstring caption_;
    bool holdsWindows_ = false;
};

}  // namespace velmarot::win32

namespace velmarot::face {

using namespace velmarot::win32;

// Makes the peer for a control, in the form's client area or, with a parent, in that frame. The
// parent must be the peer of a group box: the cast is not checked. The result belongs to the
// caller, while the container keeps only a bare pointer until the peer's destructor calls Forget.
std::unique_ptr<ControlPeer> CreateControlPeer(Kind kind, TControl& owner, TForm& form, ControlPeer* parent)
{
    Container& place = parent != nullptr ? static_cast<Container&>(*static_cast<FramePeer*>(parent))
                                         : ClientOf(form);
    // Must come before the child is made. The frame is thereby listed, or its window made, ahead
    // of the child that needs it as a parent. It applies to a child of any kind, a painted label
    // too.
    if (parent != nullptr)
        static_cast<FramePeer*>(parent)->HoldWindows();
    switch (kind) {
    case Kind::Label:
        return std::make_unique<LabelPeer>(static_cast<TLabel&>(owner), place);
    case Kind::Edit:
        return std::make_unique<EditPeer>(static_cast<TEdit&>(owner), place);
    case Kind::GroupBox:
        return std::make_unique<FramePeer>(static_cast<TGroupBox&>(owner), place);
    // Check boxes, radio buttons and push buttons share one peer class, and the kind selects the
    // style. A kind not listed above also ends here and becomes a push button.
    default:
        return std::make_unique<ButtonPeer>(owner, place, kind);
    }
}

}  // namespace velmarot::face
