// The output file: one admin line written per generate press, opened and closed each time.
#pragma once

#include <optional>
#include <string>

#include "core/AdminLine.h"

namespace velmarot {

inline constexpr char AdminFileName[] = "admins_simple.ini";

// Writes the line with each line feed stored as CR LF, truncating the file for the first admin of
// a run and appending otherwise. On failure returns the reason; a file that was opened is cut
// back to its length before the call (to nothing for a first admin), so no half line stays
// behind, and a file that could not be opened is left as it was.
std::optional<std::string> WriteAdminLine(const AdminLine& line, bool firstOfRun,
                                          const std::string& path);

}  // namespace velmarot
