// The password's eye on the Win32 face as its button paints itself at 100 % and at 200 %: drawn
// anew at the display's pixels, its lines thicker at the higher scale, and changed by a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BothWindows.h"
#include "ScreenReader.h"
#include "toolkit/win32/Gdi.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot::testing {
namespace {

// What a window painted into its client area, one 0x00RRGGBB value a pixel, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool Dark(int x, int y) const
    {
        const std::uint32_t p = At(x, y);
        return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 128;
    }
    bool operator==(const Picture&) const = default;
};

// What the window shows on the screen once it has painted what was left to paint.
Picture OnScreen(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    Picture picture{client.right, client.bottom, {}};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture.width;
    format.bmiHeader.biHeight = -picture.height;  // the first row on top
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || picture.width <= 0 || picture.height <= 0) {
        DeleteDC(dc);
        return {};
    }
    HGDIOBJ before = SelectObject(dc, bitmap);
    UpdateWindow(window);
    HDC screen = GetDC(window);
    BitBlt(dc, 0, 0, picture.width, picture.height, screen, 0, 0, SRCCOPY);
    ReleaseDC(window, screen);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    picture.pixels.assign(first, first + picture.width * picture.height);
    for (auto& pixel : picture.pixels)
        pixel &= 0xFFFFFF;
    SelectObject(dc, before);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return picture;
}

// Drawn as text, for a failure's message: '#' where the ink is.
std::string Drawn(const Picture& picture)
{
    std::string out = "\n";
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            out += picture.Dark(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

// Whether the picture is made of 2x2 blocks of one colour each, the blocks starting at the
// given column and row: a smaller picture with each pixel doubled, put there.
bool EveryPixelDoubled(const Picture& picture, int left, int top)
{
    for (int y = top; y + 1 < picture.height; y += 2) {
        for (int x = left; x + 1 < picture.width; x += 2) {
            const std::uint32_t corner = picture.At(x, y);
            if (picture.At(x + 1, y) != corner || picture.At(x, y + 1) != corner || picture.At(x + 1, y + 1) != corner)
                return false;
        }
    }
    return true;
}

bool DoubledAnywhere(const Picture& picture)
{
    return EveryPixelDoubled(picture, 0, 0) || EveryPixelDoubled(picture, 1, 0) || EveryPixelDoubled(picture, 0, 1)
           || EveryPixelDoubled(picture, 1, 1);
}

// The smaller picture with each pixel doubled, one pixel in from the corner: what the check
// above has to catch.
Picture BlownUp(const Picture& small)
{
    Picture big{2 * small.width + 1, 2 * small.height + 1, {}};
    big.pixels.assign(static_cast<std::size_t>(big.width * big.height), 0xFFFFFF);
    for (int y = 1; y < big.height; ++y)
        for (int x = 1; x < big.width; ++x)
            big.pixels[static_cast<std::size_t>(y * big.width + x)] = small.At((x - 1) / 2, (y - 1) / 2);
    return big;
}

// How many rows the eye's upper line takes: in each column the first run of ink from the top,
// and of those the middle length (the steep ends of the outline run longer).
int UpperLineThickness(const Picture& picture)
{
    std::vector<int> runs;
    for (int x = 0; x < picture.width; ++x) {
        int y = 0;
        while (y < picture.height && !picture.Dark(x, y))
            ++y;
        int run = 0;
        while (y + run < picture.height && picture.Dark(x, y + run))
            ++run;
        if (run > 0)
            runs.push_back(run);
    }
    if (runs.empty())
        return 0;
    std::nth_element(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2), runs.end());
    return runs[runs.size() / 2];
}

// The eye while the text is masked, once pressed, and pressed again; then the same by its key.
struct EyePictures {
    Picture open, struck, maskedAgain, struckByKey, maskedByKey;
};

bool WhollyOnScreen(HWND window)
{
    RECT drawn;
    GetWindowRect(window, &drawn);
    return drawn.left >= 0 && drawn.top >= 0 && drawn.right <= GetSystemMetrics(SM_CXSCREEN)
           && drawn.bottom <= GetSystemMetrics(SM_CYSCREEN);
}

class EyePictureTest : public BothWindowsTest {
protected:
    void TearDown() override
    {
        BothWindowsTest::TearDown();
        win32::ResetFaceState();  // the display as the prefix has it, for the tests after
    }

    HWND Eye() const { return FindWindowExW(win32::HandleOf(*form1->Edit2), nullptr, L"BUTTON", nullptr); }

    // Windows tells a window moved to a display of another scale; Wine has one display, so the
    // test tells the form as Windows would. It goes to the screen's corner, where the eye stays
    // on the screen at any scale.
    void MoveTo(int dpi)
    {
        HWND window = win32::WindowOfForm(*form1);
        RECT now;
        GetWindowRect(window, &now);
        RECT suggested{0, 0, MulDiv(now.right - now.left, dpi, win32::Dpi()),
                       MulDiv(now.bottom - now.top, dpi, win32::Dpi())};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        UpdateWindow(window);
    }

    // The eye at the display's scale, at the pixels it paints; nothing when the field has none.
    EyePictures PicturesAt(int dpi)
    {
        if (win32::Dpi() != dpi)
            MoveTo(dpi);
        HWND eye = Eye();
        if (eye == nullptr || !IsWindowVisible(eye) || !WhollyOnScreen(eye))
            return {};
        EyePictures pictures;
        pictures.open = OnScreen(eye);
        PressReveal(*form1->Edit2);
        pictures.struck = OnScreen(eye);
        PressReveal(*form1->Edit2);
        pictures.maskedAgain = OnScreen(eye);
        PressKey(*form1->Edit2, Key::AltF8);
        pictures.struckByKey = OnScreen(eye);
        PressKey(*form1->Edit2, Key::AltF8);
        pictures.maskedByKey = OnScreen(eye);
        return pictures;
    }
};

// At 100 % and at 200 % (the prefix's, or told by the message a move to such a display brings)
// the eye on the screen is drawn anew at the display's pixels, not a small picture blown up; its
// lines are thicker at the higher scale; a press, by a click or by its key, changes what it
// shows, and a second press changes it back.
TEST_F(EyePictureTest, AtTwiceTheScaleTheEyeIsDrawnAnewWithThickerLinesAndEveryPressRedrawsIt)
{
    ASSERT_TRUE(OpenEntryForm());
    ClickOn(*form1->RadioButton3);
    const EyePictures at100 = PicturesAt(96);
    const EyePictures at200 = PicturesAt(192);
    for (const auto& [scale, eye] : {std::pair{"100 %", &at100}, std::pair{"200 %", &at200}}) {
        SCOPED_TRACE(scale);
        ASSERT_FALSE(eye->open.pixels.empty()) << "no eye in the password field wholly on the screen";
        EXPECT_FALSE(eye->open == eye->struck) << "the picture is the same whether the text is shown or not"
                                               << Drawn(eye->open);
        EXPECT_TRUE(eye->maskedAgain == eye->open) << "masked again, the eye is not drawn as it was"
                                                   << Drawn(eye->maskedAgain);
        EXPECT_TRUE(eye->struckByKey == eye->struck) << "the key showed the text, the eye still says otherwise"
                                                     << Drawn(eye->struckByKey);
        EXPECT_TRUE(eye->maskedByKey == eye->open) << "the key masked the text, the eye still says otherwise"
                                                   << Drawn(eye->maskedByKey);
    }

    for (const auto& [state, oneX, twoX] : {std::tuple{"open", &at100.open, &at200.open},
                                            std::tuple{"struck", &at100.struck, &at200.struck}}) {
        SCOPED_TRACE(state);
        EXPECT_GT(twoX->width, oneX->width);
        EXPECT_FALSE(DoubledAnywhere(*twoX)) << "the small picture with its pixels doubled" << Drawn(*twoX);
        EXPECT_TRUE(DoubledAnywhere(BlownUp(*oneX)));  // what the check above catches
    }

    const int thin = UpperLineThickness(at100.open), thick = UpperLineThickness(at200.open);
    EXPECT_GE(thin, 1) << "no line drawn" << Drawn(at100.open);
    EXPECT_GE(thick, 2 * thin) << "the lines are no thicker at twice the scale" << Drawn(at200.open);
}

}  // namespace
}  // namespace velmarot::testing
