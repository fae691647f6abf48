// What every widget of the Qt face shares: text and fonts in Qt's terms, and the user's clicks
// and arrow keys as the toolkit counts them.
#include <QFontDatabase>
#include <QMouseEvent>

#include "toolkit/qt/Hooks.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot::qt {

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string FromQt(const QString& text)
{
    return text.toStdString();
}

QFont QtFont(const TFont& font, const QFont& base)
{
    QFont qt = base;
    // Only a face that is really installed counts: fontconfig would otherwise hand over
    // whatever an alias names for a missing face.
    const QStringList installed = QFontDatabase::families();
    for (const std::string& name : font.Names) {
        if (installed.contains(ToQt(name), Qt::CaseInsensitive) || &name == &font.Names.back()) {
            qt.setFamilies({ToQt(name)});
            break;
        }
    }
    if (font.Height > 0)
        qt.setPixelSize(font.Height);
    qt.setItalic(font.Italic);
    qt.setUnderline(font.Underline);
    return qt;
}

namespace {

QColor QtColor(TColor color)
{
    switch (color) {
    case TColor::clBlue:
        return Qt::blue;
    case TColor::clRed:
        return Qt::red;
    default:
        return {};
    }
}

}  // namespace

void SetTextColour(QWidget* widget, QPalette::ColorRole role, TColor colour)
{
    const QColor qt = QtColor(colour);
    if (!qt.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, qt);
    palette.setColor(QPalette::Inactive, role, qt);
    widget->setPalette(palette);
}


face::MouseButton ButtonOf(const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton ? face::MouseButton::Left : face::MouseButton::Other;
}

namespace {

// Arrow keys without modifiers, as a step through the controls: -1 back, +1 on, 0 for others.
int ArrowStep(const QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

}  // namespace

bool ReportedArrow(TControl& owner, const QKeyEvent* event)
{
    const int step = ArrowStep(event);
    if (step == 0 || !owner.ArrowsMoveFocus())
        return false;
    owner.PeerArrowKey(step);
    return true;
}

}  // namespace velmarot::qt
