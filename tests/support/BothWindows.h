// Both windows created as the program creates them, on whichever face the build has, with a
// user's way to the entry form: for tests that run against every face.
#pragma once

#include <gtest/gtest.h>

#include "UserInput.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "toolkit/Application.h"

namespace velmarot::testing {

class BothWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Unit1::EntryState = EntryState{};
        Application.CreateForm(Unit2::Form2);
        Application.CreateForm(Unit1::Form1);
        form1 = Unit1::Form1;
        form2 = Unit2::Form2;
    }
    void TearDown() override { Application.DestroyForms(); }

    // The count dialog shown, one admin chosen and "Дальше!" pressed.
    bool OpenEntryForm()
    {
        form2->Show();
        ClickOn(*form2->RadioButton[1]);
        ClickOn(*form2->Button1);
        return WaitUntilActive(*form1);
    }

    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
};

}  // namespace velmarot::testing
