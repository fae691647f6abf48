// Polls for an open modal box and presses its OK button with a real click.
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace velmarot::testing {

ModalAnswerer::ModalAnswerer()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start();
}

ModalAnswerer::~ModalAnswerer()
{
    timer_.stop();
}

void ModalAnswerer::AnswerOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    timer_.stop();  // one box at a time; the click below may open the next
    seen.push_back({box->windowTitle(), box->text(), box->icon(),
                    static_cast<int>(box->buttons().size())});
    if (whileOpen)
        whileOpen();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->reject();
    timer_.start();
}

}  // namespace velmarot::testing
