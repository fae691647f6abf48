// The entry form's handlers: each raises its event into the entry form's logic, through the one
// binding of events to logic the tests' fake view uses too; the entry view's binding says which
// of its controls the sender is.
#include "forms/Unit1.h"

#include "forms/EntryViewBinding.h"
#include "forms/Settings.h"
#include "toolkit/Browser.h"

namespace velmarot {

namespace Unit1 {
// Kept outside the form and handed to the logic at construction, so the state is not destroyed
// with a form.
velmarot::EntryState EntryState;
TForm1* Form1 = nullptr;
}  // namespace Unit1

// Each step needs the one before: CreateDesign makes the controls, the view copies their pointers,
// and the logic works through the view. BindEvents comes last because the handlers use both view_
// and logic_.
TForm1::TForm1() : TForm(EntryFormCaption)
{
    CreateDesign();
    view_ = std::make_unique<FormEntryView>(*this);
    logic_ = std::make_unique<EntryFormLogic>(Unit1::EntryState, *view_);
    BindEvents();
}

// Defined here, where EntryViewBinding.h gives the full FormEntryView; a unique_ptr needs the
// complete type to delete what it owns.
TForm1::~TForm1() = default;

// The view turns the control into its entry view name and the logic gets that name with the event.
// A click on Edit1 thus arrives as Control::Nick with EntryEvent::Click. The sender must be the
// form or a bound control, or Which throws.
void TForm1::Raise(const TObject& sender, EntryEvent event)
{
    RaiseEntryEvent(*logic_, view_->Which(sender), event);
}

// The handlers ignore the sender they are passed and name their own control, so each must be
// attached to the control it names.
void TForm1::RadioButton1Click(TObject*) { Raise(*RadioButton1, EntryEvent::Click); }
void TForm1::RadioButton2Click(TObject*) { Raise(*RadioButton2, EntryEvent::Click); }
void TForm1::RadioButton3Click(TObject*) { Raise(*RadioButton3, EntryEvent::Click); }
void TForm1::Edit1Click(TObject*) { Raise(*Edit1, EntryEvent::Click); }
void TForm1::Edit2Click(TObject*) { Raise(*Edit2, EntryEvent::Click); }
// The key is passed on by reference, so what the filter does to it reaches the caller. The entry
// form's logic takes no part.
void TForm1::Edit3KeyPress(TObject*, char32_t& Key) { FilterImmunityKey(Key); }
// The array is indexed by the number in the design's name: CheckBox[16] is CheckBox16, the box for
// all privileges.
void TForm1::CheckBox16Click(TObject*) { Raise(*CheckBox[16], EntryEvent::Click); }
void TForm1::CheckBox1Click(TObject*) { Raise(*CheckBox[1], EntryEvent::Click); }
void TForm1::CheckBox2Click(TObject*) { Raise(*CheckBox[2], EntryEvent::Click); }
void TForm1::CheckBox3Click(TObject*) { Raise(*CheckBox[3], EntryEvent::Click); }
void TForm1::CheckBox4Click(TObject*) { Raise(*CheckBox[4], EntryEvent::Click); }
void TForm1::CheckBox5Click(TObject*) { Raise(*CheckBox[5], EntryEvent::Click); }
void TForm1::CheckBox6Click(TObject*) { Raise(*CheckBox[6], EntryEvent::Click); }
void TForm1::CheckBox7Click(TObject*) { Raise(*CheckBox[7], EntryEvent::Click); }
void TForm1::CheckBox8Click(TObject*) { Raise(*CheckBox[8], EntryEvent::Click); }
void TForm1::CheckBox9Click(TObject*) { Raise(*CheckBox[9], EntryEvent::Click); }
void TForm1::CheckBox10Click(TObject*) { Raise(*CheckBox[10], EntryEvent::Click); }
void TForm1::CheckBox11Click(TObject*) { Raise(*CheckBox[11], EntryEvent::Click); }
void TForm1::CheckBox12Click(TObject*) { Raise(*CheckBox[12], EntryEvent::Click); }
void TForm1::CheckBox13Click(TObject*) { Raise(*CheckBox[13], EntryEvent::Click); }
void TForm1::CheckBox14Click(TObject*) { Raise(*CheckBox[14], EntryEvent::Click); }
void TForm1::CheckBox15Click(TObject*) { Raise(*CheckBox[15], EntryEvent::Click); }
void TForm1::Button1Click(TObject*) { Raise(*Button1, EntryEvent::Click); }
// The menu's commands have no entry view names, so these three call the logic directly instead of
// going through Raise.
void TForm1::N1Click(TObject*) { logic_->Restart(); }
void TForm1::N2Click(TObject*) { logic_->ChooseFile(); }
void TForm1::N3Click(TObject*) { logic_->CheckFile(); }
void TForm1::Label7Click(TObject*) { OpenWebAddress(settings::SiteAddress); }
// Here the form itself is the sender, which Which reports as Control::EntryForm.
void TForm1::FormShow(TObject*) { Raise(*this, EntryEvent::Show); }
void TForm1::FormClose(TObject*, TCloseAction&) { logic_->Close(); }
// Setting a text through the view raises this event just as typing does, so the logic can be
// entered again while it is still changing the field.
void TForm1::Edit1Change(TObject*) { Raise(*Edit1, EntryEvent::Change); }
void TForm1::Edit2Change(TObject*) { Raise(*Edit2, EntryEvent::Change); }

}  // namespace velmarot
