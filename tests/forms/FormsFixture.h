// Both windows created as the program creates them, in a temporary working directory, with a
// user's helpers to start a run and describe an admin; on whichever face the build has.
#pragma once

#include <gtest/gtest.h>

#include "EntryFormInput.h"
#include "ModalAnswerer.h"
#include "TempDirectory.h"
#include "core/Language.h"
#include "UserInput.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "toolkit/Application.h"

namespace velmarot::testing {

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Unit1::EntryState = EntryState{};
        Unit2::ChosenAdminCount = 0;
        Application.CreateForm(Unit2::Form2);
        Application.CreateForm(Unit1::Form1);
        form1 = Unit1::Form1;
        form2 = Unit2::Form2;
    }

    void TearDown() override
    {
        Application.DestroyForms();
        // Nothing the tests opened may outlive them.
        EXPECT_FALSE(AnyWindowLeft());
    }

    EntryState& state() { return Unit1::EntryState; }

    // Picks the count in the count dialog and presses "Дальше!".
    void StartRun(int count)
    {
        ClickOn(*form2->RadioButton[static_cast<std::size_t>(count)]);
        ClickOn(*form2->Button1);
        ASSERT_TRUE(form1->Visible());
    }

    void DescribeAdmin(TRadioButton* mode, const std::string& nick, const std::string& identity,
                       const std::string& immunity, std::initializer_list<int> flags)
    {
        testing::DescribeAdmin(*form1, *mode, nick, identity, immunity, flags);
    }

    TCheckBox& Flag(int n) { return *form1->CheckBox[static_cast<std::size_t>(n)]; }

    TempWorkingDirectory directory;
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
};

// A message box as the program shows it, titled in the program's language.
inline SeenBox ErrorBox(const std::string& text)
{
    return {InEnglish() ? "Error" : "Ошибка", text, BoxIcon::None, 1};
}

inline SeenBox Notice(const std::string& text)
{
    return {InEnglish() ? "Velmarot (SourceMod)" : "Велмарот (SourceMod)", text, BoxIcon::None, 1};
}

}  // namespace velmarot::testing
