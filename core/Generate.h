// The generate command behind the entry form's big button: check the inputs, count the admin,
// write its line, and prepare the form for the next admin or announce the finished file.
#pragma once

#include <string>

#include "core/AdminLine.h"
#include "core/EntryState.h"
#include "core/EntryView.h"

namespace velmarot {

inline constexpr char ErrorCaption[] = "Ошибка";
inline constexpr char SampleNick[] = "Brelk";
inline constexpr char LastAdminCaption[] = "Сгенерировать!";
inline constexpr char NextAdminCaption[] = "След. админ!";

// Writes to the file at `path`: the program passes admins_simple.ini in the current directory.
void Generate(EntryState& state, EntryView& view, const std::string& path);

// Only reads: reading a text or a checked state raises no event.
AdminEntry ReadAdminEntry(const EntryState& state, const EntryView& view);

// Puts the form back to waiting for a mode, keeping the run's count.
void NextEntryReset(EntryState& state, EntryView& view);

}  // namespace velmarot
