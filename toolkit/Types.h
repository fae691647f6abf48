// The toolkit's own vocabulary: objects, handler types, colours, fonts and design boxes. No
// platform type appears here or in any other public header of the toolkit.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmarot {

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed character, a Unicode code point; setting it to 0 discards it.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

enum class TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// clDefault is the system's window-text colour.
enum class TColor { clDefault, clBlue, clRed };

// Names are tried in order; the first face installed on the system is used.
struct TFont {
    std::vector<std::string> Names;
    int Height = 0;  // pixels; 0 keeps the parent's
    bool Italic = false;
    bool Underline = false;
    TColor Color = TColor::clDefault;
    bool operator==(const TFont&) const = default;
};

// A place and size, in design pixels or in the running window's pixels.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

struct TSize {
    int width = 0;
    int height = 0;
    bool operator==(const TSize&) const = default;
};

enum class TBorderStyle {
    Dialog,    // fixed size, close button only
    Sizeable,  // the user drags the edges; no caption-bar buttons at all
};

}  // namespace velmarot
