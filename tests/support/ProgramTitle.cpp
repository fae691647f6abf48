// The program's title on every box, set as the program sets it, for the tests of its windows.
#include <gtest/gtest.h>

#include "forms/Unit1.h"
#include "toolkit/Application.h"

namespace {

class ProgramTitle : public ::testing::Environment {
public:
    void SetUp() override { velmarot::Application.SetTitle(velmarot::EntryFormCaption); }
};

// gtest owns it and sets it up before the first test, once the main has opened the platform.
[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new ProgramTitle);

}  // namespace
