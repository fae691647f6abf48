// The Qt face's ready-made dialogs: the question as a message box of the answers' buttons, and
// Qt's own file dialog (not the desktop's, so it is the same dialog on every desktop and runs
// where there is no desktop at all).
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "toolkit/Peer.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot::qt {
namespace {

// Esc and the frame's close button close it with no answer, however many buttons it has (Qt
// would take a lone button for the escape one, or refuse to close).
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

// "Name (*.a *.b)", as Qt's dialog reads a filter and shows it. A name that already shows its
// patterns, as the common dialog's names do, is taken as it is: Qt would show them twice.
QStringList NameFilters(const std::vector<face::FileFilter>& filters)
{
    QStringList named;
    for (const face::FileFilter& filter : filters) {
        const QString patterns = ToQt(filter.patterns).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString name = ToQt(filter.name);
        const QString shown = QStringLiteral(" (%1)").arg(patterns);
        named.append(name.endsWith(shown) ? name : name + shown);
    }
    return named;
}

}  // namespace
}  // namespace velmarot::qt

namespace velmarot::face {

std::optional<std::size_t> AskQuestion(const std::string& caption, const std::string& text,
                                       const std::vector<std::string>& answers, std::size_t defaultAnswer)
{
    // No parent: centred on the screen and modal to every window of the program, as the boxes are.
    qt::QuestionBox box(QMessageBox::Question, qt::ToQt(caption), qt::ToQt(text), QMessageBox::NoButton);
    box.setWindowModality(Qt::ApplicationModal);
    std::vector<QPushButton*> buttons;
    for (const std::string& answer : answers)
        buttons.push_back(box.addButton(qt::ToQt(answer), QMessageBox::AcceptRole));
    box.setDefaultButton(buttons.at(defaultAnswer));
    box.exec();
    for (std::size_t at = 0; at < buttons.size(); ++at) {
        if (box.clickedButton() == buttons[at])
            return at;
    }
    return std::nullopt;
}

std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& folder,
                                            const std::string& fileName, const std::vector<FileFilter>& filters)
{
    QFileDialog dialog(nullptr, qt::ToQt(title), qt::ToQt(folder));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!filters.empty())
        dialog.setNameFilters(qt::NameFilters(filters));
    if (!fileName.empty())
        dialog.selectFile(qt::ToQt(fileName));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return qt::FromQt(dialog.selectedFiles().front());
}

}  // namespace velmarot::face
