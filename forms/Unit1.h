// Unit1: the entry form, in which the admins of a run are described one after another.
// TForm1 holds the controls and one handler per event; each handler is one call into the entry
// form's logic (core/EntryForm.h), which acts on the controls only through the entry view bound
// to them (EntryViewBinding). What outlives an event lives in Unit1::EntryState or in the
// controls.
#pragma once

#include <array>
#include <memory>

#include "core/EntryForm.h"
#include "core/EntryState.h"
#include "core/EntryView.h"
#include "forms/Design.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot {

class FormEntryView;

// CheckBox1 to CheckBox15 are the single flags' boxes, CheckBox16 "Все привилегии".
inline constexpr int CheckBoxCount = FlagBoxCount + 1;

// The entry form's caption, which is the program's title too.
inline constexpr Text EntryFormCaption = design::EntryForm.caption;

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void Edit1Click(TObject* Sender);
    void Edit2Click(TObject* Sender);
    void Edit3KeyPress(TObject* Sender, char32_t& Key);
    void CheckBox16Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void CheckBox3Click(TObject* Sender);
    void CheckBox4Click(TObject* Sender);
    void CheckBox5Click(TObject* Sender);
    void CheckBox6Click(TObject* Sender);
    void CheckBox7Click(TObject* Sender);
    void CheckBox8Click(TObject* Sender);
    void CheckBox9Click(TObject* Sender);
    void CheckBox10Click(TObject* Sender);
    void CheckBox11Click(TObject* Sender);
    void CheckBox12Click(TObject* Sender);
    void CheckBox13Click(TObject* Sender);
    void CheckBox14Click(TObject* Sender);
    void CheckBox15Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void N1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void Label7Click(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TEdit* Edit1 = nullptr;
    TGroupBox* RadioGroup1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TEdit* Edit2 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TGroupBox* RadioGroup2 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* Edit3 = nullptr;
    // CheckBox[1] to CheckBox[16]; [0] is unused, so that each stands under its own number.
    std::array<TCheckBox*, CheckBoxCount + 1> CheckBox{};
    TButton* Button1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* N3 = nullptr;

private:
    void CreateDesign();
    void BindEvents();
    void Raise(const TObject& sender, EntryEvent event);

    std::unique_ptr<FormEntryView> view_;
    std::unique_ptr<EntryFormLogic> logic_;
};

namespace Unit1 {
extern EntryState EntryState;
extern TForm1* Form1;
}  // namespace Unit1

}  // namespace velmarot
