// The one guard every handler and the start-up frame are called through: what they throw goes
// to the error box and the program goes on. No exception ever unwinds through the platform's
// own frames.
#pragma once

#include <utility>

#include "toolkit/Types.h"

namespace velmarot {

// Shows the exception being handled in the error box; call it only inside a catch block.
// Something that is no error object is shown like one with no message.
void ShowCurrentException() noexcept;

// Runs the action; returns false when it threw (the error has been shown by then).
template <typename Action>
bool Guarded(Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

// Runs a handler, if one is bound, through the guard.
template <typename Handler, typename... Args>
void RaiseEvent(const Handler& handler, Args&&... args) noexcept
{
    if (handler)
        Guarded([&] { handler(std::forward<Args>(args)...); });
}

}  // namespace velmarot
