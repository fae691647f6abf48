// Assembling the icon from its six sizes; each image loads only when something draws it.
#include "MainIcon.h"

namespace velmarot {

QIcon MainIcon()
{
    QIcon icon;
    for (int size : {128, 96, 64, 48, 32, 16})
        icon.addFile(QStringLiteral(":/icons/velmarot-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace velmarot
