// What the program can tell of an existing admins_simple.ini before it writes to it: whether it
// already holds admins, and the report of the file check command.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/FileSystem.h"

namespace velmarot {

// The lines that may hold an admin: neither empty, nor blank, nor a comment ("//" or ";").
std::size_t AdminLineCount(std::string_view content);
bool HoldsAdmins(std::string_view content);

// The check command's report on the file at `path`.
std::string CheckReport(const std::string& path, FileSystem& files);

}  // namespace velmarot
