// Xlib and XTest behind XSession.
#include "XSession.h"

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>
#include <cctype>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace velmarot::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Root, the manager's frame and its two inner layers, then the client.
constexpr int kSearchDepth = 5;

void Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The lead byte alone decides how many bytes a character takes, so the text has to be whole,
// well-formed UTF-8. "Б" is D0 91: two bytes, 0xD0 masked to 0x10, then 0x10 << 6 with 0x11 added
// gives 0x411.
std::u32string Decode(const std::string& utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask drops the length marker from the lead byte: 0x1F is left for two bytes, 0x0F
        // for three, 0x07 for four.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

// Latin-1 characters are their own keysyms; every other one has a Unicode keysym.
unsigned long KeysymOf(char32_t c)
{
    // "A" stays 0x41, while U+0411 becomes 0x01000411.
    return c < 0x100 ? c : 0x01000000 | c;
}

}  // namespace

// A window may go away between listing it and asking about it; that is no failure here.
static int IgnoreXErrors(Display*, XErrorEvent*)
{
    // Xlib's default handler ends the process on such an error. With this one the failed call
    // returns its failure status, which the searches and waits below read as "not there". Xlib
    // ignores the value returned here.
    return 0;
}

// The error handler belongs to the whole process, not to this connection, so it also covers any
// other Xlib use in the test program. A display that does not open throws, so the other methods
// can count on display_ being set.
XSession::XSession(const std::string& display) : display_(XOpenDisplay(display.c_str()))
{
    XSetErrorHandler(IgnoreXErrors);
    if (display_ == nullptr)
        throw std::runtime_error("cannot open display " + display);
}

XSession::~XSession()
{
    XCloseDisplay(display_);
}

// Empty when the window has no _NET_WM_NAME; the older WM_NAME is not consulted.
std::string XSession::TitleOf(Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    // The length is counted in units of four bytes, so 1024 reads at most 4096 bytes of title.
    if (XGetWindowProperty(display_, window, netName, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success && data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// Normal is the answer for a window that states no type as well as for one that states others. The
// property is a list, and DIALOG anywhere in it makes the window a dialog.
WindowKind XSession::KindOf(Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    WindowKind kind = WindowKind::Normal;
    const Atom windowType = XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    if (XGetWindowProperty(display_, window, windowType, 0, 16, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success && data != nullptr) {
        // Xlib returns 32-bit items as an array of longs, which is the size of an Atom, so the
        // data can be read as atoms directly.
        const auto* atoms = reinterpret_cast<Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            if (atoms[i] == dialog)
                kind = WindowKind::Dialog;
        }
        XFree(data);
    }
    return kind;
}

// Searched below the root, a few levels deep: under a window manager the program's windows lie
// inside the manager's frames, three levels down under Openbox.
Window XSession::FindBelow(Window parent, const std::string& title, WindowKind kind, Window besides,
                           int depth)
{
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, parent, &root, &up, &children, &count) == 0)
        return 0;
    Window found = 0;
    // XQueryTree lists children from the bottom of the stack to the top, so of two matching
    // siblings the lower one is found. The loop ends with the first match instead of returning, so
    // that the list is still freed.
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        // A window that is not viewable is passed over with everything inside it, since nothing
        // below an unmapped window can be seen either.
        if (XGetWindowAttributes(display_, children[i], &attributes) == 0
            || attributes.map_state != IsViewable)
            continue;
        // The window named by besides is only barred from being the answer; its children are still
        // searched. This is how a message box is told from a form of the same title.
        if (children[i] != besides && TitleOf(children[i]) == title
            && (kind == WindowKind::Any || KindOf(children[i]) == kind))
            found = children[i];
        else if (depth > 1)
            found = FindBelow(children[i], title, kind, besides, depth - 1);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// Returns 0 when nothing matches at this moment; it does not wait. The root itself is never
// compared, only what lies below it.
Window XSession::FindWindow(const std::string& title, WindowKind kind, Window besides)
{
    return FindBelow(DefaultRootWindow(display_), title, kind, besides, kSearchDepth);
}

// Looks again every 20 ms and returns 0 once the time is up, so the caller has to check. With zero
// seconds it does not look even once.
Window XSession::WaitForWindow(const std::string& title, WindowKind kind, Window besides,
                               int seconds)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < deadline) {
        if (Window w = FindWindow(title, kind, besides)) {
            // A window is viewable before its program has finished drawing it and taking input,
            // hence the pause before it is handed over.
            Settle();
            return w;
        }
        Pause(20);
    }
    return 0;
}

// Goes by title and kind, not by one window's id: a second window with the same title keeps it
// waiting, and a window that never appeared counts as gone. To follow one particular window, use
// WaitUntilUnmapped.
bool XSession::WaitUntilGone(const std::string& title, WindowKind kind, int seconds)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < deadline) {
        if (FindWindow(title, kind) == 0)
            return true;
        Pause(20);
    }
    return false;
}

// Without a manager the probe stays a child of the root, so this takes the full time and returns
// false. The probe is destroyed in both cases, so no later search meets it.
bool XSession::WaitForWindowManager(int seconds)
{
    // A manager that has taken the screen frames a window of ours: it is reparented away from
    // the root. Only then does a map request of the program reach a working manager.
    const Window root = DefaultRootWindow(display_);
    const Window probe = XCreateSimpleWindow(display_, root, 0, 0, 16, 16, 0, 0, 0);
    XMapWindow(display_, probe);
    XSync(display_, False);
    bool framed = false;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!framed && Clock::now() < deadline) {
        Window top = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display_, probe, &top, &parent, &children, &count) != 0) {
            framed = parent != root;
            if (children != nullptr)
                XFree(children);
        }
        if (!framed)
            Pause(20);
    }
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    return framed;
}

// Walks the tree by the same rules as FindBelow, viewable windows only and to the same depth, so
// the listing shows what a search could have found.
void XSession::Describe(Window parent, int depth, std::string& out)
{
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, parent, &root, &up, &children, &count) == 0)
        return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, children[i], &attributes) == 0
            || attributes.map_state != IsViewable)
            continue;
        // Two spaces for each level: depth starts at 5 and gives no indent, a child at depth 4
        // gets two spaces, one at depth 3 gets four. Untitled windows appear as "".
        out += std::string(2 * (kSearchDepth - depth), ' ') + "\"" + TitleOf(children[i]) + "\"\n";
        if (depth > 1)
            Describe(children[i], depth - 1, out);
    }
    if (children != nullptr)
        XFree(children);
}

std::string XSession::DescribeWindows()
{
    std::string out;
    Describe(DefaultRootWindow(display_), kSearchDepth, out);
    return out.empty() ? "no viewable window\n" : out;
}

// Follows one window by its id. A destroyed window, whose attributes can no longer be read, counts
// as unmapped, and so does one whose parent was unmapped.
bool XSession::WaitUntilUnmapped(Window window, int seconds)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < deadline) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, window, &attributes) == 0 || attributes.map_state != IsViewable)
            return true;
        Pause(20);
    }
    return false;
}

// The window's own x and y are relative to its parent, which under a manager is a frame.
// Translating its corner to the root gives the screen position that XTest needs.
Point XSession::Origin(Window window)
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

// The inside of the window, without the manager's frame; FrameOf adds that.
int XSession::Height(Window window)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    return attributes.height;
}

int XSession::Width(Window window)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    return attributes.width;
}

// The owner of the clipboard answers with an event, so the text is asked for first and then waited
// for. Empty when no text came in time.
std::string XSession::ClipboardText(int seconds)
{
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom property = XInternAtom(display_, "VELMAROT_PASTE", False);
    // A window of the test's own to receive the text, as any program a user pastes into has.
    const Window receiver = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display_, clipboard, utf8, property, receiver, CurrentTime);
    XFlush(display_);
    std::string text;
    // Fifty tries of 20 ms make one second, so 3 seconds are 150 tries. A refused request pauses
    // 100 ms instead, so repeated refusals can stretch the wait to about five times that.
    for (int tries = 0; tries < seconds * 50; ++tries) {
        XEvent event;
        // SelectionNotify is sent to the requesting window without any event mask, so the receiver
        // needs no XSelectInput.
        if (!XCheckTypedWindowEvent(display_, receiver, SelectionNotify, &event)) {
            Pause(20);
            continue;
        }
        if (event.xselection.property == None) {
            // No owner yet, or it refused: a program may take the clipboard a moment after the
            // copy (Wine hands it to X from a thread of its own). Ask again.
            Pause(100);
            XConvertSelection(display_, clipboard, utf8, property, receiver, CurrentTime);
            XFlush(display_);
            continue;
        }
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, receiver, property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                               &count, &after, &data) == Success && data != nullptr) {
            text.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
        }
        break;
    }
    XDestroyWindow(display_, receiver);
    return text;
}

void XSession::Settle()
{
    // XSync waits only until the X server has handled the requests. The pause after it is the time
    // the program gets to react to the events.
    XSync(display_, False);
    Pause(60);
}

// The point is relative to the window, whose place is asked anew each time, so a moved window is
// still hit. With the origin at (100, 50), a click at (20, 10) goes to (120, 60) on the screen.
// The press lands on whatever window is on top there.
void XSession::Click(Window window, Point at)
{
    const Point origin = Origin(window);
    // At a person's pace: the pointer arrives, then the button goes down and up. Wine takes the
    // press for one at the pointer's last place it has seen.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), origin.x + at.x, origin.y + at.y, 0);
    XSync(display_, False);
    Pause(15);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XSync(display_, False);
    Pause(15);
    XTestFakeButtonEvent(display_, 1, False, 0);
    Settle();
}

// Throws after five seconds instead of returning a result, so a test cannot go on typing into the
// wrong window. The focus has to be on this very window; on a child of it does not count.
void XSession::WaitForFocus(Window window)
{
    // The program takes the keyboard focus itself when clicked; until it has, keys would go astray.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        // PointerRoot means that keys go to the window under the pointer, with no window holding
        // the focus, so there is nothing more to wait for.
        if (focus == window || focus == PointerRoot)
            return;
        Pause(10);
    }
    throw std::runtime_error("the keyboard focus never came to the window " + TitleOf(window));
}

// Changes the server's keyboard map, and nothing here restores it. Each new character uses up one
// free keycode, and throws when none is left; a character seen before costs nothing.
unsigned XSession::KeycodeFor(unsigned long keysym)
{
    // Each character gets a spare keycode of its own, bound once, so no modifier is needed and
    // the program never sees a mapping change in the middle of typing.
    std::map<unsigned long, unsigned>& bound = boundKeys_;
    if (auto it = bound.find(keysym); it != bound.end())
        return it->second;
    int minimum = 0, maximum = 0;
    XDisplayKeycodes(display_, &minimum, &maximum);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display_, minimum, maximum - minimum + 1, &perCode);
    int spare = 0;
    for (int code = maximum; code >= minimum && spare == 0; --code) {
        // Unused, or a multimedia key no test needs.
        bool empty = true;
        for (int k = 0; k < perCode; ++k) {
            // The map is one flat array with perCode entries for each keycode. With a minimum of 8
            // and 7 entries per code, entry 1 of code 10 is at (10 - 8) * 7 + 1 = 15.
            const KeySym sym = map[(code - minimum) * perCode + k];
            empty = empty && (sym == NoSymbol || (sym >= 0x10080000 && sym <= 0x1008FFFF));
        }
        bool taken = false;
        for (const auto& [sym, used] : bound)
            taken = taken || static_cast<int>(used) == code;
        if (empty && !taken)
            spare = code;
    }
    XFree(map);
    if (spare == 0)
        throw std::runtime_error("no spare keycode");
    // The same keysym stands in the plain and the Shift column, so the character comes out the
    // same whether Shift is down or not.
    KeySym both[2] = {keysym, keysym};
    XChangeKeyboardMapping(display_, spare, 2, both, 1);
    XSync(display_, False);
    Pause(200);  // the program rereads the keyboard map before the next key reaches it
    bound[keysym] = static_cast<unsigned>(spare);
    return static_cast<unsigned>(spare);
}

// Goes to whatever has the focus. Modifiers are the caller's: pressed before this call and
// released after it.
void XSession::TapKey(unsigned keycode)
{
    XTestFakeKeyEvent(display_, keycode, True, 0);
    XTestFakeKeyEvent(display_, keycode, False, 0);
    XSync(display_, False);
    Pause(15);
}

// All keycodes are found before the first key goes down, because KeycodeFor may change the map and
// then pauses 200 ms. "Ник" typed for the first time spends about 600 ms on that, the second time
// none.
void XSession::Type(Window window, const std::string& text)
{
    const std::u32string characters = Decode(text);
    std::vector<unsigned> codes;
    for (char32_t c : characters)
        codes.push_back(KeycodeFor(KeysymOf(c)));
    WaitForFocus(window);
    for (unsigned code : codes)
        TapKey(code);
    Settle();
}

// Leaves the keyboard map as it is and presses the keys the layout already has, unlike Type. A
// character without a key throws when its turn comes, after the ones before it have been typed.
void XSession::TypeOnLayout(Window window, const std::string& text)
{
    int minimum = 0, maximum = 0;
    XDisplayKeycodes(display_, &minimum, &maximum);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display_, minimum, maximum - minimum + 1, &perCode);
    const unsigned shift = XKeysymToKeycode(display_, XStringToKeysym("Shift_L"));
    WaitForFocus(window);
    for (char32_t c : Decode(text)) {
        // The legacy keysyms of Cyrillic letters are what a Russian layout has.
        unsigned long wanted = KeysymOf(c);
        // The 64 letters from А to я, capitals first. Ё and ё lie outside this run and keep their
        // Unicode keysym.
        if (c >= 0x410 && c <= 0x44F) {
            static const char* const names[] = {
                "Cyrillic_A", "Cyrillic_BE", "Cyrillic_VE", "Cyrillic_GHE", "Cyrillic_DE", "Cyrillic_IE",
                "Cyrillic_ZHE", "Cyrillic_ZE", "Cyrillic_I", "Cyrillic_SHORTI", "Cyrillic_KA", "Cyrillic_EL",
                "Cyrillic_EM", "Cyrillic_EN", "Cyrillic_O", "Cyrillic_PE", "Cyrillic_ER", "Cyrillic_ES",
                "Cyrillic_TE", "Cyrillic_U", "Cyrillic_EF", "Cyrillic_HA", "Cyrillic_TSE", "Cyrillic_CHE",
                "Cyrillic_SHA", "Cyrillic_SHCHA", "Cyrillic_HARDSIGN", "Cyrillic_YERU", "Cyrillic_SOFTSIGN",
                "Cyrillic_E", "Cyrillic_YU", "Cyrillic_YA"};
            const bool lower = c >= 0x430;
            // Both cases share the table, 32 places apart. "к" is 0x43A, which is 42 past 0x410;
            // 42 % 32 = 10 picks Cyrillic_KA, and the lower case turns it into Cyrillic_ka.
            std::string name = names[(c - 0x410) % 32];
            if (lower) {
                std::string small = "Cyrillic_";
                // Keysym names are case-sensitive: only the part after the nine characters of
                // "Cyrillic_" is lowered, and the prefix keeps its capital.
                for (char ch : name.substr(9))
                    small += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                name = small;
            }
            wanted = XStringToKeysym(name.c_str());
        }
        int code = 0, level = 0;
        for (int k = minimum; k <= maximum && code == 0; ++k) {
            // Only the first two columns are looked at, the plain key and the key with Shift, so
            // the wanted layout has to be the first one set.
            for (int l = 0; l < 2 && l < perCode; ++l) {
                if (map[(k - minimum) * perCode + l] == wanted) {
                    code = k;
                    level = l;
                    break;
                }
            }
        }
        if (code == 0) {
            // The map is a plain Xlib allocation, so it has to be freed by hand before the
            // exception leaves.
            XFree(map);
            throw std::runtime_error("the keyboard layout has no key for a character of " + text);
        }
        if (level == 1)
            XTestFakeKeyEvent(display_, shift, True, 0);
        // TapKey's sync also sends the Shift press queued before it. The release goes out with the
        // next request flush, and since one connection keeps its order, it still comes before the
        // next character.
        TapKey(static_cast<unsigned>(code));
        if (level == 1)
            XTestFakeKeyEvent(display_, shift, False, 0);
    }
    XFree(map);
    Settle();
}

// PressKey does not look at the focus, so the wait comes first.
void XSession::PressReturn(Window window)
{
    WaitForFocus(window);
    PressKey("Return");
}

// The window's rectangle grown by the borders the manager reports. At (100, 80), 442 × 300, with
// extents 1, 1, 20, 5, the frame is at (99, 60) and is 444 × 325. Without the property the extents
// stay zero and the result is the window itself.
XSession::Frame XSession::FrameOf(Window window)
{
    const Point at = Origin(window);
    long extents[4] = {0, 0, 0, 0};  // left, right, top, bottom
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom frameExtents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display_, window, frameExtents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success && data != nullptr) {
        for (unsigned long i = 0; i < count && i < 4; ++i)
            extents[i] = reinterpret_cast<long*>(data)[i];
        XFree(data);
    }
    return {at.x - static_cast<int>(extents[0]), at.y - static_cast<int>(extents[2]),
            Width(window) + static_cast<int>(extents[0] + extents[1]),
            Height(window) + static_cast<int>(extents[2] + extents[3])};
}

// Every complete image of the icon, in the order the window gives them; empty when it has none.
std::vector<XSession::IconImage> XSession::IconOf(Window window)
{
    std::vector<IconImage> images;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display_, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display_, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success || data == nullptr)
        return images;
    // Xlib hands 32-bit items as longs: width, height, then width × height pixels, image after image.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    // A 16 × 16 image takes 2 + 256 = 258 items, so the next one starts at item 258.
    for (unsigned long at = 0; at + 2 <= count;) {
        const auto width = static_cast<int>(items[at]), height = static_cast<int>(items[at + 1]);
        const unsigned long pixels = static_cast<unsigned long>(width) * static_cast<unsigned long>(height);
        // Sizes that are not positive, or that reach past the data, end the reading; the images
        // before them are kept.
        if (width <= 0 || height <= 0 || at + 2 + pixels > count)
            break;
        images.push_back({width, height, std::vector<unsigned long>(items + at + 2, items + at + 2 + pixels)});
        at += 2 + pixels;
    }
    XFree(data);
    return images;
}

Point XSession::ScreenSize()
{
    return {DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_))};
}

// The name is an X keysym name, such as "Return" or "BackSpace". The key goes to whatever has the
// focus, so wait for that first. A keysym the current layout has no key for throws.
void XSession::PressKey(const std::string& name, bool shift)
{
    const unsigned code = XKeysymToKeycode(display_, XStringToKeysym(name.c_str()));
    if (code == 0)
        throw std::runtime_error("no key " + name);
    const unsigned shiftCode = XKeysymToKeycode(display_, XStringToKeysym("Shift_L"));
    if (shift)
        XTestFakeKeyEvent(display_, shiftCode, True, 0);
    TapKey(code);
    if (shift)
        XTestFakeKeyEvent(display_, shiftCode, False, 0);
    Settle();
}

// Control is held around the tap as Shift is in PressKey, and the same rules hold for the name and
// the focus.
void XSession::PressWithControl(const std::string& name)
{
    const unsigned code = XKeysymToKeycode(display_, XStringToKeysym(name.c_str()));
    if (code == 0)
        throw std::runtime_error("no key " + name);
    const unsigned control = XKeysymToKeycode(display_, XStringToKeysym("Control_L"));
    XTestFakeKeyEvent(display_, control, True, 0);
    TapKey(code);
    XTestFakeKeyEvent(display_, control, False, 0);
    Settle();
}

// Sends the message a window manager sends when its close button is pressed. It only asks: the
// program decides what to do, so the caller still has to wait for the window to go or the program
// to exit.
void XSession::RequestClose(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it has selected.
    XSendEvent(display_, window, False, NoEventMask, &event);
    Settle();
}

}  // namespace velmarot::testing
