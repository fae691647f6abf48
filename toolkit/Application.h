// The application object: its title, the main form, the forms it owns, the message loop, the
// error box and the two modal message forms; and the program's outermost frame.
#pragma once

#include <exception>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace velmarot {

class TForm;

class TApplication {
public:
    // Nothing is hooked into start-up; kept as the place where a program initialises.
    void Initialize() {}

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The name desktops know the program by (its desktop entry's), and its version.
    void SetIdentity(const std::string& desktopId, const std::string& version);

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

    // The error box: the message with a full stop added when its last character sorts after
    // one, the title as caption, the stop icon and a single OK button.
    void ShowException(const std::exception& error);

    // A modal message box with the given caption and a single OK button, no icon.
    void MessageBox(const std::string& text, const std::string& caption);

private:
    struct OwnedForm {
        TForm* form;
        void* global;
        void (*clearGlobal)(void* global);
    };
    void Adopt(const OwnedForm& owned);

    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    std::vector<OwnedForm> forms_;
};

extern TApplication Application;

// A modal plain message: the application's title as caption, one OK button, no icon, centred on
// the screen.
void ShowMessage(const std::string& text);

// The error box's text for an error's message: a full stop is added when the message is not
// empty and its last byte sorts after "." (so after a letter, a digit, "?" or "/", not after
// "." itself, "," or ")").
std::string ErrorBoxText(const std::string& message);

// The program's outermost frame: opens the platform, runs the start-up steps (the loop among
// them); an error that escapes them is shown in the error box. The forms are destroyed either
// way and the result is 0, except when there is no display to show anything on: then one line
// goes to standard error and the result is 1.
int RunProgram(const char* programName, const std::function<void()>& startUp);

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
    Adopt({global, &global, [](void* g) { *static_cast<Form**>(g) = nullptr; }});
}

}  // namespace velmarot
