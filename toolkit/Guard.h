// The one guard every handler is called through: what it throws goes to the error box and the
// program goes on. No exception ever unwinds through Qt's own frames.
#pragma once

#include <functional>

#include <QChar>
#include <QObject>

namespace velmarot {

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

// Runs the action; returns false when it threw (the error has been shown by then).
bool Guarded(const std::function<void()>& action);

// Runs a handler, if one is bound, through the guard.
void RaiseEvent(const TNotifyEvent& handler, QObject* sender);

}  // namespace velmarot
