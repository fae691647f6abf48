// The generate command behind the entry form's big button: check the inputs, count the admin,
// write its line, and prepare the form for the next admin or announce the finished file. With it
// what the command shares with the form's other handlers: the texts the program puts on the
// form (the samples, the button's captions) and the reset of the form's controls.
#pragma once

#include <string>

#include "core/AdminFile.h"
#include "core/AdminLine.h"
#include "core/EntryState.h"
#include "core/EntryView.h"
#include "core/Texts.h"

namespace velmarot {


// What the program puts in the fields as an example: the nick, then each mode's identity.
inline constexpr char SampleNick[] = "Brelk";
inline constexpr char SampleSteamId[] = "STEAM_0:1:234567";
inline constexpr char SampleAddress[] = "192.168.1.2";
inline constexpr char SamplePassword[] = "GoRRi7aX";

// Writes the run's admins into `file`: the program's is admins_simple.ini in the current folder.
// Into admins.cfg each admin is added as its own section, with the groups the user chooses among
// admin_groups.cfg's beside it.
void Generate(EntryState& state, EntryView& view, AdminFile& file);

// Only reads: reading a text or a checked state raises no event.
AdminEntry ReadAdminEntry(const EntryState& state, const EntryView& view);

// Puts a text of the program's own into an edit: the change event it raises is not the user's.
void SetProgramText(EntryState& state, EntryView& view, Control edit, const std::string& text);

// The control changes both resets make, in their order: the nick back to its sample, the fields
// and the flag group hidden, the boxes unchecked. The show reset unchecks the mode choices
// first, the reset after a written admin last.
enum class ModeButtons { UncheckFirst, UncheckLast };
void ResetEntryControls(EntryState& state, EntryView& view, ModeButtons modeButtons);

// Puts the form back to waiting for a mode, keeping the run's count.
void NextEntryReset(EntryState& state, EntryView& view);

}  // namespace velmarot
