// The toolkit's names the Windows headers also define as macros keep their own meaning when the
// face's view of those headers comes first: the toolkit's MessageBox is still the one it defines.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/win32/Hooks.h"
#include "toolkit/Application.h"

#ifdef MessageBox
#error "the Windows headers' MessageBox macro would rename TApplication::MessageBox here"
#endif

namespace velmarot::testing {
namespace {

TEST(SystemNamesTest, TheApplicationsMessageBoxIsTheToolkitsAfterTheWindowsHeaders)
{
    // Renamed by the macro, this address would name a member nothing defines, and not link.
    void (TApplication::*box)(const std::string&, const std::string&) = &TApplication::MessageBox;
    EXPECT_NE(box, nullptr);
}

}  // namespace
}  // namespace velmarot::testing
