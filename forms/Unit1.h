// Unit1: the entry form, in which the admins of a run are described one after another.
// TForm1 holds the controls and one short handler per event; the handlers act on the controls
// only through the entry view, whose binding (EntryViewBinding) raises the same events as a
// user's changes. What outlives an event lives in Unit1::EntryState or in the controls.
#pragma once

#include <memory>

#include "core/EntryState.h"
#include "core/EntryView.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot {

class FormEntryView;

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void RadioButton3Click(QObject* Sender);
    void Edit1Click(QObject* Sender);
    void Edit2Click(QObject* Sender);
    void Edit3KeyPress(QObject* Sender, QChar& Key);
    void CheckBox16Click(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void CheckBox3Click(QObject* Sender);
    void CheckBox4Click(QObject* Sender);
    void CheckBox5Click(QObject* Sender);
    void CheckBox6Click(QObject* Sender);
    void CheckBox7Click(QObject* Sender);
    void CheckBox8Click(QObject* Sender);
    void CheckBox9Click(QObject* Sender);
    void CheckBox10Click(QObject* Sender);
    void CheckBox11Click(QObject* Sender);
    void CheckBox12Click(QObject* Sender);
    void CheckBox13Click(QObject* Sender);
    void CheckBox14Click(QObject* Sender);
    void CheckBox15Click(QObject* Sender);
    void Button1Click(QObject* Sender);
    void N1Click(QObject* Sender);
    void Label7Click(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action);
    void Edit1Change(QObject* Sender);
    void Edit2Change(QObject* Sender);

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
    TCheckBox* CheckBox[17] = {};  // CheckBox[1] to CheckBox[16]; [0] is unused
    TButton* Button1 = nullptr;
    TMenuItem* N1 = nullptr;

private:
    void CreateDesign();
    void BindEvents();
    void ChooseMode(int modeNumber);
    void WipeSampleOnce(Control edit, std::int32_t& armed, std::int32_t& touched);
    void SingleFlagClick(int number);
    void ShowFormReset();

    std::unique_ptr<FormEntryView> view_;
};

namespace Unit1 {
extern EntryState EntryState;
extern TForm1* Form1;
}  // namespace Unit1

}  // namespace velmarot
