// Both windows created as the program creates them, in a temporary working directory, with a
// user's helpers to start a run and describe an admin.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "EntryFormInput.h"
#include "ModalAnswerer.h"
#include "TempDirectory.h"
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
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }

    EntryState& state() { return Unit1::EntryState; }

    // Picks the count in the count dialog and presses "Дальше!".
    void StartRun(int count)
    {
        ClickOn(form2->RadioButton[count]);
        ClickOn(form2->Button1);
        ASSERT_TRUE(form1->isVisible());
    }

    void DescribeAdmin(TRadioButton* mode, const QString& nick, const QString& identity,
                       const QString& immunity, std::initializer_list<int> flags)
    {
        testing::DescribeAdmin(form1, mode, nick, identity, immunity, flags);
    }

    TempDirectory directory;
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
};

}  // namespace velmarot::testing
