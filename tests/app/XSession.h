// A user at an X display: finds the program's windows by title, clicks at places in them and
// types text with real key events through the XTest extension, and asks a window to close as
// a window manager's close button would.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <X11/Xlib.h>

namespace velmarot::testing {

enum class WindowKind { Normal, Dialog, Any };

struct Point {
    int x;
    int y;
};

class XSession {
public:
    explicit XSession(const std::string& display);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The viewable top-level window with this title and kind other than `besides`, waiting for
    // it up to the time; 0 when none appears.
    Window WaitForWindow(const std::string& title, WindowKind kind, Window besides = 0,
                         int seconds = 20);
    // Waits until the window is no longer viewable.
    bool WaitUntilUnmapped(Window window, int seconds = 20);
    // Waits until no viewable window has this title and kind.
    bool WaitUntilGone(const std::string& title, WindowKind kind, int seconds = 20);
    // Waits until a window manager has taken the screen and frames the windows mapped on it.
    bool WaitForWindowManager(int seconds = 30);
    // The viewable windows a few levels below the root, by title, for a failure's message.
    std::string DescribeWindows();

    Point Origin(Window window);
    int Height(Window window);
    int Width(Window window);

    // The window's outer frame on the screen, the window manager's decoration included (the
    // window itself when there is no window manager): left, top, width, height.
    struct Frame {
        int left, top, width, height;
    };
    Frame FrameOf(Window window);

    // The images of the window's icon as the task bar reads them (_NET_WM_ICON), each ARGB.
    struct IconImage {
        int width, height;
        std::vector<unsigned long> argb;
    };
    std::vector<IconImage> IconOf(Window window);
    Point ScreenSize();

    // A left click at a place given relative to the window's top-left corner.
    void Click(Window window, Point at);
    // A key by its X name ("Tab", "Right", "space", "Return", "Alt_L", "F10"), with Shift held
    // when asked, to whatever has the keyboard focus.
    void PressKey(const std::string& name, bool shift = false);
    // The key with Control held, a command such as Control+A: the key by its X name on the
    // layout in use ("a", or "Cyrillic_ef" where the layout is Russian alone).
    void PressWithControl(const std::string& name);
    // Types the UTF-8 text into whatever has the keyboard focus of the window.
    void Type(Window window, const std::string& text);
    // Types the text with the keys the keyboard layout already has, Shift held where the
    // character is on the key's second level: for a program (Wine) that knows only the keys its
    // layout had when it started. Fails loudly for a character the layout lacks.
    void TypeOnLayout(Window window, const std::string& text);
    void PressReturn(Window window);
    // Waits until the window has the keyboard focus (or the pointer decides it); throws when it
    // never comes, which fails the test.
    void WaitForFocus(Window window);
    // The close request a window manager sends for its close button (WM_DELETE_WINDOW).
    void RequestClose(Window window);
    // What the clipboard holds as UTF-8 text, as a program a user pastes into asks for it; empty
    // when no program owns it or it does not answer in the time.
    std::string ClipboardText(int seconds = 10);

private:
    Window FindWindow(const std::string& title, WindowKind kind, Window besides = 0);
    Window FindBelow(Window parent, const std::string& title, WindowKind kind, Window besides, int depth);
    void Describe(Window parent, int depth, std::string& out);
    std::string TitleOf(Window window);
    WindowKind KindOf(Window window);
    unsigned KeycodeFor(unsigned long keysym);
    void TapKey(unsigned keycode);
    void Settle();

    Display* display_;
    std::map<unsigned long, unsigned> boundKeys_;  // keysym to the spare keycode it was bound to
};

}  // namespace velmarot::testing
