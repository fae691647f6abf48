// Read-only texts of many lines on the Win32 face: the system's multi-line edit, its lines broken
// by CR LF inside the face only; Tab and Esc left to the window's keyboard, Ctrl+A and Ctrl+C
// select and copy whatever the edit's version.
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/WindowPeer.h"

namespace velmarot::win32 {
namespace {

std::wstring WithCrLf(const std::wstring& text)
{
    std::wstring lines;
    for (wchar_t c : text) {
        if (c == L'\n')
            lines += L'\r';
        if (c != L'\r')
            lines += c;
    }
    return lines;
}

std::wstring WithoutCr(const std::wstring& text)
{
    std::wstring lines;
    for (wchar_t c : text) {
        if (c != L'\r')
            lines += c;
    }
    return lines;
}

// Its text as the system's multi-line edit shows it.
face::InitialState WithCrLf(face::InitialState state)
{
    if (state.text)
        state.text = Narrow(WithCrLf(Wide(*state.text)));
    return state;
}

bool ControlAlone()
{
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
}

class MemoPeer final : public WindowPeer, public NamedPeer, public face::MemoPeer {
public:
    MemoPeer(TMemo& owner, Container& container, const face::InitialState& state)
        : WindowPeer(owner, container, WithCrLf(state), L"EDIT",
                     ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE)
    {
    }

    void SetText(const std::string& text) override { SetWindowTextW(Handle(), WithCrLf(Wide(text)).c_str()); }
    std::string Text() const override { return Narrow(WithoutCr(WideText())); }
    void SetTabStop(bool stop) override { WindowPeer::SetTabStop(stop); }
    void SetReadOnly(bool readOnly) override
    {
        readOnly_ = readOnly;
        SendMessageW(Handle(), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
    }
    void SetSpokenName(const std::string& name) override { spokenName_ = Wide(name); }
    void SetSpokenName(const std::wstring& name) override { spokenName_ = name; }
    AccessibleFacts Facts() const override
    {
        AccessibleFacts facts;
        facts.name = spokenName_;
        facts.readOnly = readOnly_;
        return facts;
    }

    bool Intercept(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case WM_GETDLGCODE:
            // A multi-line edit asks for every key; this one keeps the arrows and characters,
            // and Tab, Return and Esc go on to the window as from any other control.
            result = CallOriginal(message, wParam, lParam) & ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
            return true;
        case WM_KEYDOWN:
            if (ControlAlone() && wParam == 'A') {
                SendMessageW(Handle(), EM_SETSEL, 0, -1);
                result = 0;
                return true;
            }
            if (ControlAlone() && (wParam == 'C' || wParam == VK_INSERT)) {
                SendMessageW(Handle(), WM_COPY, 0, 0);
                result = 0;
                return true;
            }
            return false;
        case WM_CHAR:
            // The characters Ctrl+A and Ctrl+C make were done as keys above.
            if (wParam == 1 || wParam == 3) {
                result = 0;
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    std::wstring spokenName_;
    bool readOnly_ = true;
};

}  // namespace

std::unique_ptr<face::MemoPeer> MakeMemoPeer(TMemo& owner, Container& place, const face::InitialState& state)
{
    return std::make_unique<MemoPeer>(owner, place, state);
}

}  // namespace velmarot::win32
