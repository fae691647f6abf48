// The entry form's handlers: each one call into the entry form's logic.
#include "forms/Unit1.h"

#include "forms/EntryViewBinding.h"
#include "forms/Settings.h"
#include "toolkit/Browser.h"

namespace velmarot {

namespace Unit1 {
velmarot::EntryState EntryState;
TForm1* Form1 = nullptr;
}  // namespace Unit1

TForm1::TForm1() : TForm("Велмарот (SourceMod)")
{
    CreateDesign();
    view_ = std::make_unique<FormEntryView>(*this);
    logic_ = std::make_unique<EntryFormLogic>(Unit1::EntryState, *view_);
    BindEvents();
}

TForm1::~TForm1() = default;

void TForm1::RadioButton1Click(TObject*) { logic_->ChooseMode(AdminMode::SteamId); }
void TForm1::RadioButton2Click(TObject*) { logic_->ChooseMode(AdminMode::IpAddress); }
void TForm1::RadioButton3Click(TObject*) { logic_->ChooseMode(AdminMode::NickPassword); }
void TForm1::Edit1Click(TObject*) { logic_->EditClick(Control::Edit1); }
void TForm1::Edit2Click(TObject*) { logic_->EditClick(Control::Edit2); }
void TForm1::Edit3KeyPress(TObject*, char32_t& Key) { FilterImmunityKey(Key); }
void TForm1::CheckBox16Click(TObject*) { logic_->AllPrivilegesClick(); }
void TForm1::CheckBox1Click(TObject*) { logic_->SingleFlagClick(1); }
void TForm1::CheckBox2Click(TObject*) { logic_->SingleFlagClick(2); }
void TForm1::CheckBox3Click(TObject*) { logic_->SingleFlagClick(3); }
void TForm1::CheckBox4Click(TObject*) { logic_->SingleFlagClick(4); }
void TForm1::CheckBox5Click(TObject*) { logic_->SingleFlagClick(5); }
void TForm1::CheckBox6Click(TObject*) { logic_->SingleFlagClick(6); }
void TForm1::CheckBox7Click(TObject*) { logic_->SingleFlagClick(7); }
void TForm1::CheckBox8Click(TObject*) { logic_->SingleFlagClick(8); }
void TForm1::CheckBox9Click(TObject*) { logic_->SingleFlagClick(9); }
void TForm1::CheckBox10Click(TObject*) { logic_->SingleFlagClick(10); }
void TForm1::CheckBox11Click(TObject*) { logic_->SingleFlagClick(11); }
void TForm1::CheckBox12Click(TObject*) { logic_->SingleFlagClick(12); }
void TForm1::CheckBox13Click(TObject*) { logic_->SingleFlagClick(13); }
void TForm1::CheckBox14Click(TObject*) { logic_->SingleFlagClick(14); }
void TForm1::CheckBox15Click(TObject*) { logic_->SingleFlagClick(15); }
void TForm1::Button1Click(TObject*) { logic_->Generate(); }
void TForm1::N1Click(TObject*) { logic_->Restart(); }
void TForm1::Label7Click(TObject*) { OpenWebAddress(settings::SiteAddress); }
void TForm1::FormShow(TObject*) { logic_->ShowFormReset(); }
void TForm1::FormClose(TObject*, TCloseAction&) { logic_->Close(); }
void TForm1::Edit1Change(TObject*) { logic_->EditChange(Control::Edit1); }
void TForm1::Edit2Change(TObject*) { logic_->EditChange(Control::Edit2); }

}  // namespace velmarot
