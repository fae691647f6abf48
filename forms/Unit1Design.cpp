// The entry form's design: the window and its controls, made from their design data
// (forms/Design.h); what the data leaves out (the fonts, the link, the Tab order); and which
// handler each event runs.
#include <iterator>
#include <string>

#include "core/Texts.h"
#include "forms/BuiltDesign.h"
#include "forms/Design.h"
#include "forms/Settings.h"
#include "forms/Unit1.h"
#include "forms/WindowFont.h"

namespace velmarot {
namespace {

// Replaces each occurrence in place, left to right. The search resumes behind the inserted text,
// so a replacement that contains the searched text is not replaced again and the loop ends: with
// "XY" for "%2" in "a%2b", the match is at 1 and the next search starts at 3, on "b". The searched
// text must not be empty, as an empty one is found at every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The packager's sentence in the program's language, with %1 for the site's name, %2 for the
// author and \n where the line breaks before the site's name, then the design's own second sentence.
std::string DedicationText()
{
    std::string sentence = InEnglish() ? settings::EnglishDedication : settings::Dedication;
    // The settings hold a backslash and an "n" as two characters; this turns the pair into a real
    // line break. Done first, it leaves such a pair in the author or the site's name as it is.
    ReplaceAll(sentence, "\\n", "\n");
    ReplaceAll(sentence, "%2", InEnglish() ? settings::EnglishAuthor : settings::Author);
    // Runs after the author is in place, so a "%1" within the author's text is replaced too, while
    // a "%2" in the site's name stays.
    ReplaceAll(sentence, "%1", settings::SiteName);
    return sentence + WhatItDoesSentence;
}

}  // namespace

void TForm1::CreateDesign()
{
    SetWindowFont(WindowFont());
    SetBorderStyle(TBorderStyle::Dialog);

    // Controls are looked up by their design names, so a control renamed in the design data must
    // be renamed here too. The lines below use the pointers and have to follow these lookups.
    const BuiltDesign made(*this, design::EntryForm, DedicationText());
    Label1 = made.Get<TLabel>("Label1");
    Label2 = made.Get<TLabel>("Label2");
    Label4 = made.Get<TLabel>("Label4");
    Label5 = made.Get<TLabel>("Label5");
    Label6 = made.Get<TLabel>("Label6");
    Label7 = made.Get<TLabel>("Label7");
    Label8 = made.Get<TLabel>("Label8");
    Edit1 = made.Get<TEdit>("Edit1");
    RadioGroup1 = made.Get<TGroupBox>("RadioGroup1");
    RadioButton1 = made.Get<TRadioButton>("RadioButton1");
    RadioButton2 = made.Get<TRadioButton>("RadioButton2");
    RadioButton3 = made.Get<TRadioButton>("RadioButton3");
    Edit2 = made.Get<TEdit>("Edit2");
    GroupBox1 = made.Get<TGroupBox>("GroupBox1");
    RadioGroup2 = made.Get<TGroupBox>("RadioGroup2");
    GroupBox2 = made.Get<TGroupBox>("GroupBox2");
    Label3 = made.Get<TLabel>("Label3");
    Edit3 = made.Get<TEdit>("Edit3");
    for (int n = 1; n <= CheckBoxCount; ++n)
        CheckBox[static_cast<std::size_t>(n)] = made.Get<TCheckBox>("CheckBox" + std::to_string(n));
    Button1 = made.Get<TButton>("Button1");
    // Holds the addresses of the members, so that the loop can fill them: entry 0 of the design's
    // menu goes to N1, entry 2 to N3.
    TMenuItem** menu[] = {&N1, &N2, &N3};
    // Guards the number of entries only; their order must be kept by hand.
    static_assert(std::size(design::EntryMenu) == std::size(menu));
    for (std::size_t at = 0; at < std::size(menu); ++at)
        *menu[at] = AddMenuItem(design::EntryMenu[at].name, design::EntryMenu[at].caption);

    Edit3->SetMaxLength(2);
    Label7->SetLinkLook();
    Button1->SetFont(GenerateButtonFont());
    // A screen reader names each edit by the label that names it on screen.
    Label1->SetFocusControl(*Edit1);
    // Label2's caption changes with the kind of identity chosen, and the edit's spoken name
    // follows it.
    Label2->SetFocusControl(*Edit2);

    SetTabOrder({Edit1, RadioButton1, RadioButton2, RadioButton3, Edit2, Edit3, CheckBox[1],
                 CheckBox[2], CheckBox[3], CheckBox[4], CheckBox[5], CheckBox[6], CheckBox[7],
                 CheckBox[8], CheckBox[9], CheckBox[10], CheckBox[11], CheckBox[12], CheckBox[13],
                 CheckBox[14], CheckBox[15], CheckBox[16], Button1});
    SetClientSize(design::EntryForm.client.width, design::EntryForm.client.height);
}

// Must run after CreateDesign, as it goes through control pointers that are null until then. The
// lambdas hold the bare form pointer, so they may run only while the form exists.
void TForm1::BindEvents()
{
    RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
    RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
    Edit1->OnClick = [this](TObject* s) { Edit1Click(s); };
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    Edit2->OnClick = [this](TObject* s) { Edit2Click(s); };
    Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
    // The key is passed on by reference, so a change the handler makes to it reaches the caller.
    Edit3->OnKeyPress = [this](TObject* s, char32_t& key) { Edit3KeyPress(s, key); };
    using Handler = void (TForm1::*)(TObject*);
    // The index is the box's number, and slot 0 only fills the gap. A handler left out at the end
    // still compiles and leaves a null slot, which must not be called.
    const std::array<Handler, CheckBoxCount + 1> flagHandlers = {
        nullptr,
        &TForm1::CheckBox1Click, &TForm1::CheckBox2Click, &TForm1::CheckBox3Click,
        &TForm1::CheckBox4Click, &TForm1::CheckBox5Click, &TForm1::CheckBox6Click,
        &TForm1::CheckBox7Click, &TForm1::CheckBox8Click, &TForm1::CheckBox9Click,
        &TForm1::CheckBox10Click, &TForm1::CheckBox11Click, &TForm1::CheckBox12Click,
        &TForm1::CheckBox13Click, &TForm1::CheckBox14Click, &TForm1::CheckBox15Click,
        &TForm1::CheckBox16Click,
    };
    for (int n = 1; n <= CheckBoxCount; ++n) {
        const Handler handler = flagHandlers[static_cast<std::size_t>(n)];
        // The handler is captured by value because the local ends with each pass; box 3 keeps
        // CheckBox3Click.
        CheckBox[n]->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    }
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    N1->OnClick = [this](TObject* s) { N1Click(s); };
    N2->OnClick = [this](TObject* s) { N2Click(s); };
    N3->OnClick = [this](TObject* s) { N3Click(s); };
    Label7->OnClick = [this](TObject* s) { Label7Click(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
}

}  // namespace velmarot
