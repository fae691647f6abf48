// Both windows of the Win32 face as drawn at the display's scale (under Wine at 100 to 200 %,
// through the prefix's pixels per inch): every text whole inside its control, measured with the
// font it is drawn in, no two controls over each other, nothing past a frame's edge or the
// window's; in each of the program's two languages. (Qt lays out and scales its own widgets on
// Linux.)
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../forms/InEachLanguage.h"
#include "BothWindows.h"
#include "forms/Design.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot::testing {
namespace {

struct Placed {
    std::string name;
    TControl* control;
    Box box;  // in the window's client area
};

Box InClientArea(const TControl& control)
{
    Box box = control.Bounds();
    for (auto* parent = dynamic_cast<const TControl*>(&control.Parent()); parent != nullptr;
         parent = dynamic_cast<const TControl*>(&parent->Parent())) {
        box.left += parent->Bounds().left;
        box.top += parent->Bounds().top;
    }
    return box;
}

// More than the pixel row the designs let neighbouring boxes share (a 17-pixel box every 16).
bool Overlap(const Box& a, const Box& b, int shared)
{
    return a.left + shared < b.left + b.width && b.left + shared < a.left + a.width
           && a.top + shared < b.top + b.height && b.top + shared < a.top + a.height;
}

bool Inside(const Box& inner, const Box& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width
           && inner.top + inner.height <= outer.top + outer.height;
}

bool IsFrame(const TControl* control)
{
    return dynamic_cast<const TGroupBox*>(control) != nullptr;
}

bool ShowsText(const TControl* control)
{
    return dynamic_cast<const TEdit*>(control) == nullptr;  // an edit scrolls its text
}

std::string Shown(const Box& b)
{
    std::ostringstream out;
    out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
    return out.str();
}

// The control of that name in the container or in a group box of it.
TControl* Named(const TWinControl& container, const std::string& name)
{
    for (TControl* control : container.Controls()) {
        if (control->Name() == name)
            return control;
        if (auto* group = dynamic_cast<const TGroupBox*>(control)) {
            if (TControl* inner = Named(*group, name))
                return inner;
        }
    }
    return nullptr;
}

class LayoutTest : public InEachLanguage<BothWindowsTest> {
protected:
    static void Add(std::vector<Placed>& all, const std::string& name, TControl* control)
    {
        if (control->Showing())
            all.push_back({name, control, InClientArea(*control)});
    }

    // The shown controls of the window, each named as its design names it.
    static std::vector<Placed> Designed(const TWinControl& window, const design::Window& design)
    {
        std::vector<Placed> all;
        for (const design::Control& row : design.controls) {
            TControl* control = Named(window, row.name);
            EXPECT_NE(control, nullptr) << "no control " << row.name;
            if (control != nullptr)
                Add(all, row.name, control);
        }
        return all;
    }

    std::vector<Placed> EntryControls() { return Designed(*form1, design::EntryForm); }
    std::vector<Placed> CountControls() { return Designed(*form2, design::CountDialog); }

    static void ExpectWholeAndApart(const TForm& form, const std::vector<Placed>& all)
    {
        const TSize client = form.Peer().ClientSize();
        const int margin = static_cast<int>(4 * form.Scale());
        // Each edge is rounded to the pixel on its own: a pixel more either way.
        const int shared = static_cast<int>(std::ceil(form.Scale())) + 1;
        for (const Placed& p : all) {
            SCOPED_TRACE(p.name);
            EXPECT_TRUE(Inside(p.box, {0, 0, client.width, client.height})) << Shown(p.box) << " in " << client.width << "x"
                                                                            << client.height;
            if (ShowsText(p.control)) {
                // The text as the control draws it, in its own font; a frame's caption stands in
                // a gap of its top edge, a little in from the corner.
                const TSize text = p.control->Peer().CaptionSize();
                const int room = p.box.width - (IsFrame(p.control) ? 2 * margin : 0);
                EXPECT_LE(text.width, room) << "the text is cut at the right: " << Shown(p.box);
                EXPECT_LE(text.height, p.box.height) << "the text is cut at the bottom";
            }
            for (const Placed& q : all) {
                if (&p == &q || !Overlap(p.box, q.box, shared))
                    continue;
                if (IsFrame(q.control)) {
                    // Whatever lies on a frame lies wholly within it.
                    EXPECT_TRUE(IsFrame(p.control) ? Inside(p.box, q.box) || Inside(q.box, p.box) : Inside(p.box, q.box))
                        << Shown(p.box) << " crosses the edge of " << q.name << " " << Shown(q.box);
                } else if (!IsFrame(p.control)) {
                    // The link lies over the very words of the sentence that holds it.
                    const bool link = (p.name == "Label7" && q.name == "Label4") || (p.name == "Label4" && q.name == "Label7");
                    EXPECT_TRUE(link) << Shown(p.box) << " lies over " << q.name << " " << Shown(q.box);
                }
            }
        }
    }

};

TEST_P(LayoutTest, TheCountDialogShowsEveryTextWholeAndNoControlOverAnother)
{
    form2->Show();
    ASSERT_TRUE(WaitUntilActive(*form2));
    EXPECT_EQ(form2->Button1->Caption(), English() ? "Next!" : "Дальше!");
    ExpectWholeAndApart(*form2, CountControls());
}

TEST_P(LayoutTest, TheEntryFormShowsEveryTextWholeAndNoControlOverAnotherInEveryMode)
{
    ASSERT_TRUE(OpenEntryForm());
    ExpectWholeAndApart(*form1, EntryControls());  // waiting for a mode
    for (TRadioButton* mode : {form1->RadioButton1, form1->RadioButton2, form1->RadioButton3}) {
        SCOPED_TRACE(mode->Caption());
        ClickOn(*mode);
        ExpectWholeAndApart(*form1, EntryControls());
    }
}

// What is drawn in the caption bar's first stretch, where a caption icon stands: pixels of the
// program's red shield, and pixels of the bar's own colour (so the bar was read at all).
struct CaptionStart {
    int red = 0;
    int bar = 0;
};

CaptionStart ReadCaptionStart(HWND window)
{
    const int caption = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFIXEDFRAME);
    const COLORREF barColour = GetSysColor(COLOR_ACTIVECAPTION);
    HDC dc = GetWindowDC(window);
    CaptionStart seen;
    for (int y = 0; y < caption; ++y) {
        for (int x = 0; x < 2 * caption; ++x) {
            const COLORREF pixel = GetPixel(dc, x, y);
            if (pixel == barColour)
                ++seen.bar;
            else if (GetRValue(pixel) > 160 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100)
                ++seen.red;
        }
    }
    ReleaseDC(window, dc);
    return seen;
}

// A dialog frame shows no icon in its caption (the count dialog has no window menu, so none in
// its caption either). The task bar and Alt+Tab ask each window for its icon and get the
// program's from both.
TEST_P(LayoutTest, TheEntryFormsCaptionShowsNoIconWhileTheShellGetsTheProgramsFromBothWindows)
{
    ASSERT_TRUE(OpenEntryForm());
    HWND dialog = win32::WindowOfForm(*form2);
    HWND entry = win32::WindowOfForm(*form1);
    RedrawWindow(entry, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    const CaptionStart caption = ReadCaptionStart(entry);
    EXPECT_GT(caption.bar, 0) << "the caption bar was not read";
    EXPECT_EQ(caption.red, 0) << "the entry form's caption shows an icon";
    EXPECT_EQ(GetClassLongPtrW(entry, GCLP_HICON), 0u);
    EXPECT_EQ(GetClassLongPtrW(entry, GCLP_HICONSM), 0u);
    EXPECT_EQ(DefWindowProcW(entry, WM_GETICON, ICON_BIG, 0), 0) << "an icon set on the window";

    for (HWND window : {dialog, entry}) {
        for (WPARAM which : {ICON_BIG, ICON_SMALL, ICON_SMALL2}) {
            ICONINFO info{};
            const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
            ASSERT_NE(icon, nullptr) << "no icon for the shell, kind " << which;
            ASSERT_TRUE(GetIconInfo(icon, &info));
            BITMAP image{};
            GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof image, &image);
            EXPECT_EQ(image.bmWidth, GetSystemMetrics(which == ICON_BIG ? SM_CXICON : SM_CXSMICON))
                << "kind " << which << ": an image scaled from another size";
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
    }
}

// Moved to a display of another scale, Windows tells the window so; Wine never does (one display,
// its pixels per inch fixed at start), so the test sends the message as Windows would.
TEST_P(LayoutTest, MovedToADisplayOfAnotherScaleTheEntryFormIsLaidOutAgainWhole)
{
    ASSERT_TRUE(OpenEntryForm());
    ClickOn(*form1->RadioButton3);
    const int before = win32::Dpi();
    const double scaleBefore = form1->Scale();
    const Box buttonBefore = form1->Button1->Bounds();
    const int textBefore = form1->Label1->Peer().CaptionSize().height;
    HWND window = win32::WindowOfForm(*form1);
    const auto moveTo = [&](int dpi) {
        RECT now;
        GetWindowRect(window, &now);
        RECT suggested{now.left + 16, now.top + 8, now.left + 16 + MulDiv(now.right - now.left, dpi, win32::Dpi()),
                       now.top + 8 + MulDiv(now.bottom - now.top, dpi, win32::Dpi())};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        GetWindowRect(window, &now);
        EXPECT_EQ(now.left, suggested.left);
        EXPECT_EQ(now.top, suggested.top);
    };

    const int other = before >= 144 ? 96 : 168;
    moveTo(other);
    EXPECT_NEAR(form1->Scale() / scaleBefore, static_cast<double>(other) / before, 0.12);
    EXPECT_NE(form1->Button1->Bounds(), buttonBefore);
    // The fonts are made again at the new size, not only the places.
    EXPECT_NEAR(static_cast<double>(form1->Label1->Peer().CaptionSize().height) / textBefore,
                static_cast<double>(other) / before, 0.2);
    const TSize client = form1->Peer().ClientSize();
    EXPECT_EQ(client, (TSize{form1->Scaled(design::EntryForm.client.width), form1->Scaled(design::EntryForm.client.height)}));
    ExpectWholeAndApart(*form1, EntryControls());

    moveTo(before);  // and back: exactly as it was
    EXPECT_DOUBLE_EQ(form1->Scale(), scaleBefore);
    EXPECT_EQ(form1->Button1->Bounds(), buttonBefore);
    ExpectWholeAndApart(*form1, EntryControls());
}

VELMAROT_IN_BOTH_LANGUAGES(LayoutTest);

}  // namespace
}  // namespace velmarot::testing
