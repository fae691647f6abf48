// The main of every test program that shows windows: the platform opened once, as the program
// opens it, and a guard that fails a test which leaves a modal box open nobody answers, instead
// of hanging.
#include <gtest/gtest.h>

#include <cstdlib>

#include "StrayBoxGuard.h"
#include "toolkit/Peer.h"

int main(int argc, char** argv)
{
#ifndef _WIN32
    // ctest pins the environment; listing the tests for it runs this program without it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    const auto platform = velmarot::face::OpenPlatform(argc > 0 ? argv[0] : nullptr);
    if (!platform)
        return 1;
    velmarot::testing::StrayBoxGuard guard;
    return RUN_ALL_TESTS();
}
