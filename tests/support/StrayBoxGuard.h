// Fails the running test when a modal box stays open that no answerer of the test takes, and
// closes the box, so a test that did not expect one fails instead of hanging.
#pragma once

#include <memory>

namespace velmarot::testing {

class StrayBoxGuard {
public:
    StrayBoxGuard();
    ~StrayBoxGuard();

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace velmarot::testing
