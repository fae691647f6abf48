// The form base: window frames, placement, scaling, the controls it owns and the show, hide and
// close handlers, and the commands of its menu bar.
#include "toolkit/Form.h"

#include <algorithm>
#include <utility>

#include "toolkit/Guard.h"

namespace velmarot {
namespace {

// Forms whose native controls are not made yet, oldest first: made one by one while the
// program is idle, on a face that makes them ahead of their first show.
std::vector<TForm*> waitingForms;

bool MakeOneWaitingForm()
{
    if (waitingForms.empty())
        return false;
    waitingForms.front()->MakeNativeControls();
    return !waitingForms.empty();
}

void StopWaiting(TForm* form)
{
    waitingForms.erase(std::remove(waitingForms.begin(), waitingForms.end(), form), waitingForms.end());
}

}  // namespace

TForm::TForm(const std::string& caption) : caption_(caption), peer_(face::CreateFormPeer(*this))
{
    peer_->SetCaption(caption);
    peer_->SetBorderStyle(border_);
    if (face::MakesHiddenFormsWhenIdle()) {
        waitingForms.push_back(this);
        face::SetIdleWork(MakeOneWaitingForm);
    }
}

void TForm::MakeNative(TControl& control)
{
    control.Recorded().Native();
    control.NativeMade();
}

void TForm::MakeNativeControls()
{
    if (controlsMade_)
        return;
    controlsMade_ = true;
    StopWaiting(this);
    for (auto& control : owned_)  // every frame before what it holds
        control->Recorded().Native();
    for (const auto& [before, after] : std::exchange(tabOrder_, {}))
        peer_->SetTabOrder(&before->Peer(), &after->Peer());
    for (auto& control : owned_)
        control->NativeMade();
}

TForm::~TForm()
{
    StopWaiting(this);
    // No handler may run on a form that is going away.
    OnShow = nullptr;
    OnHide = nullptr;
    OnClose = nullptr;
    for (auto& item : menu_)
        item->OnClick = nullptr;
    // Controls go first, newest first, while the window they live in still exists.
    while (!owned_.empty())
        owned_.pop_back();
    menu_.clear();
}

void TForm::SetWindowFont(const TFont& font)
{
    font_ = font;
    peer_->SetFont(font);
    scale_ = peer_->DesignScale(font);
}

int TForm::Scaled(int designPixels) const
{
    return static_cast<int>(designPixels * scale_ + 0.5);
}

Box TForm::Scaled(const Box& design) const
{
    return {Scaled(design.left), Scaled(design.top), Scaled(design.width), Scaled(design.height)};
}

void TForm::SetClientSize(int designWidth, int designHeight)
{
    designClient_ = TSize{designWidth, designHeight};
    peer_->SetClientSize({Scaled(designWidth), Scaled(designHeight)});
}

void TForm::PeerScaleChanged()
{
    SetWindowFont(font_);
    if (designClient_)
        SetClientSize(designClient_->width, designClient_->height);
    for (auto& control : owned_)  // in the order they were made: every frame before what it holds
        control->Relayout();
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    border_ = style;
    peer_->SetBorderStyle(style);
}

TMenuItem* TForm::AddMenuItem(std::string name, const std::string& caption)
{
    menu_.push_back(std::make_unique<TMenuItem>(*this, std::move(name), caption));
    return menu_.back().get();
}

void TForm::SetTabOrder(std::initializer_list<TControl*> order)
{
    int index = 0;
    TControl* before = nullptr;
    for (TControl* control : order) {
        control->tabOrder_ = index++;
        if (before != nullptr && controlsMade_)
            peer_->SetTabOrder(&before->Peer(), &control->Peer());
        else if (before != nullptr)
            tabOrder_.emplace_back(before, control);
        before = control;
    }
}

bool TForm::Reveal(bool& centre, TControl*& focus)
{
    visible_ = true;
    MakeNativeControls();
    RaiseEvent(OnShow, this);
    if (!visible_)
        return false;  // the show handler hid it again
    centre = !placed_;
    placed_ = true;
    focus = std::exchange(nextActive_, nullptr);
    if (focus != nullptr && !focus->CanFocus())
        focus = nullptr;
    return true;
}

void TForm::Show()
{
    if (visible_) {
        peer_->Show(false);  // brings it to the front
        return;
    }
    bool centre = false;
    TControl* active = nullptr;
    if (!Reveal(centre, active))
        return;
    peer_->Show(centre);
    if (active != nullptr)
        active->SetFocus();
}

void TForm::ShowModal()
{
    if (visible_) {
        peer_->Show(false);
        return;
    }
    bool centre = false;
    TControl* active = nullptr;
    if (!Reveal(centre, active))
        return;
    modal_ = true;
    peer_->ShowModal(centre, active != nullptr ? &active->Peer() : nullptr);
    modal_ = false;
}

void TForm::PressButtonWhere(bool (*picked)(const TButton&))
{
    for (TControl* control : Controls()) {
        auto* button = dynamic_cast<TButton*>(control);
        if (button != nullptr && picked(*button) && button->CanFocus()) {
            button->PeerClicked();
            return;
        }
    }
}

void TForm::PeerCancelKey()
{
    PressButtonWhere([](const TButton& button) { return button.Cancel(); });
}

void TForm::PeerDefaultKey()
{
    PressButtonWhere([](const TButton& button) { return button.Default(); });
}

void TForm::SetActiveControl(TControl& control)
{
    if (visible_)
        control.SetFocus();
    else
        nextActive_ = &control;
}

void TForm::Hide()
{
    if (!visible_)
        return;
    visible_ = false;
    peer_->Hide();
    RaiseEvent(OnHide, this);
}

void TForm::Close()
{
    if (closing_)
        return;
    closing_ = true;
    TCloseAction action = TCloseAction::caHide;
    const bool handled = !OnClose || Guarded([&] { OnClose(this, action); });
    closing_ = false;
    if (!handled || action == TCloseAction::caNone)
        return;
    if (endProgram_)
        endProgram_();
    else
        Hide();
}

TMenuItem::TMenuItem(TForm& form, std::string name, const std::string& caption)
    : form_(form), name_(std::move(name)), peer_(form.Peer().AddMenuCommand(*this, caption))
{
}

void TMenuItem::PeerClicked()
{
    RaiseEvent(OnClick, this);
}

}  // namespace velmarot
