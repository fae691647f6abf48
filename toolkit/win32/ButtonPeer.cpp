// Buttons, check boxes and radio buttons on the Win32 face: the system's button control, checked
// only by the toolkit; a push button with a coloured caption draws itself, narrowing the caption
// where a stand-in face is wider than the designed one.
#include <algorithm>

#include "toolkit/FacePolicy.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/WindowPeer.h"

namespace velmarot::win32 {
namespace {

enum class ButtonKind { Push, CheckBox, RadioButton };

// A push button whose caption has a colour of its own is drawn by the face.
bool DrawnByFace(ButtonKind kind, const TFont& font)
{
    return kind == ButtonKind::Push && font.Color != TColor::clDefault;
}

DWORD ButtonStyle(ButtonKind kind, const face::InitialState& state)
{
    if (state.font && DrawnByFace(kind, *state.font))
        return BS_OWNERDRAW;
    switch (kind) {
    case ButtonKind::CheckBox:
        return BS_CHECKBOX;  // the toolkit checks it, so every change raises its click exactly once
    case ButtonKind::RadioButton:
        return BS_RADIOBUTTON;
    default:
        return BS_PUSHBUTTON;
    }
}

// What the three kinds of the system's button share.
class ButtonWindow : public WindowPeer, public NotifyingPeer, public OwnerDrawnPeer {
public:
    ButtonWindow(TControl& owner, Container& container, const face::InitialState& state, ButtonKind kind)
        : WindowPeer(owner, container, state, L"BUTTON", ButtonStyle(kind, state)), kind_(kind)
    {
    }

    void ShowChecked(bool checked)
    {
        checked_ = checked;
        SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    bool Checked() const { return checked_; }
    TSize CaptionSize() const override
    {
        TSize size = WindowPeer::CaptionSize();
        if (kind_ != ButtonKind::Push)  // the box, and the room between it and the caption
            size.width += MulDiv(13 + 3 + 2, Dpi(), 96);
        return size;
    }
    void SetFont(const TFont& font) override
    {
        WindowPeer::SetFont(font);
        if (DrawnByFace(kind_, font))
            SendMessageW(Handle(), BM_SETSTYLE, BS_OWNERDRAW, TRUE);
    }
    void Command(WORD code) override
    {
        if (code == BN_CLICKED)
            static_cast<TButtonControl&>(owner_).PeerClicked();
    }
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
    bool IsPushButton() const { return kind_ == ButtonKind::Push; }
    AccessibleFacts Facts() const override
    {
        switch (kind_) {
        case ButtonKind::CheckBox:
            return {static_cast<long>(AccessibleRole::CheckBox), {}, true, Checked()};
        case ButtonKind::RadioButton:
            return {static_cast<long>(AccessibleRole::RadioButton), {}, true, Checked()};
        default:
            return {static_cast<long>(AccessibleRole::PushButton), {}, false, false};
        }
    }

private:
    // The font narrowed as far as the toolkit says the caption needs; none where it fits as it is.
    OwnedFont FittedFont(const std::wstring& caption, int room)
    {
        const SIZE needed = TextExtent(Font(), caption, DT_SINGLELINE | DT_NOPREFIX);
        const int stretch = face::CaptionStretch(needed.cx, room);
        if (stretch == 100)
            return nullptr;
        LOGFONTW logical{};
        GetObjectW(Font(), sizeof logical, &logical);
        TEXTMETRICW metrics{};
        {
            const Measuring measuring(Font());
            GetTextMetricsW(measuring.Context(), &metrics);
        }
        logical.lfWidth = std::max(1L, static_cast<LONG>(metrics.tmAveCharWidth * stretch / 100));
        return OwnedFont(CreateFontIndirectW(&logical));
    }

    ButtonKind kind_;
    bool checked_ = false;  // only the toolkit checks it: the styles are not automatic
};

class PushButtonPeer final : public ButtonWindow, public face::ButtonPeer {
public:
    PushButtonPeer(TButton& owner, Container& container, const face::InitialState& state)
        : ButtonWindow(owner, container, state, ButtonKind::Push)
    {
    }
    void SetTabStop(bool stop) override { WindowPeer::SetTabStop(stop); }
};

class BoxPeer final : public ButtonWindow, public face::CheckablePeer {
public:
    using ButtonWindow::ButtonWindow;
    void SetTabStop(bool stop) override { WindowPeer::SetTabStop(stop); }
    void SetChecked(bool checked) override { ShowChecked(checked); }
};

}  // namespace

bool IsPushButtonWindow(HWND window)
{
    auto* peer = dynamic_cast<ButtonWindow*>(PeerOfWindow(window));
    return peer != nullptr && peer->IsPushButton();
}

std::unique_ptr<face::ButtonPeer> MakeButtonPeer(TButton& owner, Container& place, const face::InitialState& state)
{
    return std::make_unique<PushButtonPeer>(owner, place, state);
}

std::unique_ptr<face::CheckablePeer> MakeCheckBoxPeer(TCheckBox& owner, Container& place,
                                                      const face::InitialState& state)
{
    return std::make_unique<BoxPeer>(owner, place, state, ButtonKind::CheckBox);
}

std::unique_ptr<face::CheckablePeer> MakeRadioButtonPeer(TRadioButton& owner, Container& place,
                                                         const face::InitialState& state)
{
    return std::make_unique<BoxPeer>(owner, place, state, ButtonKind::RadioButton);
}

}  // namespace velmarot::win32
