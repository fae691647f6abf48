// The windows' titles and where a person clicks in them (design pixels of each window's client
// area), both from the windows' design data, and a person filling them in, for every end-to-end
// test: the Linux program's and the Windows program's.
#pragma once

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>

// Before X's headers: their macros (None) would stand in for names the design reaches.
#include "forms/Design.h"

#include "XSession.h"

namespace velmarot::testing {

// The runs speak Russian, as the tests' environment sets, unless a run chooses English.
inline const std::string kCountTitle = design::CountDialog.caption.In(Language::Russian);
inline const std::string kEntryTitle = design::EntryForm.caption.In(Language::Russian);
inline constexpr int kEntryClientHeight = design::EntryForm.client.height;

// A push button or an edit is clicked in its middle, a check or radio box on its mark.
constexpr Point Middle(const design::Window& window, std::string_view control)
{
    const design::Point at = design::Centre(design::InClientArea(window, control));
    return {at.x, at.y};
}
constexpr Point OnTheMark(const design::Window& window, std::string_view control)
{
    const design::Point at = design::OnTheMark(design::InClientArea(window, control));
    return {at.x, at.y};
}

inline Point CountButton(int n) { return OnTheMark(design::CountDialog, "RadioButton" + std::to_string(n)); }
inline constexpr Point kNext = Middle(design::CountDialog, "Button1");
inline Point ModeButton(int n) { return OnTheMark(design::EntryForm, "RadioButton" + std::to_string(n)); }
inline constexpr Point kNick = Middle(design::EntryForm, "Edit1");
inline constexpr Point kIdentity = Middle(design::EntryForm, "Edit2");
inline constexpr Point kImmunity = Middle(design::EntryForm, "Edit3");
inline Point FlagBox(int n) { return OnTheMark(design::EntryForm, "CheckBox" + std::to_string(n)); }
inline constexpr Point kGenerate = Middle(design::EntryForm, "Button1");

// Whether the window carries the program's icon for the task bar and the window switcher: a 16
// and a 32 pixel image, the larger with the red of its shield (no stand-in icon has it). Waits
// for it up to the time: a program may set it once its first window has painted.
inline bool CarriesTheProgramsIcon(XSession& session, Window window, int seconds = 20)
{
    const auto red = [](unsigned long argb) {
        return ((argb >> 24) & 0xFF) > 128 && ((argb >> 16) & 0xFF) > 160 && ((argb >> 8) & 0xFF) < 100
               && (argb & 0xFF) < 100;
    };
    for (int tries = 0; tries < seconds * 50; ++tries) {
        bool small = false, shield = false;
        for (const XSession::IconImage& image : session.IconOf(window)) {
            small = small || (image.width == 16 && image.height == 16);
            if (image.width == 32 && image.height == 32)
                shield = std::count_if(image.argb.begin(), image.argb.end(), red) > 8;
        }
        if (small && shield)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class EntryDriver {
public:
    // Types with keys bound for each character, or, for a program that knows only the keys its
    // layout had when it started (Wine), with the layout's own keys.
    enum class Typing { BoundKeys, LayoutKeys };

    EntryDriver(XSession& session, Typing typing) : session_(session), typing_(typing) {}

    void Type(Window window, const std::string& text)
    {
        typing_ == Typing::BoundKeys ? session_.Type(window, text) : session_.TypeOnLayout(window, text);
    }

    // Clicks in the entry form's client area, which lies below its menu bar.
    void ClickEntry(Window form, Point at)
    {
        const int menu = session_.Height(form) - kEntryClientHeight;
        session_.Click(form, {at.x, at.y + menu});
    }

    void ChooseCount(Window dialog, int n)
    {
        session_.Click(dialog, CountButton(n));
        session_.Click(dialog, kNext);
    }

    void Describe(Window form, int mode, const std::string& nick, const std::string& identity,
                  const std::string& immunity, std::initializer_list<int> flags)
    {
        ClickEntry(form, ModeButton(mode));
        ClickEntry(form, kNick);  // the first click wipes the sample nick
        Type(form, nick);
        ClickEntry(form, kIdentity);
        Type(form, identity);
        ClickEntry(form, kImmunity);
        Type(form, immunity);
        for (int n : flags)
            ClickEntry(form, FlagBox(n));
    }

    // In nick-and-password mode: Tab back to the nick, type over its sample, click to mend it;
    // Tab on to the password, type over its sample, click in it; then the immunity and the first
    // flag, and "Сгенерировать!". Each click must keep what was typed.
    void TypeOverTheSamplesClickingAfterEach(Window form, const std::string& nick, const std::string& password,
                                             const std::string& immunity)
    {
        ClickEntry(form, ModeButton(3));
        session_.PressKey("Tab", true);  // back from the checked mode to the nick, selected
        Type(form, nick);
        ClickEntry(form, kNick);
        session_.PressKey("Tab");  // the mode
        session_.PressKey("Tab");  // the password, selected
        Type(form, password);
        ClickEntry(form, kIdentity);
        ClickEntry(form, kImmunity);
        Type(form, immunity);
        ClickEntry(form, FlagBox(1));
        ClickEntry(form, kGenerate);
    }

    // "по IP-адресу", then "по Steam ID" again: the program puts the Steam ID sample back. A typed
    // nick, "Все привилегии" and the big button: the sample must be refused, not written.
    void ChooseTheSteamIdAgainAfterTheAddress(Window form, const std::string& nick)
    {
        ClickEntry(form, ModeButton(2));
        ClickEntry(form, ModeButton(1));
        ClickEntry(form, kNick);
        Type(form, nick);
        ClickEntry(form, FlagBox(16));
        ClickEntry(form, kGenerate);
    }

    // A Steam ID made from the sample in the field (as a layout without Latin letters allows):
    // its account number's six digits deleted and `digits` typed instead. The caret must already
    // be in the field.
    void MendTheSteamIdSample(Window form, const std::string& digits)
    {
        session_.WaitForFocus(form);
        session_.PressKey("End");
        for (int i = 0; i < 6; ++i)
            session_.PressKey("BackSpace");
        Type(form, digits);
    }

    // In Steam ID mode: a nick, then Tab to the identity and a Steam ID typed there from its
    // sample; then "по IP-адресу" and "по Steam ID" again, "Все привилегии" and the big button.
    void TypeASteamIdAndComeBackToItFromTheAddress(Window form, const std::string& nick, const std::string& digits)
    {
        ClickEntry(form, ModeButton(1));
        ClickEntry(form, kNick);
        Type(form, nick);
        session_.PressKey("Tab");  // the mode
        session_.PressKey("Tab");  // the Steam ID
        MendTheSteamIdSample(form, digits);
        ClickEntry(form, ModeButton(2));
        ClickEntry(form, ModeButton(1));
        ClickEntry(form, FlagBox(16));
        ClickEntry(form, kGenerate);
    }

    // On a later admin: "по Steam ID", a Steam ID typed from its sample, then "по IP-адресу",
    // whose sample the program puts in; a nick, "Все привилегии" and the big button.
    void TypeASteamIdThenChooseTheAddress(Window form, const std::string& nick, const std::string& digits)
    {
        ClickEntry(form, ModeButton(1));
        ClickEntry(form, kNick);
        Type(form, nick);
        session_.PressKey("Tab");
        session_.PressKey("Tab");
        MendTheSteamIdSample(form, digits);
        ClickEntry(form, ModeButton(2));
        ClickEntry(form, FlagBox(16));
        ClickEntry(form, kGenerate);
    }

private:
    XSession& session_;
    Typing typing_;
};

}  // namespace velmarot::testing
