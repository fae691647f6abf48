// Everything the Win32 face keeps from one call to the next, in one object: a test can put the
// face back as it was before its first call.
#pragma once

#include "toolkit/win32/SystemApi.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "toolkit/Types.h"

namespace velmarot::win32 {

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using OwnedDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

// A font's line height and the width of the alphabets the texts are written in.
struct FontMeasure {
    double height;
    double width;
};

struct MeasuredFont {
    TFont font;
    int dpi;
    FontMeasure measure;
};

struct FaceState {
    // Pixels per inch: told by WM_DPICHANGED; until then the screen's, asked once (0: not yet).
    int displayDpi = 0;
    int screenDpi = 0;
    // The context text is measured in, made at the first measure.
    OwnedDc measuringContext;
    // Font faces by name: whether the system has each, asked once per name.
    std::map<std::wstring, bool> installedFaces;
    // Fonts measured, once per font and pixels per inch.
    std::vector<MeasuredFont> measuredFonts;
    // Message loops running, the innermost a modal box's.
    int loopDepth = 0;
    bool (*idleWork)() = nullptr;
};

FaceState& State();

}  // namespace velmarot::win32
