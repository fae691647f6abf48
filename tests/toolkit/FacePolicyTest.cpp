// The policies every face asks the toolkit for, one table each: what counts as a click, which
// typed characters reach a key filter, how far a caption is narrowed, where a window is centred,
// which kinds the arrows move the focus from, and the icon sizes the program's images hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Designer.h"
#include "toolkit/FacePolicy.h"
#include "toolkit/Form.h"

namespace velmarot {
namespace {

using face::HeldKeys;
using face::MouseButton;

// One mouse event as a face reports it.
struct MouseStep {
    enum { Press, ReleaseInside, ReleaseOutside } what;
    MouseButton button = MouseButton::Left;
};

struct ClickCase {
    const char* name;
    std::vector<MouseStep> steps;
    int clicks;
};

const ClickCase kClickCases[] = {
    {"PressReleaseInside", {{MouseStep::Press}, {MouseStep::ReleaseInside}}, 1},
    {"ReleasedOutside", {{MouseStep::Press}, {MouseStep::ReleaseOutside}}, 0},
    // The second press of a double click comes as a press of its own: two clicks.
    {"DoubleClick",
     {{MouseStep::Press}, {MouseStep::ReleaseInside}, {MouseStep::Press}, {MouseStep::ReleaseInside}},
     2},
    {"RightButton", {{MouseStep::Press, MouseButton::Other}, {MouseStep::ReleaseInside, MouseButton::Other}}, 0},
    {"ReleaseWithoutPress", {{MouseStep::ReleaseInside}}, 0},
    // A release disarms: the next release alone is no click.
    {"SecondReleaseAlone", {{MouseStep::Press}, {MouseStep::ReleaseInside}, {MouseStep::ReleaseInside}}, 1},
    {"OutsideThenInside", {{MouseStep::Press}, {MouseStep::ReleaseOutside}, {MouseStep::ReleaseInside}}, 0},
    // Another button let go meanwhile leaves the left press armed.
    {"LeftHeldOverRightRelease",
     {{MouseStep::Press}, {MouseStep::ReleaseInside, MouseButton::Other}, {MouseStep::ReleaseInside}},
     1},
    {"LeftPressRightRelease", {{MouseStep::Press}, {MouseStep::ReleaseInside, MouseButton::Other}}, 0},
};

class Clicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Clicks, CountAsTheFacesReportThem)
{
    face::ClickTracker tracker;
    int clicks = 0;
    for (const MouseStep& step : GetParam().steps) {
        if (step.what == MouseStep::Press)
            tracker.Press(step.button);
        else if (tracker.Release(step.button, step.what == MouseStep::ReleaseInside))
            ++clicks;
    }
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(FacePolicy, Clicks, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TypedCase {
    const char* name;
    char32_t typed;
    HeldKeys held;
    bool reaches;
};

constexpr HeldKeys kNone{};
constexpr HeldKeys kShift{false, true, false};
constexpr HeldKeys kControl{true, false, false};
constexpr HeldKeys kControlShift{true, true, false};
constexpr HeldKeys kControlAlt{true, false, true};
constexpr HeldKeys kAlt{false, false, true};

const TypedCase kTypedCases[] = {
    {"Digit", U'7', kNone, true},
    {"Space", U' ', kNone, true},
    {"ShiftedLetter", U'A', kShift, true},
    {"Cyrillic", U'ж', kNone, true},
    {"OutsideTheBasicPlane", U'\U0001F600', kNone, true},
    {"Backspace", U'\b', kNone, true},
    {"Return", U'\r', kNone, true},
    {"Escape", U'\x1b', kNone, true},
    {"Tab", U'\t', kNone, false},
    {"LineFeed", U'\n', kNone, false},
    {"Delete", U'\x7f', kNone, false},
    {"SecondControlSet", U'\x85', kNone, false},
    {"NoBreakSpace", U'\xa0', kNone, true},
    {"LoneSurrogate", char32_t{0xDC00}, kNone, false},
    {"PastUnicode", char32_t{0x110000}, kNone, false},
    // Control alone or with Shift makes a command of the key; with Alt (AltGr) it types.
    {"ControlLetter", U'v', kControl, false},
    {"ControlShiftLetter", U'Z', kControlShift, false},
    {"ControlEscape", U'\x1b', kControl, false},
    {"AltGrCharacter", U'€', kControlAlt, true},
    {"AltCharacter", U'x', kAlt, true},
};

class TypedCharacters : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedCharacters, ReachTheKeyFilterOnlyAsText)
{
    EXPECT_EQ(face::ReachesKeyFilter(GetParam().typed, GetParam().held), GetParam().reaches);
}

INSTANTIATE_TEST_SUITE_P(FacePolicy, TypedCharacters, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StretchCase {
    const char* name;
    int needed;
    int room;
    int stretch;
};

const StretchCase kStretchCases[] = {
    {"Fits", 80, 100, 100},
    {"FitsExactly", 100, 100, 100},
    {"OnePixelOver", 101, 100, 99},
    {"ATenthOver", 110, 99, 90},
    {"RoundedDownToFit", 300, 200, 66},
    {"HalfTheRoom", 200, 100, face::kNarrowestCaption},
    {"FarTooLittleRoom", 1000, 10, face::kNarrowestCaption},
    {"NoRoom", 100, 0, 100},
    {"NegativeRoom", 100, -8, 100},
    {"EmptyCaption", 0, 50, 100},
};

class CaptionStretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(CaptionStretch, NarrowsOnlyWhatDoesNotFit)
{
    EXPECT_EQ(face::CaptionStretch(GetParam().needed, GetParam().room), GetParam().stretch);
}

INSTANTIATE_TEST_SUITE_P(FacePolicy, CaptionStretch, ::testing::ValuesIn(kStretchCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CentreCase {
    const char* name;
    Box desktop;
    TSize frame;
    Box placed;
};

const CentreCase kCentreCases[] = {
    {"Middle", {0, 0, 1024, 768}, {153, 187}, {435, 290, 153, 187}},
    {"OddRemainderRoundsDown", {0, 0, 101, 101}, {50, 50}, {25, 25, 50, 50}},
    {"DesktopNotAtOrigin", {-1280, 100, 1280, 1024}, {280, 24}, {-780, 600, 280, 24}},
    {"ExactlyTheDesktop", {0, 0, 800, 600}, {800, 600}, {0, 0, 800, 600}},
    // Larger than the desktop: the caption bar stays on it rather than above its top.
    {"WiderThanTheDesktop", {10, 20, 640, 480}, {700, 400}, {10, 60, 700, 400}},
    {"TallerThanTheDesktop", {10, 20, 640, 480}, {200, 500}, {230, 20, 200, 500}},
};

class Centring : public ::testing::TestWithParam<CentreCase> {};

TEST_P(Centring, PutsTheFrameInTheMiddleOfTheDesktop)
{
    EXPECT_EQ(face::CentredOn(GetParam().desktop, GetParam().frame), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(FacePolicy, Centring, ::testing::ValuesIn(kCentreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A control of each kind, unshown: the answer is the kind's, asked of the control.
class EveryKind : public TForm {
public:
    EveryKind() : TForm("kinds")
    {
        Designer d(*this);
        TWinControl& c = *this;
        label = d.Label(c, "label", {8, 8, 60, 13}, "label", Shown::Yes);
        edit = d.Edit(c, "edit", {8, 24, 120, 21}, "", Shown::Yes);
        group = d.GroupBox(c, "group", {8, 48, 120, 60}, "group", Shown::Yes);
        box = d.CheckBox(c, "box", {8, 112, 120, 17}, "box");
        radio = d.RadioButton(c, "radio", {8, 130, 120, 17}, "radio");
        button = d.Button(c, "button", {8, 150, 75, 25}, "button");
    }
    TLabel* label;
    TEdit* edit;
    TGroupBox* group;
    TCheckBox* box;
    TRadioButton* radio;
    TButton* button;
};

TEST(FacePolicy, ArrowsMoveTheFocusFromButtonsCheckBoxesAndRadioButtonsOnly)
{
    EveryKind form;
    const struct {
        const char* kind;
        const TControl* control;
        bool moves;
    } kinds[] = {
        {"label", form.label, false}, {"edit", form.edit, false},  {"group box", form.group, false},
        {"check box", form.box, true}, {"radio button", form.radio, true}, {"button", form.button, true},
    };
    for (const auto& row : kinds)
        EXPECT_EQ(row.control->ArrowsMoveFocus(), row.moves) << row.kind;
}

std::vector<unsigned char> Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int LittleEndian16(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8);
}

std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8)
           | bytes[at + 3];
}

std::vector<int> Sorted(std::vector<int> sizes)
{
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

template <std::size_t N>
std::vector<int> Listed(const int (&sizes)[N])
{
    return {std::begin(sizes), std::end(sizes)};
}

// The Windows program's icon, which its resources take whole: one image of each listed size.
TEST(FacePolicy, TheWindowsIconHoldsAnImageOfEachListedSize)
{
    const std::vector<unsigned char> icon = Bytes(VELMAROT_ICON_FOLDER "/velmarot.ico");
    ASSERT_GE(icon.size(), 6u) << "no icon read";
    ASSERT_EQ(LittleEndian16(icon, 2), 1) << "not an icon";
    const int count = LittleEndian16(icon, 4);
    ASSERT_GE(icon.size(), 6u + 16u * static_cast<std::size_t>(count));
    std::vector<int> held;
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        const int width = icon[entry] == 0 ? 256 : icon[entry];
        const int height = icon[entry + 1] == 0 ? 256 : icon[entry + 1];
        EXPECT_EQ(width, height) << "image " << i;
        held.push_back(width);
    }
    EXPECT_EQ(Sorted(held), Sorted(Listed(face::kIconFileSizes)));
}

// The Qt face's images, one file a size, each as large as its name says.
TEST(FacePolicy, EachListedSizeHasItsImage)
{
    for (int size : face::kIconSizes) {
        const std::vector<unsigned char> png = Bytes(VELMAROT_ICON_FOLDER "/velmarot-" + std::to_string(size) + ".png");
        ASSERT_GE(png.size(), 24u) << size << " px: no image";
        EXPECT_EQ(BigEndian32(png, 16), static_cast<std::uint32_t>(size)) << size << " px: width";
        EXPECT_EQ(BigEndian32(png, 20), static_cast<std::uint32_t>(size)) << size << " px: height";
    }
}

// What each face puts on its windows: the caption's small image and the switcher's large one.
TEST(FacePolicy, BothIconSetsHoldTheSmallAndTheLargeWindowIcon)
{
    for (const std::vector<int>& sizes : {Listed(face::kIconSizes), Listed(face::kIconFileSizes)}) {
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), 16), sizes.end());
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), 32), sizes.end());
    }
}

}  // namespace
}  // namespace velmarot
