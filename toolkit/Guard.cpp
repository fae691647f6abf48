// Catching what handlers throw.
#include "toolkit/Guard.h"

#include <exception>

#include "toolkit/Application.h"
#include "toolkit/Exceptions.h"

namespace velmarot {

bool Guarded(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Application.ShowException(error);
    } catch (...) {
        // Not an error object: shown like one with no message.
        Application.ShowException(Exception(""));
    }
    return false;
}

void RaiseEvent(const TNotifyEvent& handler, QObject* sender)
{
    if (handler)
        Guarded([&] { handler(sender); });
}

}  // namespace velmarot
