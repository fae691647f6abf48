// What SourceMod on a known system makes of an admins_simple.ini's bytes together with core.cfg
// and admin_groups.cfg beside it, kept as admins and problems rather than as the check window's
// text, for the command line to print by line or as data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/FileSystem.h"
#include "core/ServerFacts.h"
#include "core/SimpleFileReader.h"

namespace velmarot {

struct ServerFileReading {
    SimpleFileReading reading;  // core.cfg's word on password admins among the problems
    std::vector<std::string> besideNotes;  // a file beside that could not be read, or stopped early
    std::optional<std::string> passInfoVar;  // core.cfg's password key, when it was read; empty: none
};

// `path` names the file whose bytes these are; the files beside come from its folder. With no
// system known (a desktop holding a copy of the server's files), the file is read as both systems
// read it and the files beside as a Linux server does, the stricter of the two.
ServerFileReading ReadWithFilesBeside(const std::string& bytes, const std::string& path, FileSystem& files,
                                      std::optional<ServerSystem> system);

}  // namespace velmarot
