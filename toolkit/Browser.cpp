// The desktop's own way of opening an address.
#include "toolkit/Browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace velmarot {

void OpenWebAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

}  // namespace velmarot
