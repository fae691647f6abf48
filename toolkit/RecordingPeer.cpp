// The recording peer: each setter records, and passes on once the face's peer is made.
#include "toolkit/RecordingPeer.h"

namespace velmarot {

face::ControlPeer& RecordingPeer::Native()
{
    if (made_ != nullptr)
        return *made_;
    made_ = make_();
    // The font before the text and the place, as the design gives them.
    if (font_)
        made_->SetFont(*font_);
    if (wordWrap_)
        made_->SetWordWrap(*wordWrap_);
    if (linkLook_)
        made_->SetLinkLook();
    if (text_)
        made_->SetText(*text_);
    made_->SetBounds(bounds_);
    if (tabStop_)
        made_->SetTabStop(*tabStop_);
    if (checked_)
        made_->SetChecked(true);
    if (maxLength_)
        made_->SetMaxLength(*maxLength_);
    if (masked_)
        made_->SetMasked(*masked_);
    if (enabled_)
        made_->SetEnabled(*enabled_);
    if (visible_)
        made_->SetVisible(*visible_);
    return *made_;
}

void RecordingPeer::LinkMade()
{
    if (made_ != nullptr && focusControl_ != nullptr && focusControl_->Made())
        made_->SetFocusControl(&focusControl_->Native());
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
    return text_.value_or(std::string());
}

void RecordingPeer::SetChecked(bool checked)
{
    checked_ = checked;
    if (made_ != nullptr)
        made_->SetChecked(checked);
}

bool RecordingPeer::Checked() const
{
    return made_ != nullptr ? made_->Checked() : checked_;
}

void RecordingPeer::SetFont(const TFont& font)
{
    font_ = font;
    if (made_ != nullptr)
        made_->SetFont(font);
}

void RecordingPeer::SetTabStop(bool stop)
{
    tabStop_ = stop;
    if (made_ != nullptr)
        made_->SetTabStop(stop);
}

void RecordingPeer::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    if (made_ != nullptr)
        made_->SetWordWrap(wrap);
}

void RecordingPeer::SetLinkLook()
{
    linkLook_ = true;
    if (made_ != nullptr)
        made_->SetLinkLook();
}

void RecordingPeer::SetFocusControl(RecordingPeer& control)
{
    focusControl_ = &control;
    LinkMade();
}

void RecordingPeer::SetMaxLength(int length)
{
    maxLength_ = length;
    if (made_ != nullptr)
        made_->SetMaxLength(length);
}

void RecordingPeer::SetMasked(bool masked)
{
    masked_ = masked;
    if (made_ != nullptr)
        made_->SetMasked(masked);
}

}  // namespace velmarot
