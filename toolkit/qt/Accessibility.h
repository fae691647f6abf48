// The Qt face's corrections to what assistive technology is told: installed once, when the
// application opens.
#pragma once

#include <QAccessible>

namespace velmarot::qt {

void InstallAccessibility();

// Events leave the face through `handler` in place of Qt's own delivery to the screen reader's
// bridge (null: the bridge again), so a test hears exactly what a screen reader would.
void ListenToAccessibilityUpdates(QAccessible::UpdateHandler handler);

}  // namespace velmarot::qt
