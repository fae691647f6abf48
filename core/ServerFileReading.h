// What SourceMod on a known system makes of an admins_simple.ini's bytes together with core.cfg
// and admin_groups.cfg beside it, kept as admins and problems rather than as the check window's
// text, for the command line to print by line or as data.
#pragma once

#include <string>
#include <vector>

#include "core/FileSystem.h"
#include "core/ServerFacts.h"
#include "core/SimpleFileReader.h"

namespace velmarot {

struct ServerFileReading {
    SimpleFileReading reading;  // core.cfg's word on password admins among the problems
    std::vector<std::string> besideNotes;  // a file beside that could not be read, or stopped early
};

// `path` names the file whose bytes these are; the files beside come from its folder.
ServerFileReading ReadWithFilesBeside(const std::string& bytes, const std::string& path, FileSystem& files,
                                      ServerSystem system);

}  // namespace velmarot
