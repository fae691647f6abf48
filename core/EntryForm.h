// What each event of the entry form does: the mode choice with its sample texts and each mode's
// typed identity, the one-time wiping of the samples, the touched flags (only the user's own
// texts count), the immunity's digit filter, "Все привилегии" against the single flags, the
// reset on every showing, the restart command and closing, and the file commands: choosing the
// file the run writes and checking it. The form's handlers each call one of
// these; they act on the form only through the entry view.
#pragma once

#include <string>

#include "core/AdminFile.h"
#include "core/EntryState.h"
#include "core/EntryView.h"
#include "core/Generate.h"

namespace velmarot {

class EntryFormLogic {
public:
    EntryFormLogic(EntryState& state, EntryView& view) : state_(state), view_(view) {}

    // The identity gets back what the user typed in this mode during this admin, or else the
    // mode's sample, which counts as untouched and is wiped by the next click.
    void ChooseMode(AdminMode mode);
    // A click in the nick or the identity wipes the field while it still holds the program's
    // sample.
    void EditClick(Control edit);
    // A change of the nick's or the identity's text. The user's: the field is touched, the
    // sample wipe disarmed, and a typed identity kept for its mode. The program's own: nothing.
    void EditChange(Control edit);
    void AllPrivilegesClick();
    void SingleFlagClick(int flag);
    void ShowFormReset();
    void Restart();
    void Close();
    void Generate();
    // The chosen file is where the next press writes, as the first admin of a run does, in the
    // format its name or content tells; a file the program only reads is refused with the reason.
    void ChooseFile();
    // The check of the file the next press writes, in a report window.
    void CheckFile();

private:
    EntryState& state_;
    EntryView& view_;
    AdminFile file_{AdminFileName};  // in the folder the program was started from
};

// The entry form's events, and the one binding of each control's events to the logic above: the
// real form's handlers and the tests' fake view both raise events through it.
enum class EntryEvent { Click, Change, Show };
// Runs what the event of the control does; false when the control has no handler for it.
bool RaiseEntryEvent(EntryFormLogic& logic, Control control, EntryEvent event);

// The immunity's key filter: exactly the digits "0" to "9" and backspace pass; every other
// character becomes 0 and is discarded.
void FilterImmunityKey(char32_t& key);

}  // namespace velmarot
