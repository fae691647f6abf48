// What the entry form needs to work on admins.cfg: which format a chosen file is (and the server's
// files the program never writes), the admin the form describes as a section of admins.cfg, and
// the groups admin_groups.cfg beside the file offers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/AdminFile.h"
#include "core/AdminLine.h"
#include "core/AdminsCfgWriter.h"
#include "core/FileSystem.h"
#include "core/ServerFacts.h"

namespace velmarot {

// The chosen file's format, or why the program will not write it.
struct TargetFormat {
    std::optional<AdminFormat> format;
    std::string refusal;  // the whole message, when there is no format
};

// By the file's name first: admins.cfg, admins_simple.ini, or admin_groups.cfg and core.cfg,
// which are refused. Any other name by what the file holds: a top-level "Admins" section is
// admins.cfg's, "Groups" or "Core" the files refused; the rest, and a file not there or not
// readable, the simple list.
TargetFormat FormatOfTarget(const std::string& path, FileSystem& files);

// The form's admin as its own section: named by the nick, identified as its mode says, the
// nick-and-password mode's password with it.
NewCfgAdmin CfgAdminOf(const AdminEntry& entry, std::vector<std::string> groups);

// admin_groups.cfg's groups beside the file at `path`; nothing when it is not there or could
// not be read.
std::optional<ServerGroups> GroupsBeside(const std::string& path, FileSystem& files);

// The groups' names, to be offered.
std::vector<std::string> GroupNames(const ServerGroups& groups);

}  // namespace velmarot
