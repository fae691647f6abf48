// GDI objects that free themselves, and fonts made and text measured at the program's pixels
// per inch.
#pragma once

#include "toolkit/win32/SystemApi.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "toolkit/Types.h"

namespace velmarot::win32 {

struct GdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using OwnedPen = std::unique_ptr<std::remove_pointer_t<HPEN>, GdiObjectDeleter>;

// An object selected into a device context for the life of this one; the one before comes back.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc_, previous_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Text measured as the screen draws it, in one device context made once for the program, with
// a font selected into it for the life of this object.
class Measuring {
public:
    explicit Measuring(HFONT font);
    HDC Context() const { return dc_; }

private:
    HDC dc_;
    Selected font_;
};

// The pixels per inch the program draws at; designs are made at 96. The display's, until a
// window is told it now lies on a display of other pixels per inch.
int Dpi();
void SetDpi(int dpi);

// The font at the program's pixels per inch, or at the ones given: the first of its faces that
// is installed, the rest of it as `base` has it.
OwnedFont MakeFont(const TFont& font, HFONT base, int dpi = Dpi());
int TextHeightOf(HFONT font);
SIZE TextExtent(HFONT font, const std::wstring& text, UINT format, int width = 0);
int WidthOf(HDC dc, const std::wstring& text);
// Word wrapping as the designs assume it (see Gdi.cpp).
std::vector<std::wstring> WrappedLines(HDC dc, const std::wstring& text, int width);

RECT RectOf(const Box& b);
COLORREF ColourOf(TColor colour, COLORREF fallback);

}  // namespace velmarot::win32
