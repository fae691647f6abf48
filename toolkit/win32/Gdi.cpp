// The GDI helpers: the measuring context, fonts by face and size, text extents and wrapping.
#include "toolkit/win32/Gdi.h"

#include "platform/Utf16.h"
#include "toolkit/win32/FaceState.h"

namespace velmarot::win32 {

FaceState& State()
{
    static FaceState state;
    return state;
}

void ResetFaceState()
{
    // The loops running now stay running: only a loop's end lowers the depth.
    const int loopDepth = State().loopDepth;
    State() = FaceState{};
    State().loopDepth = loopDepth;
}

void SetDpi(int dpi)
{
    State().displayDpi = dpi;
}

namespace {

// A memory context compatible with the screen: the screen's resolution and fonts, without
// asking the display for a context at each measure.
HDC MeasuringContext()
{
    OwnedDc& context = State().measuringContext;
    if (context == nullptr)
        context.reset(CreateCompatibleDC(nullptr));
    return context.get();
}

}  // namespace

Measuring::Measuring(HFONT font) : dc_(MeasuringContext()), font_(dc_, font) {}

int Dpi()
{
    FaceState& state = State();
    if (state.displayDpi > 0)
        return state.displayDpi;
    if (state.screenDpi == 0) {
        const int dpi = GetDeviceCaps(MeasuringContext(), LOGPIXELSY);
        state.screenDpi = dpi > 0 ? dpi : 96;
    }
    return state.screenDpi;
}

namespace {

bool FaceInstalled(const std::wstring& name)
{
    // Asked by name, the font mapper names whatever it picked; a face that is installed (or that
    // the system replaces by one it has) keeps its name. Asked once per name.
    std::map<std::wstring, bool>& known = State().installedFaces;
    if (const auto it = known.find(name); it != known.end())
        return it->second;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, name.c_str(), LF_FACESIZE);
    const OwnedFont font(CreateFontIndirectW(&wanted));
    wchar_t picked[LF_FACESIZE] = {};
    GetTextFaceW(Measuring(font.get()).Context(), LF_FACESIZE, picked);
    return known[name] = lstrcmpiW(picked, name.c_str()) == 0;
}

}  // namespace

OwnedFont MakeFont(const TFont& font, HFONT base, int dpi)
{
    LOGFONTW logical{};
    if (base != nullptr)
        GetObjectW(base, sizeof logical, &logical);
    else
        logical.lfCharSet = DEFAULT_CHARSET;
    for (const std::string& name : font.Names) {
        const std::wstring wide = Wide(name);
        if (FaceInstalled(wide) || &name == &font.Names.back()) {
            lstrcpynW(logical.lfFaceName, wide.c_str(), LF_FACESIZE);
            break;
        }
    }
    if (font.Height > 0)
        logical.lfHeight = -MulDiv(font.Height, dpi, 96);
    logical.lfItalic = font.Italic ? TRUE : FALSE;
    logical.lfUnderline = font.Underline ? TRUE : FALSE;
    logical.lfWeight = FW_NORMAL;
    logical.lfQuality = CLEARTYPE_QUALITY;
    return OwnedFont(CreateFontIndirectW(&logical));
}

int TextHeightOf(HFONT font)
{
    const Measuring measuring(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring.Context(), &metrics);
    return metrics.tmHeight;
}

COLORREF ColourOf(TColor colour, COLORREF fallback)
{
    switch (colour) {
    case TColor::clBlue:
        return RGB(0, 0, 255);
    case TColor::clRed:
        return RGB(255, 0, 0);
    default:
        return fallback;
    }
}

SIZE TextExtent(HFONT font, const std::wstring& text, UINT format, int width)
{
    const Measuring measuring(font);
    RECT r{0, 0, width, 0};
    DrawTextW(measuring.Context(), text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

RECT RectOf(const Box& b)
{
    return {b.left, b.top, b.left + b.width, b.top + b.height};
}

int WidthOf(HDC dc, const std::wstring& text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

namespace {

// Word wrapping as the designs assume it: a run of spaces that reaches past the right edge ends
// the line and is dropped, so a caption padded with spaces starts each item on a line of its own.
// A line feed always ends a line.
std::vector<std::wstring> WrappedParagraph(HDC dc, const std::wstring& text, int width)
{
    std::vector<std::wstring> lines(1);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t wordStart = text.find_first_not_of(L' ', at);
        const std::wstring spaces = text.substr(at, (wordStart == std::wstring::npos ? text.size() : wordStart) - at);
        if (wordStart == std::wstring::npos) {
            lines.back() += spaces;
            break;
        }
        std::size_t wordEnd = text.find(L' ', wordStart);
        if (wordEnd == std::wstring::npos)
            wordEnd = text.size();
        const std::wstring word = text.substr(wordStart, wordEnd - wordStart);
        if (!lines.back().empty() && WidthOf(dc, lines.back() + spaces + word) > width)
            lines.push_back(word);
        else
            lines.back() += spaces + word;
        at = wordEnd;
    }
    return lines;
}

}  // namespace

std::vector<std::wstring> WrappedLines(HDC dc, const std::wstring& text, int width)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(L'\n', start);
        const auto paragraph = WrappedParagraph(dc, text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start), width);
        lines.insert(lines.end(), paragraph.begin(), paragraph.end());
        if (end == std::wstring::npos)
            return lines;
        start = end + 1;
    }
}

}  // namespace velmarot::win32
