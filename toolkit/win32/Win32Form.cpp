// The form's window over the Win32 API: its frame, the client area below the menu bar (scrolled
// when the window is smaller than it), placement at the centre of the desktop, the close request,
// and the menu bar's commands.
#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/Guard.h"
#include "toolkit/win32/FaceState.h"
#include "toolkit/win32/Hooks.h"
#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

namespace {

FontMeasure MeasureNow(const TFont& font, int dpi)
{
    static const std::wstring sample = L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ "
                                       L"abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
    const OwnedFont made = MakeFont(font, nullptr, dpi);
    const Measuring measuring(made.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring.Context(), &metrics);
    SIZE extent{};
    GetTextExtentPoint32W(measuring.Context(), sample.c_str(), static_cast<int>(sample.size()), &extent);
    return {static_cast<double>(metrics.tmHeight), static_cast<double>(std::max<LONG>(1, extent.cx))};
}

// Measured once per font and pixels per inch: the windows share their window font.
FontMeasure Measure(const TFont& font, int dpi)
{
    std::vector<MeasuredFont>& known = State().measuredFonts;
    for (const MeasuredFont& k : known) {
        if (k.dpi == dpi && k.font == font)
            return k.measure;
    }
    known.push_back({font, dpi, MeasureNow(font, dpi)});
    return known.back().measure;
}

}  // namespace

const wchar_t FormClass[] = L"VelmarotForm";
const wchar_t ClientClass[] = L"VelmarotClient";
const wchar_t FrameClass[] = L"VelmarotFrame";

namespace {

class MenuCommand : public face::MenuPeer {
public:
    MenuCommand(TMenuItem& owner, std::wstring caption, UINT id)
        : owner_(owner), caption_(std::move(caption)), id_(id)
    {
    }
    std::string Caption() const override { return Narrow(caption_); }
    UINT Id() const { return id_; }
    TMenuItem& Owner() const { return owner_; }

private:
    TMenuItem& owner_;
    std::wstring caption_;
    UINT id_;
};

class FormPeer;

// The surface the controls lie on, below the menu bar; it moves when the window scrolls. Its
// window, and the form's, are made when the first control needs it.
class ClientArea : public Container {
public:
    explicit ClientArea(FormPeer& form) : form_(form) {}
    HWND Window() override;
    HWND MadeWindow() const override { return window_; }
    HFONT Font() const override { return font_.get(); }

    FormPeer& form_;
    HWND window_ = nullptr;
    OwnedFont font_;

protected:
    void PaintBackground(HDC dc) override
    {
        RECT all;
        GetClientRect(window_, &all);
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    }
};

constexpr UINT FirstMenuId = 100;

// MAINICON at a system size: each size from the image drawn for it, not one scaled down; the
// small one (caption, task bar) from the 16-pixel image.
HICON ProgramIcon(WPARAM which)
{
    const bool big = which == ICON_BIG;
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON),
                                         GetSystemMetrics(big ? SM_CYICON : SM_CYSMICON),
                                         LR_DEFAULTCOLOR | LR_SHARED));
}

class FormPeer : public face::FormPeer {
public:
    // What the window will be is recorded till it is needed (shown, or a control placed in it):
    // a hidden window made at start-up would hold up the first window's pixels.
    explicit FormPeer(TForm& owner) : owner_(owner) {}
    ~FormPeer() override
    {
        if (window_ != nullptr)
            DestroyWindow(window_);
        if (menu_ != nullptr && (window_ == nullptr || GetMenu(window_) == nullptr))
            DestroyMenu(menu_);
    }

    ClientArea& Client() { return client_; }
    HWND Window()
    {
        if (window_ == nullptr)
            MakeWindow();
        return window_;
    }

    void SetCaption(const std::string& caption) override
    {
        caption_ = Wide(caption);
        if (window_ != nullptr)
            SetWindowTextW(window_, caption_.c_str());
    }
    void SetBorderStyle(TBorderStyle style) override
    {
        // Restyling a window costs its frame's recalculation and, once shown, its icon again.
        if (style == border_)
            return;
        border_ = style;
        if (window_ == nullptr)
            return;
        SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(StyleFor(style)));
        SetWindowLongPtrW(window_, GWL_EXSTYLE, static_cast<LONG_PTR>(ExtendedStyleFor(style)));
        if (shown_)
            CarryIcon(style != TBorderStyle::Dialog);
        if (style == TBorderStyle::Dialog)
            TrimWindowMenu();
        FitWindowToClient();
    }
    void SetFont(const TFont& font) override
    {
        // Every control is given its font again after this (the toolkit's relayout).
        client_.font_ = MakeFont(font, nullptr);
    }
    void SetClientSize(TSize size) override
    {
        clientSize_ = size;
        if (window_ == nullptr)
            return;
        MoveWindow(client_.window_, 0, 0, size.width, size.height, TRUE);
        FitWindowToClient();
    }
    TSize ClientSize() const override { return clientSize_; }
    void Show(bool centre) override
    {
        Window();
        // A window made for its first showing is made at the centre already.
        if (centre && !std::exchange(madeAtCentre_, false))
            PlaceAtCentre();
        ShowWindow(window_, SW_SHOW);
        // Painted now, not when the loop next runs: what the program does before then would
        // hold up the window's first pixels.
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        // The icon only after the first pixels: the sizeable frame draws none in its caption,
        // and the task bar asks for it once the window is there. A dialog frame never had one.
        if (!std::exchange(shown_, true) && border_ != TBorderStyle::Dialog)
            CarryIcon(true);
        // Showing it has most often made it the foreground window already.
        if (GetForegroundWindow() != window_)
            SetForegroundWindow(window_);
        if (GetActiveWindow() == window_)
            FocusFirstWhenNothingHasIt();
    }
    void Hide() override
    {
        // The other windows take input again before this one goes, so the one that was active
        // becomes active again rather than another program.
        EndModal();
        if (window_ != nullptr)
            ShowWindow(window_, SW_HIDE);
    }
    void ShowModal(bool centre, face::ControlPeer* focus) override
    {
        HWND before = GetActiveWindow();
        disabled_ = OtherWindowsTakingInput();
        for (HWND other : disabled_)
            EnableWindow(other, FALSE);
        modal_ = true;
        Show(centre);
        if (focus != nullptr && PeerOf(*focus).Handle() != nullptr)
            ::SetFocus(PeerOf(*focus).Handle());
        MSG message;
        while (modal_) {
            const BOOL got = GetMessageW(&message, nullptr, 0, 0);
            if (got <= 0) {
                PostQuitMessage(static_cast<int>(message.wParam));  // the outer loop ends too
                break;
            }
            Deliver(message);
        }
        EndModal();
        if (before != nullptr && IsWindowVisible(before))
            SetActiveWindow(before);
    }
    bool Visible() const override { return window_ != nullptr && IsWindowVisible(window_) != FALSE; }
    double DesignScale(const TFont& font) const override
    {
        // Text does not widen in step with its height: at some sizes hinting makes a face wider
        // than its height says. The design's texts fit their places at 96 dpi, so the places
        // grow as much as the taller or the wider measure needs.
        const FontMeasure here = Measure(font, Dpi());
        const FontMeasure designed = Measure(font, 96);
        const double byHeight = here.height / TForm::DesignTextHeight;
        const double byWidth = designed.height / TForm::DesignTextHeight * here.width / designed.width;
        return std::max(byHeight, byWidth);
    }
    std::unique_ptr<face::MenuPeer> AddMenuCommand(TMenuItem& owner, const std::string& caption) override
    {
        if (menu_ == nullptr)
            menu_ = CreateMenu();
        const UINT id = FirstMenuId + static_cast<UINT>(commands_.size());
        auto command = std::make_unique<MenuCommand>(owner, Wide(caption), id);
        AppendMenuW(menu_, MF_STRING, id, Wide(caption).c_str());
        commands_.push_back(command.get());
        if (window_ != nullptr) {
            SetMenu(window_, menu_);
            DrawMenuBar(window_);
            FitWindowToClient();
        }
        return command;
    }
    void SetTabOrder(face::ControlPeer* before, face::ControlPeer* after) override
    {
        // The dialog manager's Tab follows the windows' order; controls of one container are
        // put in the order asked, and those of a group box follow it as one.
        HWND first = PeerOf(*before).Handle();
        HWND second = PeerOf(*after).Handle();
        // Made in that order already, they are left as they are: a move in the order costs a round
        // of window messages.
        if (first != nullptr && second != nullptr && GetParent(first) == GetParent(second)
            && GetWindow(first, GW_HWNDNEXT) != second)
            SetWindowPos(second, first, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    LRESULT Handle(HWND /*window*/, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
    {
        handled = true;
        switch (message) {
        case WM_CLOSE:
            owner_.PeerCloseRequested();  // the form decides through its own close path
            return 0;
        case WM_COMMAND:
            // Esc, as the dialog manager passes it on when the focused control does not take it.
            if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == 0) {
                owner_.PeerCancelKey();
                return 0;
            }
            // Return, passed on the same way, presses its default button.
            if (LOWORD(wParam) == IDOK && HIWORD(wParam) == 0) {
                owner_.PeerDefaultKey();
                return 0;
            }
            if (lParam == 0 && HIWORD(wParam) == 0) {
                for (MenuCommand* command : commands_) {
                    if (command->Id() == LOWORD(wParam))
                        command->Owner().PeerClicked();
                }
                return 0;
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                lastFocus_ = GetFocus();
            } else {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(window_, focus))
                    return 0;  // put on a control as the window was shown: it stays there
                if (lastFocus_ != nullptr && IsChild(window_, lastFocus_) && IsWindowVisible(lastFocus_)
                    && IsWindowEnabled(lastFocus_))
                    SetFocus(lastFocus_);
                else
                    FocusFirstWhenNothingHasIt();
                return 0;
            }
            break;
        case WM_DPICHANGED: {
            // The suggested rectangle first, then the fonts and every place at the new scale;
            // the frame then fits around the client area the design asks for.
            SetDpi(LOWORD(wParam));
            madeAtCentre_ = false;
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            owner_.PeerScaleChanged();
            InvalidateRect(window_, nullptr, TRUE);
            return 0;
        }
        case WM_GETICON:
            // A dialog frame's caption shows no icon, yet the task bar and Alt+Tab ask the window
            // for one and show the program's. Wine draws whatever icon a window carries, so the
            // dialog carries none and only answers the shell.
            if (border_ == TBorderStyle::Dialog)
                return reinterpret_cast<LRESULT>(ProgramIcon(wParam));
            break;
        case WM_SIZE:
            UpdateScrollBars();
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        case WM_GETMINMAXINFO:
            if (border_ == TBorderStyle::Dialog && outer_.cx > 0) {
                auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
                limits->ptMinTrackSize = {outer_.cx, outer_.cy};
                limits->ptMaxTrackSize = {outer_.cx, outer_.cy};
                return 0;
            }
            break;
        default:
            break;
        }
        handled = false;
        return 0;
    }

private:
    static DWORD StyleFor(TBorderStyle style)
    {
        // The sizeable frame has no caption-bar buttons and no window menu at all.
        return style == TBorderStyle::Dialog ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN
                                             : WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
    }
    static DWORD ExtendedStyleFor(TBorderStyle style)
    {
        return WS_EX_CONTROLPARENT | (style == TBorderStyle::Dialog ? WS_EX_DLGMODALFRAME : 0);
    }

    // The window as the form has described it so far, at the centre of the desktop, where its
    // first showing puts it; its client area, where its controls go, in it.
    void MakeWindow()
    {
        outer_ = OuterSize();
        const Box place = CentredPlace();
        window_ = CreateWindowExW(ExtendedStyleFor(border_), FormClass, caption_.c_str(), StyleFor(border_),
                                  place.left, place.top, outer_.cx, outer_.cy, nullptr, menu_,
                                  GetModuleHandleW(nullptr), this);
        if (window_ == nullptr)
            ThrowWindowNotMade();
        client_.window_ = CreateWindowExW(WS_EX_CONTROLPARENT, ClientClass, L"",
                                          WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, clientSize_.width,
                                          clientSize_.height, window_, nullptr, GetModuleHandleW(nullptr),
                                          static_cast<Container*>(&client_));
        if (client_.window_ == nullptr)
            ThrowWindowNotMade();
        if (border_ == TBorderStyle::Dialog)
            TrimWindowMenu();
        // Where a menu bar wraps, only the window itself says how tall it is: then the first
        // showing places it again.
        if (menu_ != nullptr)
            FitWindowToClient();
        else
            madeAtCentre_ = true;
    }

    void TrimWindowMenu()
    {
        // The window menu of a dialog frame holds Move and Close only.
        HMENU system = GetSystemMenu(window_, FALSE);
        for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
            DeleteMenu(system, command, MF_BYCOMMAND);
    }

    void CarryIcon(bool carried)
    {
        for (WPARAM which : {ICON_BIG, ICON_SMALL})
            SendMessageW(window_, WM_SETICON, which, reinterpret_cast<LPARAM>(carried ? ProgramIcon(which) : nullptr));
    }

    void FitWindowToClient()
    {
        madeAtCentre_ = false;
        outer_ = OuterSize();
        SetWindowPos(window_, nullptr, 0, 0, outer_.cx, outer_.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A menu bar that wraps takes more room than one line: fit once more to what is left.
        RECT inside;
        GetClientRect(window_, &inside);
        if (inside.bottom - inside.top != clientSize_.height && inside.bottom > 0) {
            outer_.cy += clientSize_.height - (inside.bottom - inside.top);
            SetWindowPos(window_, nullptr, 0, 0, outer_.cx, outer_.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    // The outer frame, caption bar included, fitted to the client area and in the middle of the
    // desktop spanning every monitor, in one move: each placement of a top-level window is a
    // round of the window system's own.
    void PlaceAtCentre()
    {
        if (menu_ != nullptr)
            FitWindowToClient();  // where a menu bar wraps, only the window itself says how tall it is
        else
            outer_ = OuterSize();
        const Box place = CentredPlace();
        SetWindowPos(window_, nullptr, place.left, place.top, outer_.cx, outer_.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    Box CentredPlace() const
    {
        const Box desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                          GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        return face::CentredOn(desktop, {outer_.cx, outer_.cy});
    }

    SIZE OuterSize() const
    {
        RECT outer{0, 0, clientSize_.width, clientSize_.height};
        AdjustWindowRectEx(&outer, StyleFor(border_), menu_ != nullptr, ExtendedStyleFor(border_));
        return {outer.right - outer.left, outer.bottom - outer.top};
    }

    // The program's shown top-level windows that take input now, but this one.
    std::vector<HWND> OtherWindowsTakingInput() const
    {
        struct Search {
            HWND self;
            std::vector<HWND> found;
        } search{window_, {}};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                if (window != s->self && IsWindowVisible(window) && IsWindowEnabled(window))
                    s->found.push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    void EndModal()
    {
        modal_ = false;
        for (HWND other : std::exchange(disabled_, {}))
            EnableWindow(other, TRUE);
    }

    void FocusFirstWhenNothingHasIt()
    {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus))
            return;
        if (HWND first = GetNextDlgTabItem(window_, nullptr, FALSE))
            SetFocus(first);
    }

    void UpdateScrollBars()
    {
        RECT inside;
        GetClientRect(window_, &inside);
        for (int bar : {SB_HORZ, SB_VERT}) {
            SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                            (bar == SB_HORZ ? clientSize_.width : clientSize_.height) - 1,
                            static_cast<UINT>(bar == SB_HORZ ? inside.right : inside.bottom), 0, 0};
            info.nPos = bar == SB_HORZ ? scroll_.x : scroll_.y;
            SetScrollInfo(window_, bar, &info, TRUE);
            GetScrollInfo(window_, bar, &info);
            (bar == SB_HORZ ? scroll_.x : scroll_.y) = info.nPos;
        }
        PlaceClient();
    }

    // The client area where the scroll position puts it; left alone where it is there already.
    void PlaceClient()
    {
        RECT now;
        GetWindowRect(client_.window_, &now);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&now), 2);
        if (now.left == -scroll_.x && now.top == -scroll_.y && now.right - now.left == clientSize_.width
            && now.bottom - now.top == clientSize_.height)
            return;
        MoveWindow(client_.window_, -scroll_.x, -scroll_.y, clientSize_.width, clientSize_.height, TRUE);
    }

    void Scroll(int bar, WORD request)
    {
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(window_, bar, &info);
        int position = info.nPos;
        switch (request) {
        case SB_LINEUP: position -= 8; break;
        case SB_LINEDOWN: position += 8; break;
        case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        default: break;
        }
        info.fMask = SIF_POS;
        info.nPos = position;
        SetScrollInfo(window_, bar, &info, TRUE);
        GetScrollInfo(window_, bar, &info);
        (bar == SB_HORZ ? scroll_.x : scroll_.y) = info.nPos;
        MoveWindow(client_.window_, -scroll_.x, -scroll_.y, clientSize_.width, clientSize_.height, TRUE);
    }

    TForm& owner_;
    HWND window_ = nullptr;
    std::wstring caption_;
    ClientArea client_{*this};
    HMENU menu_ = nullptr;
    std::vector<MenuCommand*> commands_;
    TBorderStyle border_ = TBorderStyle::Sizeable;
    bool shown_ = false;
    bool madeAtCentre_ = false;  // made where its first showing puts it, and not moved since
    TSize clientSize_;
    SIZE outer_{0, 0};
    POINT scroll_{0, 0};
    HWND lastFocus_ = nullptr;
    bool modal_ = false;  // while shown modal: its loop runs till it is hidden
    std::vector<HWND> disabled_;
};

HWND ClientArea::Window()
{
    form_.Window();
    return window_;
}

}  // namespace

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return OwnedWindowProcedure<FormPeer>(window, message, wParam, lParam);
}

Container& ClientOf(TForm& form)
{
    return static_cast<FormPeer&>(form.Peer()).Client();
}

HWND WindowOfForm(const TForm& form)
{
    return static_cast<FormPeer&>(form.Peer()).Window();
}

UINT MenuIdOf(const TMenuItem& item)
{
    return static_cast<const MenuCommand&>(item.Peer()).Id();
}

}  // namespace velmarot::win32

namespace velmarot::face {

std::unique_ptr<FormPeer> CreateFormPeer(TForm& owner)
{
    return std::make_unique<win32::FormPeer>(owner);
}

}  // namespace velmarot::face
