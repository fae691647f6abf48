// A window's controls made from its design, in the design's order, and found again by name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/Design.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot {

class BuiltDesign {
public:
    // `dedication` is the caption of the control whose design leaves it to be made at start.
    BuiltDesign(TForm& form, const design::Window& window, const std::string& dedication = {});

    // The control of that name, of the kind its member needs.
    template <typename Kind>
    Kind* Get(std::string_view name) const
    {
        return Checked(dynamic_cast<Kind*>(Find(name)), name);
    }

private:
    TControl* Make(TWinControl& parent, const design::Control& control, const std::string& dedication);
    TWinControl& ParentOf(const design::Control& control);
    TControl* Find(std::string_view name) const;
    template <typename Kind>
    static Kind* Checked(Kind* control, std::string_view name)
    {
        if (control == nullptr)
            Missing(name);
        return control;
    }
    [[noreturn]] static void Missing(std::string_view name);

    TForm& form_;
    const design::Window& window_;
    std::vector<std::pair<std::string, TControl*>> made_;
};

}  // namespace velmarot
