// The program's entry: name the application, create the count dialog (the main window, shown at
// once) and the hidden entry form, run the loop. The exit code is 0 on every path but one: with
// no display to show anything on, it is 1. The program speaks the system's language.
#include "core/Language.h"
#include "forms/Settings.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "toolkit/Application.h"
#include "toolkit/Texts.h"

int main(int argc, char** argv)
{
    using namespace velmarot;
    // The language is the system's, asked here once; the form library speaks it too.
    texts::UseEnglish(InEnglish());
    // Arguments change nothing: only the program's own name is passed on.
    return RunProgram(argc > 0 ? argv[0] : nullptr, [] {
        Application.Initialize();
        Application.SetTitle(EntryFormCaption);
        Application.SetIdentity(settings::AppId, settings::Version);
        Application.CreateForm(Unit2::Form2);
        Application.CreateForm(Unit1::Form1);
        Application.Run();
    });
}
