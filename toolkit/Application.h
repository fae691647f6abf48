// The application object: its title, the main form, the forms it owns, the message loop, the
// error box and the two modal message forms.
#pragma once

#include <exception>
#include <functional>
#include <new>
#include <vector>

#include <QString>

namespace velmarot {

class TForm;

class TApplication {
public:
    // Hiding the last visible window never ends the program (closing the main form does), and
    // controls get the spacing their designs assume.
    void Initialize();

    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // The global points at the form before its constructor runs, so code running during
    // construction can already use it; it is set back to null when construction throws.
    // The first form created becomes the main form.
    template <typename Form>
    void CreateForm(Form*& global);

    // Shows the main form if it is hidden, runs the loop until Terminate, destroys the forms.
    void Run();

    TForm* MainForm() const { return mainForm_; }
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Deletes the forms, newest first, and sets their globals back to null.
    void DestroyForms();

    // The error box: the message with a full stop added when it ends in a letter or digit,
    // the title as caption, the stop icon and a single OK button.
    void ShowException(const std::exception& error);

    // A modal message box with the given caption and a single OK button, no icon.
    void MessageBox(const QString& text, const QString& caption);

private:
    void Adopt(TForm* form, std::function<void()> clearGlobal);

    QString title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    struct OwnedForm {
        TForm* form;
        std::function<void()> clearGlobal;
    };
    std::vector<OwnedForm> forms_;
};

extern TApplication Application;

// A modal plain message: the application's title as caption, one OK button, no icon, centred on
// the screen.
void ShowMessage(const QString& text);

QString ErrorBoxText(const QString& message);

// The program's outermost frame: runs the start-up steps (the loop among them); an error that
// escapes them is shown in the error box, a failure that is no error object with an empty
// text. The forms are destroyed either way, and the result is always 0.
int RunProgram(const std::function<void()>& startUp);

template <typename Form>
void TApplication::CreateForm(Form*& global)
{
    void* memory = ::operator new(sizeof(Form));
    global = static_cast<Form*>(memory);
    try {
        ::new (memory) Form();
    } catch (...) {
        global = nullptr;
        ::operator delete(memory);
        throw;
    }
    Adopt(global, [&global] { global = nullptr; });
}

}  // namespace velmarot
