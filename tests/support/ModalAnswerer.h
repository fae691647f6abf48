// Answers the modal message boxes a test brings up, as a user would: it waits for each one,
// notes what it said, and presses its OK button. A box nobody expects fails the test instead of
// hanging it: the fixtures keep an answerer of their own for that.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace velmarot::testing {

enum class BoxIcon { None, Stop };

struct SeenBox {
    std::string title;
    std::string text;
    BoxIcon icon = BoxIcon::None;
    int buttonCount = 1;
    bool operator==(const SeenBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SeenBox& box)
{
    return out << "[" << box.title << "] " << box.text << (box.icon == BoxIcon::Stop ? " (stop)" : "")
               << " buttons " << box.buttonCount;
}

class ModalAnswerer {
public:
    ModalAnswerer();
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    std::vector<SeenBox> seen;
    // Runs while a box is open, before it is answered (to look at the windows behind it).
    std::function<void()> whileOpen;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace velmarot::testing
