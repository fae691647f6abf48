// The application object and the modal message forms.
#include "toolkit/Application.h"

#include <QApplication>
#include <QMessageBox>

#include "toolkit/Exceptions.h"
#include "toolkit/Form.h"
#include "toolkit/Style.h"

namespace velmarot {

TApplication Application;

namespace {

void ShowModalBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // No parent: the box is centred on the screen and modal to every window of the program.
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void TApplication::Initialize()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new DesignStyle);
}

void TApplication::Adopt(TForm* form, std::function<void()> clearGlobal)
{
    if (mainForm_ == nullptr)
        mainForm_ = form;
    forms_.push_back({form, std::move(clearGlobal)});
}

void TApplication::Run()
{
    if (mainForm_ != nullptr && !mainForm_->isVisible())
        mainForm_->Show();
    if (!terminated_)
        QApplication::exec();
    DestroyForms();
}

void TApplication::Terminate()
{
    terminated_ = true;
    // exit, not quit: quit would first close every visible window, in no fixed order.
    QCoreApplication::exit(0);
}

void TApplication::DestroyForms()
{
    while (!forms_.empty()) {
        OwnedForm owned = forms_.back();
        forms_.pop_back();
        delete owned.form;
        owned.clearGlobal();
    }
    mainForm_ = nullptr;
    terminated_ = false;
}

void TApplication::ShowException(const std::exception& error)
{
    ShowModalBox(QMessageBox::Critical, title_, ErrorBoxText(QString::fromUtf8(error.what())));
}

void TApplication::MessageBox(const QString& text, const QString& caption)
{
    ShowModalBox(QMessageBox::NoIcon, caption, text);
}

void ShowMessage(const QString& text)
{
    ShowModalBox(QMessageBox::NoIcon, Application.Title(), text);
}

int RunProgram(const std::function<void()>& startUp)
{
    try {
        startUp();
    } catch (const std::exception& error) {
        Application.ShowException(error);
    } catch (...) {
        Application.ShowException(Exception(""));
    }
    Application.DestroyForms();
    return 0;
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

}  // namespace velmarot
