// The Win32 face's own state: after a reset the face acts as before its first call.
#include <gtest/gtest.h>

#include "toolkit/Peer.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot {
namespace {

int idleTurns = 0;

bool CountTurn()
{
    ++idleTurns;
    return true;
}

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

TEST(Win32FaceState, AResetForgetsTheScaleADisplayTold)
{
    win32::ResetFaceState();
    const int screen = ScreenDpi();
    EXPECT_EQ(win32::Dpi(), screen);

    const int other = screen >= 144 ? 96 : 168;
    win32::SetDpi(other);
    EXPECT_EQ(win32::Dpi(), other) << "the scale told stays until another is told";

    win32::ResetFaceState();
    EXPECT_EQ(win32::Dpi(), screen);
    // A font is made at the screen's scale again, not at the one told before.
    const win32::OwnedFont font = win32::MakeFont(TFont{{"Tahoma"}, 20}, nullptr);
    LOGFONTW logical{};
    GetObjectW(font.get(), sizeof logical, &logical);
    EXPECT_EQ(logical.lfHeight, -MulDiv(20, screen, 96));
}

TEST(Win32FaceState, AResetForgetsTheIdleWork)
{
    idleTurns = 0;
    face::SetIdleWork(CountTurn);
    EXPECT_TRUE(win32::DoIdleWork());
    EXPECT_EQ(idleTurns, 1);

    win32::ResetFaceState();
    EXPECT_FALSE(win32::DoIdleWork()) << "no work is left from before the reset";
    EXPECT_EQ(idleTurns, 1);
}

}  // namespace
}  // namespace velmarot
