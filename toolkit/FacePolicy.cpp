// The policies every face shares: clicks, typed characters, narrowed captions, centred windows.
#include "toolkit/FacePolicy.h"

#include <algorithm>

namespace velmarot::face {

void ClickTracker::Press(MouseButton button)
{
    if (button == MouseButton::Left)
        armed_ = true;
}

bool ClickTracker::Release(MouseButton button, bool inside)
{
    if (button != MouseButton::Left)
        return false;
    const bool click = armed_ && inside;
    armed_ = false;
    return click;
}

namespace {

// Control characters (C0, delete, C1), surrogates on their own and what lies past Unicode.
bool IsPrintable(char32_t c)
{
    return c >= 0x20 && !(c >= 0x7F && c <= 0x9F) && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

bool IsCommand(HeldKeys held)
{
    return held.control && !held.alt;
}

}  // namespace

bool ReachesKeyFilter(char32_t typed, HeldKeys held)
{
    if (IsCommand(held))
        return false;
    return IsPrintable(typed) || typed == U'\b' || typed == U'\r' || typed == U'\x1b';
}

int CaptionStretch(int needed, int room)
{
    if (needed <= room || room <= 0)
        return 100;
    return std::max(kNarrowestCaption, static_cast<int>(100LL * room / needed));
}

Box CentredOn(const Box& desktop, TSize frame)
{
    return {desktop.left + std::max(0, (desktop.width - frame.width) / 2),
            desktop.top + std::max(0, (desktop.height - frame.height) / 2), frame.width, frame.height};
}

}  // namespace velmarot::face
