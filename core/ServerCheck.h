// What SourceMod ends up with from one configs folder: admin_groups.cfg's groups, then admins.cfg's
// admins, then admins_simple.ini's lines changing the same cache, so one identity in both files is
// one admin. Each admin once with the lines of each file it came from, every problem at its file
// and line, and the report the check shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/AdminsCfgReader.h"
#include "core/FileSystem.h"
#include "core/ServerConfigs.h"
#include "core/SimpleFileReader.h"

namespace velmarot {

enum class ServerFile { AdminsCfg, SimpleFile, AdminGroups, CoreCfg };

// The file's own name, as the folder holds it.
const char* ServerFileName(ServerFile file);

struct FolderProblem {
    ServerFile file = ServerFile::AdminsCfg;
    ReadProblem problem;  // line 0: of the file as a whole
    bool operator==(const FolderProblem&) const = default;
};

struct FolderAdmin {
    ServerAdmin admin;                  // what SourceMod has once both files are read
    std::string flagsWithGroups;        // its own flags and its groups', each once
    std::optional<std::string> name;    // the first admins.cfg section's name
    std::vector<int> adminsCfgLines;    // the sections that made or changed it
    std::vector<int> simpleFileLines;   // the lines that made or changed it
};

// The folder's files, each there with its bytes or reading, missing, or failing to be read.
struct FolderFiles {
    FileBeside<std::string> adminsCfg;
    FileBeside<std::string> simpleFile;
    FileBeside<GroupDefinitions> adminGroups;
    FileBeside<PassInfoVarReading> coreCfg;
};

struct FolderCheck {
    std::vector<FolderAdmin> admins;      // admins.cfg's in their order, then those only the simple file has
    std::vector<FolderProblem> problems;  // by file, then by line
    std::vector<std::string> notes;       // files missing or unreadable
};

FolderCheck CheckServerFiles(const FolderFiles& files, ServerSystem system);

// The folder of `anyFilePath` (admins.cfg, admins_simple.ini or admin_groups.cfg), read and checked.
FolderFiles ReadServerFolder(const std::string& anyFilePath, FileSystem& files, ServerSystem system);

// The check window's text: how many admins, the notes, the problems by file and line, each admin.
std::string FolderReportText(const FolderCheck& check);

}  // namespace velmarot
