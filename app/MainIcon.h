// The program's icon, MAINICON: six square images for the window and the task bar.
#pragma once

#include <QIcon>

namespace velmarot {

QIcon MainIcon();

}  // namespace velmarot
