// The controls' event rules, written once for every face: a peer changes the platform's control
// and raises nothing, and these decide which handler runs.
#include "toolkit/Controls.h"

#include <algorithm>

#include "toolkit/Guard.h"

namespace velmarot {

// The maker handed to the recording peer calls the virtual MakePeer, so it must not run before the
// derived constructor has finished. The control then enters its parent's list as a plain pointer:
// the parent does not own it and has to outlive it.
TControl::TControl(TWinControl& parent, std::string name)
    : parent_(parent),
      name_(std::move(name)),
      peer_(std::make_unique<RecordingPeer>([this](face::InitialState state) { return MakePeer(std::move(state)); }))
{
    parent_.controls_.push_back(this);
}

// Although const, this can make native controls for the whole form: a group box or scroll box
// passes the request on to its own parent, up to the form.
face::ControlPeer& TControl::Peer() const
{
    // The form's native controls are made together, in the order the controls were.
    if (!peer_->Made())
        parent_.MakeNativeControls();
    return peer_->Native();
}

Box TControl::Bounds() const
{
    // A place that waits for a caption's measure is not final while only recorded, so asking for
    // it forces the native controls into being. Other bounds are answered from the record without
    // making anything.
    if (measureWaiting_)
        Peer();
    return peer_->Bounds();
}

void TControl::NativeMade()
{
    // Cleared before the widening, which reads Bounds and would otherwise still find the place
    // marked as waiting.
    measureWaiting_ = false;
    if (widenToCaption_)
        WidenToCaption();
}

TControl::~TControl()
{
    auto& siblings = parent_.controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    peer_->SetVisible(visible);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    peer_->SetEnabled(enabled);
}

void TControl::SetDesignBounds(const Box& design)
{
    // The unscaled box is kept because Relayout computes the place from it again after a scale
    // change.
    design_ = design;
    peer_->SetBounds(parent_.Scaled(design));
}

void TControl::WidenToCaption()
{
    // The wish is remembered, so it is carried out once the native control exists and again after
    // each Relayout. The control only ever grows here: at 80 wide, a caption needing 95 makes it
    // 95, while one needing 60 leaves it at 80.
    widenToCaption_ = true;
    if (!peer_->Made()) {
        WaitForMeasure();
        return;
    }
    const Box at = Bounds();
    const int needed = peer_->CaptionSize().width;
    if (at.width < needed)
        peer_->SetBounds({at.left, at.top, needed, at.height});
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    ownFont_ = true;
    peer_->SetFont(font);
}

// The order matters: the font decides the caption's size, and the designed bounds undo an earlier
// widening, so the caption is measured afresh against the designed width at the new scale.
void TControl::Relayout()
{
    // The window font is remade at the new scale: every control takes it, or its own again.
    peer_->SetFont(ownFont_ ? font_ : parent_.FormFont());
    if (design_)
        peer_->SetBounds(parent_.Scaled(*design_));
    if (widenToCaption_)
        WidenToCaption();
}

bool TControl::CanFocus() const
{
    return TakesFocus() && Showing() && enabled_ && parent_.Usable();
}

void TControl::SetFocus()
{
    Peer().SetFocus();
}

void TControl::PeerArrowKey(int step)
{
    if (!ArrowsMoveFocus())
        return;
    std::vector<TControl*> ring;
    for (TControl* sibling : parent_.Controls()) {
        // The control itself always joins the ring, even if it cannot take the focus now, so the
        // search for its position below succeeds and the ring is never empty.
        if (sibling == this || sibling->CanFocus())
            ring.push_back(sibling);
    }
    // Being stable, the sort leaves controls with equal tab order in the order they were created.
    std::stable_sort(ring.begin(), ring.end(),
                     [](const TControl* a, const TControl* b) { return a->tabOrder_ < b->tabOrder_; });
    const auto at = std::find(ring.begin(), ring.end(), this) - ring.begin();
    const auto count = static_cast<std::ptrdiff_t>(ring.size());
    // Adding count before the second remainder keeps the index from going negative: with 3
    // controls, at 0 and step -1, (-1 + 3) % 3 gives 2, the last one.
    TControl* next = ring[static_cast<std::size_t>(((at + step) % count + count) % count)];
    if (next == this)
        return;
    next->SetFocus();
    // Runs after the focus has moved; a radio button checks itself here, which also raises its
    // OnClick.
    next->FocusedByArrow();
}

TLabel::TLabel(TWinControl& parent, std::string name, Sizing sizing)
    : TControl(parent, std::move(name)), sizing_(sizing)
{
}

std::unique_ptr<face::ControlPeer> TLabel::MakePeer(face::InitialState state)
{
    auto made = face::CreateLabelPeer(*this, Parent().Form(), Parent().ContainerPeer(), state);
    made->SetWordWrap(sizing_ == Sizing::Fixed);
    if (linkLook_)
        made->SetLinkLook();
    // A borrowed pointer to the label's own interface, taken before ownership goes to the caller.
    // It stays null until the native label is made, which the setters test for.
    label_ = made.get();
    return made;
}

void TLabel::SetCaption(const std::string& caption)
{
    Recorded().SetText(caption);
    FitToText();
}

void TLabel::FitToText()
{
    if (sizing_ != Sizing::ToText)
        return;
    if (!Recorded().Made()) {
        WaitForMeasure();
        return;
    }
    const Box at = Recorded().Bounds();
    // The left edge starts from the design where there is one, not from the current place, so a
    // shift made for a long caption does not add up over repeated calls and is taken back when the
    // caption gets shorter.
    const int left = DesignBounds() ? Parent().Scaled(*DesignBounds()).left : at.left;
    const TSize size = Recorded().CaptionSize();
    Recorded().SetBounds({LeftBeforeField(left, size.width), at.top, size.width, size.height});
}

// A label that names the field to its right on its row ends before that field however long its
// caption: one longer than the design made room for (another language's) grows to the left.
int TLabel::LeftBeforeField(int left, int width) const
{
    // Only a label and field with the same parent and both with design bounds can be compared,
    // since the boxes are relative to the parent.
    if (focusControl_ == nullptr || &focusControl_->Parent() != &Parent() || !DesignBounds()
        || !focusControl_->DesignBounds())
        return left;
    const Box label = *DesignBounds();
    const Box field = *focusControl_->DesignBounds();
    // The two share a row when their vertical spans overlap: a label at top 10, height 13 and a
    // field at top 8, height 21 do, as 8 < 23 and 10 < 29.
    const bool onItsRow = field.top < label.top + label.height && label.top < field.top + field.height;
    if (!onItsRow || field.left < label.left + label.width)
        return left;
    constexpr int Spacing = 2;  // design pixels between the text and the field
    const int end = Parent().Scaled({field.left - Spacing, field.top, Spacing, field.height}).left;
    // At scale 1, with the label designed at left 10 and the field at 70, end is 68. A width of 40
    // keeps left at 10, a width of 64 moves it to 4, and the result never goes below 0.
    return std::max(0, std::min(left, end - width));
}

void TLabel::Relayout()
{
    // The base class puts back the designed size first; the fit to the text must follow it or it
    // would be overwritten.
    TControl::Relayout();
    FitToText();
}

void TLabel::NativeMade()
{
    // The edit it names is made by now: the form's native controls are made together.
    if (focusControl_ != nullptr)
        label_->SetFocusControl(focusControl_->Peer());
    TControl::NativeMade();
    FitToText();
}

void TLabel::SetLinkLook()
{
    // Built on the font the label has now, so a SetFont made later replaces the blue and the
    // underline.
    TFont link = Font();
    link.Underline = true;
    link.Color = TColor::clBlue;
    SetFont(link);
    linkLook_ = true;
    if (label_ != nullptr)
        label_->SetLinkLook();
}

void TLabel::SetFocusControl(TControl& control)
{
    // Held as a plain pointer and read again at every fit, so the named control must live as long
    // as the label is used. If either native control is missing, the link is made in NativeMade.
    focusControl_ = &control;
    if (label_ != nullptr && control.Recorded().Made())
        label_->SetFocusControl(control.Peer());
}

void TLabel::PeerClicked()
{
    RaiseEvent(OnClick, this);
}

TEdit::TEdit(TWinControl& parent, std::string name) : TControl(parent, std::move(name)) {}

std::unique_ptr<face::ControlPeer> TEdit::MakePeer(face::InitialState state)
{
    state.tabStop = true;
    auto made = face::CreateEditPeer(*this, Parent().Form(), Parent().ContainerPeer(), state);
    // Zero, the initial value, means no limit was asked for, and the peer is left as the face made
    // it.
    if (maxLength_ > 0)
        made->SetMaxLength(maxLength_);
    if (masked_)
        made->SetMasked(true);
    edit_ = made.get();
    return made;
}

void TEdit::SetText(const std::string& text)
{
    // Setting the text it already has raises nothing. Since peers stay silent when code changes
    // them, OnChange is raised here, once for each real change.
    if (text == Text())
        return;
    Recorded().SetText(text);
    RaiseEvent(OnChange, this);
}

void TEdit::SetMaxLength(int length)
{
    maxLength_ = length;
    if (edit_ != nullptr)
        edit_->SetMaxLength(length);
}

void TEdit::SetMasked(bool masked)
{
    masked_ = masked;
    // Any call, even one that repeats the current masking, ends a reveal, so the text is hidden
    // again whenever masking is set.
    revealed_ = false;
    if (edit_ != nullptr)
        edit_->SetMasked(masked);
}

void TEdit::PeerRevealPressed()
{
    if (!masked_)
        return;
    // The eye lies inside the field: a press on it is a press in the field, so what a click
    // there does to the text (wiping a sample) is done before the text is shown.
    RaiseEvent(OnClick, this);
    if (!masked_)
        return;  // the click handler unmasked it
    revealed_ = !revealed_;
    if (edit_ != nullptr)
        edit_->SetRevealed(revealed_);
}

void TEdit::SelectAll()
{
    Peer();  // a selection needs the native control
    edit_->SelectAll();
}

void TEdit::PeerChanged()
{
    RaiseEvent(OnChange, this);
}

void TEdit::PeerClicked()
{
    RaiseEvent(OnClick, this);
}

char32_t TEdit::PeerKeyTyped(char32_t key)
{
    // The handler can change key before it fails, so the typed character is kept apart to be
    // returned unaltered in that case.
    const char32_t typed = key;
    if (!OnKeyPress)
        return key;
    if (!Guarded([&] { OnKeyPress(this, key); }))
        return typed;  // a handler that failed filters nothing
    return key;
}

TMemo::TMemo(TWinControl& parent, std::string name) : TControl(parent, std::move(name)) {}

std::unique_ptr<face::ControlPeer> TMemo::MakePeer(face::InitialState state)
{
    state.tabStop = true;
    auto made = face::CreateMemoPeer(*this, Parent().Form(), Parent().ContainerPeer(), state);
    made->SetReadOnly(readOnly_);
    if (!spokenName_.empty())
        made->SetSpokenName(spokenName_);
    memo_ = made.get();
    return made;
}

void TMemo::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (memo_ != nullptr)
        memo_->SetReadOnly(readOnly);
}

void TMemo::SetSpokenName(const std::string& name)
{
    spokenName_ = name;
    if (memo_ != nullptr)
        memo_->SetSpokenName(name);
}

TButtonControl::TButtonControl(TWinControl& parent, std::string name, bool tabStop)
    : TControl(parent, std::move(name)), tabStop_(tabStop)
{
}

void TButtonControl::SetTabStop(bool stop)
{
    tabStop_ = stop;
    if (focusable_ != nullptr)
        focusable_->SetTabStop(stop);
}

void TCheckableControl::ShowChecked(bool checked)
{
    // Raises no event; the callers decide whether a change counts as a click. Before the native
    // box exists the state is only stored, and Made passes it on.
    checked_ = checked;
    if (box_ != nullptr)
        box_->SetChecked(checked);
}

std::unique_ptr<face::ControlPeer> TCheckableControl::Made(std::unique_ptr<face::CheckablePeer> made)
{
    if (checked_)
        made->SetChecked(true);
    box_ = made.get();
    // The base version records the same peer as the focusable one, which SetTabStop needs; box_
    // has to be taken before the pointer is moved away.
    return TButtonControl::Made(std::move(made));
}

void TButtonControl::PeerClicked()
{
    RaiseEvent(OnClick, this);
}

TCheckBox::TCheckBox(TWinControl& parent, std::string name) : TCheckableControl(parent, std::move(name), true) {}

std::unique_ptr<face::ControlPeer> TCheckBox::MakePeer(face::InitialState state)
{
    const face::InitialState given = WithTabStop(std::move(state));
    return Made(face::CreateCheckBoxPeer(*this, Parent().Form(), Parent().ContainerPeer(), given));
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == Checked())
        return;
    // The new state is in place before the event, so a handler reading Checked sees the result of
    // the click.
    ShowChecked(checked);
    RaiseEvent(OnClick, this);
}

void TCheckBox::PeerClicked()
{
    SetChecked(!Checked());
}

TRadioButton::TRadioButton(TWinControl& parent, std::string name)
    : TCheckableControl(parent, std::move(name), false)
{
}

std::unique_ptr<face::ControlPeer> TRadioButton::MakePeer(face::InitialState state)
{
    const face::InitialState given = WithTabStop(std::move(state));
    return Made(face::CreateRadioButtonPeer(*this, Parent().Form(), Parent().ContainerPeer(), given));
}

void TRadioButton::SetCheckedQuietly(bool checked)
{
    ShowChecked(checked);
    // Only the checked button of a group is a Tab stop; an unchecked one is reached by the
    // mouse or the arrow keys.
    SetTabStop(checked);
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked == Checked())
        return;
    if (checked) {
        // The others are unchecked first and without events, so when OnClick runs this is the only
        // checked radio button directly in the parent. Those in another group box are not touched.
        for (TControl* sibling : Parent().Controls()) {
            auto* radio = dynamic_cast<TRadioButton*>(sibling);
            if (radio != nullptr && radio != this && radio->Checked())
                radio->SetCheckedQuietly(false);
        }
    }
    // Unchecking by code raises nothing and selects no replacement, which can leave the group with
    // no checked button and so with no Tab stop.
    SetCheckedQuietly(checked);
    if (checked)
        RaiseEvent(OnClick, this);
}

void TRadioButton::PeerClicked()
{
    SetChecked(true);
}

TButton::TButton(TWinControl& parent, std::string name) : TButtonControl(parent, std::move(name), true) {}

std::unique_ptr<face::ControlPeer> TButton::MakePeer(face::InitialState state)
{
    const face::InitialState given = WithTabStop(std::move(state));
    return Made(face::CreateButtonPeer(*this, Parent().Form(), Parent().ContainerPeer(), given));
}

TGroupBox::TGroupBox(TWinControl& parent, std::string name) : TInnerContainer(parent, std::move(name)) {}

std::unique_ptr<face::ControlPeer> TGroupBox::MakePeer(face::InitialState state)
{
    auto made = face::CreateFramePeer(*this, Parent().Form(), Parent().ContainerPeer(), state);
    // ContainerPeer returns this pointer as the place for the controls inside, so it has to be set
    // before any of them is made. Creation order ensures that, as a control needs its parent to be
    // constructed first.
    frame_ = made.get();
    return made;
}

void TGroupBox::SetCaption(const std::string& caption)
{
    Recorded().SetText(caption);
}

TScrollBox::TScrollBox(TWinControl& parent, std::string name) : TInnerContainer(parent, std::move(name)) {}

std::unique_ptr<face::ControlPeer> TScrollBox::MakePeer(face::InitialState state)
{
    auto made = face::CreateScrollBoxPeer(*this, Parent().Form(), Parent().ContainerPeer(), state);
    made->SetContentHeight(ScaledContentHeight());
    box_ = made.get();
    // The same peer is kept twice: as the frame its controls are made in, and as the scroll box
    // whose content height can change.
    frame_ = box_;
    return made;
}

void TScrollBox::SetDesignContentHeight(int design)
{
    // Kept in design pixels, so that each scale change can compute the height anew without
    // rounding errors adding up.
    contentHeight_ = design;
    if (box_ != nullptr)
        box_->SetContentHeight(ScaledContentHeight());
}

void TScrollBox::Relayout()
{
    TControl::Relayout();
    // Before its controls take their places at the new scale, which stand from its top again.
    if (box_ != nullptr)
        box_->SetContentHeight(ScaledContentHeight());
}

}  // namespace velmarot
