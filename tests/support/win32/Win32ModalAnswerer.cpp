// Answers the program's message boxes from a timer that runs inside each box's own modal loop:
// it reads the box's caption, text, icon and buttons, and presses OK or a question's default.
#include "toolkit/win32/Hooks.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ModalAnswerer.h"
#include "StrayBoxGuard.h"

namespace velmarot::testing {
namespace {

// The open message box of this thread, if any: a dialog of the system's class.
HWND OpenBox()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            // A longer class name is cut to 15 characters, which still cannot equal the six
            // compared below.
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(result) = window;
                // FALSE ends the enumeration, so the first visible match is the one returned.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring TextOf(HWND window)
{
    // One extra place holds the terminating null, and the second resize cuts to what was really
    // copied: for "OK" the buffer is 3 long and the result 2.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

struct Reading {
    std::wstring text;
    bool icon = false;
    int buttons = 0;
};

Reading Read(HWND box)
{
    Reading reading;
    // Walks the direct children only, which is where a message box keeps its buttons, icon and
    // text.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if (!(style & WS_VISIBLE))
            continue;
        if (lstrcmpiW(name, L"Button") == 0) {
            ++reading.buttons;
        } else if (lstrcmpiW(name, L"Static") == 0) {
            // The type of a static is a number in the low style bits, not a flag, so it is masked
            // and compared. An icon static counts only if it holds an icon. Of the others the
            // longest text wins, and on a tie the first stays.
            if ((style & SS_TYPEMASK) == SS_ICON)
                reading.icon = reading.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
            else if (TextOf(child).size() > reading.text.size())
                reading.text = TextOf(child);
        }
    }
    return reading;
}

// OK, or a question's default answer: the button Enter would press.
void PressOk(HWND box)
{
    int id = IDOK;
    if (GetDlgItem(box, IDOK) == nullptr) {
        const LRESULT defaultId = SendMessageW(box, DM_GETDEFID, 0, 0);
        if (HIWORD(defaultId) == DC_HASDEFID)
            id = LOWORD(defaultId);
    }
    SendMessageW(GetDlgItem(box, id), BM_CLICK, 0, 0);
}

// The timer's callback captures nothing and is given no pointer of ours, so it finds the answerer
// here. That allows one answerer at a time.
ModalAnswerer* current = nullptr;

}  // namespace

struct ModalAnswerer::Watch {
    UINT_PTR timer = 0;
    // Set while a box is being handled. Reading it, whileOpen and the click can all run messages,
    // and a tick arriving then must not record the same box twice.
    bool busy = false;
};

ModalAnswerer::ModalAnswerer() : watch_(std::make_unique<Watch>())
{
    current = this;
    watch_->timer = SetTimer(nullptr, 0, 5, [](HWND, UINT, UINT_PTR, DWORD) {
        if (current == nullptr || current->watch_->busy)
            return;
        HWND box = OpenBox();
        if (box == nullptr)
            return;
        current->watch_->busy = true;  // one box at a time; pressing OK may open the next
        const Reading reading = Read(box);
        current->seen.push_back({win32::Narrow(TextOf(box)), win32::Narrow(reading.text),
                                 reading.icon ? BoxIcon::Stop : BoxIcon::None, reading.buttons});
        if (current->whileOpen)
            current->whileOpen();
        PressOk(box);
        current->watch_->busy = false;
    });
}

ModalAnswerer::~ModalAnswerer()
{
    // The timer stops before the pointer is cleared and watch_ is destroyed, since the callback
    // uses both.
    KillTimer(nullptr, watch_->timer);
    current = nullptr;
}

struct StrayBoxGuard::Watch {
    UINT_PTR timer = 0;
};

namespace {
HWND strayBox = nullptr;
std::chrono::steady_clock::time_point strayOpened;
}  // namespace

StrayBoxGuard::StrayBoxGuard() : watch_(std::make_unique<Watch>())
{
    watch_->timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND box = OpenBox();
        if (box != strayBox) {
            strayBox = box;
            strayOpened = std::chrono::steady_clock::now();
            return;
        }
        if (box != nullptr && std::chrono::steady_clock::now() - strayOpened > std::chrono::seconds(3)) {
            ADD_FAILURE() << "a modal box nobody expected stayed open: " << win32::Narrow(TextOf(box));
            PressOk(box);
        }
    });
}

StrayBoxGuard::~StrayBoxGuard()
{
    KillTimer(nullptr, watch_->timer);
}

}  // namespace velmarot::testing
