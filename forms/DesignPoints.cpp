// Prints where a person clicks in each control of both windows, in design pixels of the window's
// client area, for scripts that drive the built program: "WINDOW CONTROL middle X Y" and
// "WINDOW CONTROL mark X Y" (a check or radio box's mark) per control, and each window's
// "WINDOW client size WIDTH HEIGHT".
#include <cstdio>

#include "forms/Design.h"

namespace {

using namespace velmarot::design;

void Print(const char* window, const char* control, const char* where, Point at)
{
    std::printf("%s %s %s %d %d\n", window, control, where, at.x, at.y);
}

void PrintWindow(const char* title, const Window& window)
{
    Print(title, "client", "size", {window.client.width, window.client.height});
    for (const Control& control : window.controls) {
        const velmarot::Box box = InClientArea(window, control.name);
        Print(title, control.name, "middle", Centre(box));
        Print(title, control.name, "mark", OnTheMark(box));
    }
}

}  // namespace

int main()
{
    PrintWindow("count", CountDialog);
    PrintWindow("entry", EntryForm);
    return 0;
}
