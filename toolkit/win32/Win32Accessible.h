// What a Windows screen reader is told of the face's windows, through oleacc: the system's own
// object for the window, with the role, name and checked state the control really has. Wine's
// objects call every button a client area and never say it is checked, and a plain edit has no
// name but a window before it; so each control answers WM_GETOBJECT itself.
#pragma once

#include <string>
#include <vector>

#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

struct AccessibleFacts {
    long role = 0;        // an oleacc ROLE_SYSTEM_ value; 0 keeps the system's
    std::wstring name;    // empty keeps the system's (the window's text)
    bool checkable = false;
    bool checked = false;
    bool takesFocus = true;  // false for a control that gives the focus straight back
    std::wstring shortcut{};  // empty keeps the system's (a mnemonic in the caption)
    bool readOnly = false;    // said read-only, whatever the system's object says
};

enum class AccessibleRole : long { Grouping = 0x14, StaticText = 0x29, PushButton = 0x2b, CheckBox = 0x2c, RadioButton = 0x2d };

// A control with no window of its own that its container paints (a label, an empty frame): a
// screen reader meets it as a simple element among the container's children.
struct PaintedElement {
    AccessibleRole role;
    std::wstring name;
    RECT screen;  // where it is drawn, in screen pixels
};

// Answers WM_GETOBJECT for the window's client area with an object that tells `facts` and has
// the painted elements as children after its windows; handled stays false for any other object
// asked for, or where oleacc cannot be had.
LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleFacts& facts, bool& handled,
                        std::vector<PaintedElement> painted = {});

}  // namespace velmarot::win32
