// The recording peer: each setter records, and passes on once the face's peer is made.
#include "toolkit/RecordingPeer.h"

namespace velmarot {

// Calls the maker on the first call only; later calls return the same peer, which this object
// owns, so the reference lasts no longer than it does.
face::ControlPeer& RecordingPeer::Native()
{
    if (made_ != nullptr)
        return *made_;
    // The values are matched to InitialState by position, so their order must follow its fields.
    // An optional never set goes over empty, and GiveState then skips it.
    made_ = make_({bounds_, visible_, enabled_, text_, font_, std::nullopt});
    return *made_;
}

void RecordingPeer::SetBounds(const Box& pixels)
{
    bounds_ = pixels;
    if (made_ != nullptr)
        made_->SetBounds(pixels);
}

Box RecordingPeer::Bounds() const
{
    return made_ != nullptr ? made_->Bounds() : bounds_;
}

void RecordingPeer::SetVisible(bool visible)
{
    visible_ = visible;
    if (made_ != nullptr)
        made_->SetVisible(visible);
}

void RecordingPeer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (made_ != nullptr)
        made_->SetEnabled(enabled);
}

void RecordingPeer::SetText(const std::string& text)
{
    text_ = text;
    if (made_ != nullptr)
        made_->SetText(text);
}

std::string RecordingPeer::Text() const
{
    // Once made, what the user typed is the native control's.
    if (made_ != nullptr)
        return made_->Text();
    // A text never set reads as empty, yet text_ itself stays unset.
    return text_.value_or(std::string());
}

void RecordingPeer::SetFont(const TFont& font)
{
    font_ = font;
    if (made_ != nullptr)
        made_->SetFont(font);
}

namespace face {

void GiveState(ControlPeer& peer, const InitialState& state)
{
    if (state.font)
        peer.SetFont(*state.font);
    if (state.text)
        peer.SetText(*state.text);
    // Bounds are not optional: a control never placed gets the zero Box.
    peer.SetBounds(state.bounds);
    if (state.enabled)
        peer.SetEnabled(*state.enabled);
    // Visibility comes last, so a control is shown with its font, text and place already given.
    if (state.visible)
        peer.SetVisible(*state.visible);
}

}  // namespace face
}  // namespace velmarot
