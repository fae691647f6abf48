// What the program can tell of an existing admins_simple.ini before and after it writes to it:
// whether it already holds admins, what SourceMod will make of it together with the server's
// core.cfg and admin_groups.cfg beside it, and what a new line adds to an admin already there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/AdminLine.h"
#include "core/FileSystem.h"
#include "core/ServerCheck.h"

namespace velmarot {

// The lines that may hold an admin: neither empty, nor blank, nor a comment ("//" or ";"). Asked
// about before a run replaces the file, so a line SourceMod would skip still counts: it is the
// user's, and replacing it needs their word.
std::size_t AdminLineCount(std::string_view content);
bool HoldsAdmins(std::string_view content);

struct ServerFileCheck {
    std::string report;  // the check window's text
    // core.cfg's password key when core.cfg is beside the file and could be read; empty: none.
    std::optional<std::string> passInfoVar;
};

// The check command on the file at `path`, with core.cfg and admin_groups.cfg from its folder.
ServerFileCheck CheckServerFile(const std::string& path, FileSystem& files);
inline std::string CheckReport(const std::string& path, FileSystem& files)
{
    return CheckServerFile(path, files).report;
}

// The server's configs folder read whole, when `path` is one of its admin files (admins.cfg or
// admins_simple.ini) and the folder holds another of the files the server reads admins from, as
// every server's does. A file of another name, or one alone in its folder, is a copy the user
// keeps: checked on its own, so that a group the copy names is not said to be missing from a
// folder that was never the server's.
std::optional<FolderFiles> ServersConfigsFolder(const std::string& path, FileSystem& files, ServerSystem system);

// core.cfg's password key beside the file at `path`: nothing when core.cfg is not there or
// cannot be read.
std::optional<std::string> PassInfoVarBeside(const std::string& path, FileSystem& files);

// What SourceMod makes of `line` added after `content` when it names an admin the file already
// has: the reader's words for the merge. Nothing when the identity is new.
std::optional<std::string> RepeatedAdminNote(std::string_view content, const AdminLine& line);

}  // namespace velmarot
