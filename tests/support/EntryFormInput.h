// A user's whole description of one admin on the entry form: mode, nick, identity, immunity and
// flags, each by a click and typing, as a person fills the form in.
#pragma once

#include <initializer_list>

#include "UserInput.h"
#include "forms/Unit1.h"

namespace velmarot::testing {

inline void DescribeAdmin(TForm1* form, TRadioButton* mode, const QString& nick,
                          const QString& identity, const QString& immunity,
                          std::initializer_list<int> flags)
{
    ClickOn(mode);
    ClickOn(static_cast<QWidget*>(form->Edit1));  // the first click wipes the sample
    TypeInto(form->Edit1, nick);
    ClickOn(static_cast<QWidget*>(form->Edit2));
    TypeInto(form->Edit2, identity);
    TypeInto(form->Edit3, immunity);
    for (int n : flags)
        ClickOn(form->CheckBox[n]);
}

}  // namespace velmarot::testing
