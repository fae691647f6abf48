// The generate command behind the entry form's big button: check the inputs, count the admin,
// write its line, and prepare the form for the next admin or announce the finished file.
#pragma once

#include <string>

#include "core/AdminFile.h"
#include "core/AdminLine.h"
#include "core/EntryState.h"
#include "core/EntryView.h"

namespace velmarot {

inline constexpr char ErrorCaption[] = "Ошибка";
inline constexpr char SampleNick[] = "Brelk";
inline constexpr char LastAdminCaption[] = "Сгенерировать!";
inline constexpr char NextAdminCaption[] = "След. админ!";

// Writes the run's lines into `file`: the program's is admins_simple.ini in the current folder.
void Generate(EntryState& state, EntryView& view, AdminFile& file);

// Only reads: reading a text or a checked state raises no event.
AdminEntry ReadAdminEntry(const EntryState& state, const EntryView& view);

// Puts the form back to waiting for a mode, keeping the run's count.
void NextEntryReset(EntryState& state, EntryView& view);

}  // namespace velmarot
