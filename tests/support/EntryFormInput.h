// A user's whole description of one admin on the entry form: mode, nick, identity, immunity and
// flags, each by a click and typing, as a person fills the form in.
#pragma once

#include <initializer_list>
#include <string>

#include "UserInput.h"
#include "forms/Unit1.h"

namespace velmarot::testing {

inline void DescribeAdmin(TForm1& form, TRadioButton& mode, const std::string& nick,
                          const std::string& identity, const std::string& immunity,
                          std::initializer_list<int> flags)
{
    ClickOn(mode);
    ClickOn(*form.Edit1);  // the first click wipes the sample
    TypeInto(*form.Edit1, nick);
    ClickOn(*form.Edit2);
    TypeInto(*form.Edit2, identity);
    TypeInto(*form.Edit3, immunity);
    for (int n : flags)
        ClickOn(*form.CheckBox[static_cast<std::size_t>(n)]);
}

}  // namespace velmarot::testing
