// Polls for an open modal box and presses its OK button, or a question's default answer, with a
// real click.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include "ModalAnswerer.h"

namespace velmarot::testing {

struct ModalAnswerer::Watch {
    QTimer timer;
};

ModalAnswerer::ModalAnswerer() : watch_(std::make_unique<Watch>())
{
    watch_->timer.setInterval(5);
    QObject::connect(&watch_->timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        watch_->timer.stop();  // one box at a time; the click below may open the next
        seen.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                        box->icon() == QMessageBox::Critical ? BoxIcon::Stop : BoxIcon::None,
                        static_cast<int>(box->buttons().size())});
        const QMessageBox::Icon icon = box->icon();
        if (icon != QMessageBox::NoIcon && icon != QMessageBox::Critical && icon != QMessageBox::Question)
            seen.back().buttonCount = -1;  // an icon the program never uses
        if (whileOpen)
            whileOpen();
        // OK, or a question's default answer: what Enter would take.
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok == nullptr)
            ok = box->defaultButton();
        if (ok != nullptr)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
        watch_->timer.start();
    });
    watch_->timer.start();
}

// Defaulted here because unique_ptr can delete Watch only where the type is complete; destroying
// the timer also ends the polling.
ModalAnswerer::~ModalAnswerer() = default;

}  // namespace velmarot::testing

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "StrayBoxGuard.h"

namespace velmarot::testing {

struct StrayBoxGuard::Watch {
    QTimer timer;
    // Becomes null by itself when the box is destroyed, so a later box at the same address still
    // counts as new.
    QPointer<QWidget> box;
    QElapsedTimer open;
};

StrayBoxGuard::StrayBoxGuard() : watch_(std::make_unique<Watch>())
{
    constexpr int PatienceMs = 3000;  // an answerer polls every 5 ms
    watch_->timer.setInterval(100);
    QObject::connect(&watch_->timer, &QTimer::timeout, [this] {
        QWidget* box = QApplication::activeModalWidget();
        // Any change, including to no box at all, restarts the clock, so boxes answered one after
        // another never add up. One box must be found open at successive ticks for more than 3000
        // ms, about thirty of them, before it fails the test.
        if (box != watch_->box) {
            watch_->box = box;
            watch_->open.start();
            return;
        }
        if (box != nullptr && watch_->open.elapsed() > PatienceMs) {
            ADD_FAILURE() << "a modal box nobody expected stayed open: "
                          << box->windowTitle().toStdString();
            if (auto* message = qobject_cast<QMessageBox*>(box))
                message->reject();
            else
                box->close();
        }
    });
    watch_->timer.start();
}

StrayBoxGuard::~StrayBoxGuard() = default;

}  // namespace velmarot::testing
