// The application object, the modal message forms and the program's outermost frame.
#include "toolkit/Application.h"

#include "toolkit/Exceptions.h"
#include "toolkit/Form.h"
#include "toolkit/Guard.h"
#include "toolkit/Peer.h"

namespace velmarot {

// Forms are adopted in creation order, and the first becomes the main form, whose closing calls
// Terminate. RunProgram opens the platform and runs the start-up steps, Run among them; Run holds
// the loop and then destroys the forms. Errors end in the box that ShowException puts up.
TApplication Application;

void TApplication::SetIdentity(const std::string& desktopId, const std::string& version)
{
    face::SetIdentity(desktopId, version);
}

void TApplication::Adopt(const OwnedForm& owned)
{
    if (mainForm_ == nullptr) {
        mainForm_ = owned.form;
        mainForm_->SetClosingEndsProgram([this] { Terminate(); });
    }
    forms_.push_back(owned);
}

void TApplication::Run()
{
    if (mainForm_ != nullptr && !mainForm_->Visible())
        mainForm_->Show();
    // A Terminate during start-up or while the main form is being shown leaves the flag set, so
    // the loop is not entered.
    if (!terminated_)
        face::RunLoop();
    DestroyForms();
}

void TApplication::Terminate()
{
    terminated_ = true;
    face::QuitLoop();
}

void TApplication::DestroyForms()
{
    while (!forms_.empty()) {
        const OwnedForm owned = forms_.back();
        // Taken off the list before the delete, so a destructor that looks at the list no longer
        // finds its own form. The global is cleared only afterwards and still points at the form
        // meanwhile.
        forms_.pop_back();
        delete owned.form;
        owned.clearGlobal(owned.global);
    }
    mainForm_ = nullptr;
    terminated_ = false;
}

void TApplication::ShowException(const std::exception& error)
{
    face::ShowModalBox(face::BoxIcon::Stop, title_, ErrorBoxText(error.what()));
}

void TApplication::MessageBox(const std::string& text, const std::string& caption)
{
    face::ShowModalBox(face::BoxIcon::None, caption, text);
}

void ShowMessage(const std::string& text)
{
    face::ShowModalBox(face::BoxIcon::None, Application.Title(), text);
}

std::string ErrorBoxText(const std::string& message)
{
    // The cast keeps bytes above 127 positive where char is signed, so a message ending in a UTF-8
    // letter gets its stop too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

void ShowCurrentException() noexcept
{
    try {
        try {
            // Rethrows the exception being handled, so this must be called from within a catch
            // block; with none active the program terminates.
            throw;
        } catch (const std::exception& error) {
            Application.ShowException(error);
        } catch (...) {
            Application.ShowException(Exception(""));
        }
    } catch (...) {
        // Even the error box failed (no memory left for it): nothing more can be shown.
    }
}

int RunProgram(const char* programName, const std::function<void()>& startUp)
{
    const auto platform = face::OpenPlatform(programName);
    if (!platform)
        return 1;
    Guarded(startUp);
    // Needed when start-up throws before Run gets to its own clean-up; after a normal Run the list
    // is empty already. The platform object outlives the forms.
    Application.DestroyForms();
    return 0;
}

}  // namespace velmarot
