// Answers the modal message boxes a test brings up, as a user would: it waits for each one,
// notes what it said, and presses its OK button.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <vector>

namespace velmarot::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
    bool operator==(const SeenBox&) const = default;
};

class ModalAnswerer {
public:
    ModalAnswerer();
    ~ModalAnswerer();

    std::vector<SeenBox> seen;
    // Runs while a box is open, before it is answered (to look at the windows behind it).
    std::function<void()> whileOpen;

private:
    void AnswerOpenBox();
    QTimer timer_;
};

}  // namespace velmarot::testing
