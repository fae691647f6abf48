// The reader of admins_simple.ini given admin_groups.cfg's groups, then core.cfg's password key
// said at the first admin that needs one.
#include "core/ServerFileReading.h"

#include <algorithm>
#include <optional>

#include "core/FileFailure.h"
#include "core/ServerConfigs.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

bool NeedsPassword(const ServerAdmin& admin)
{
    // A name admin counts even without a password, since it too can work only when a password key
    // is set.
    return admin.hasPassword || admin.method == AuthMethod::Name;
}

void AddPassInfoVarProblem(const PassInfoVarReading& coreCfg, SimpleFileReading& reading)
{
    const auto first = std::find_if(reading.admins.begin(), reading.admins.end(), NeedsPassword);
    // The problem is shown at the first such admin's first line, so without one there is nowhere
    // to put it.
    if (first == reading.admins.end() || first->lines.empty())
        return;
    const bool passwords = std::any_of(reading.admins.begin(), reading.admins.end(),
                                       [](const ServerAdmin& a) { return a.hasPassword; });
    const bool names = std::any_of(reading.admins.begin(), reading.admins.end(),
                                   [](const ServerAdmin& a) { return a.method == AuthMethod::Name; });
    if (const auto problem = PassInfoVarProblem(coreCfg, passwords, names)) {
        reading.problems.push_back({first->lines.front(), *problem, false});
        std::stable_sort(reading.problems.begin(), reading.problems.end(),
                         [](const ReadProblem& a, const ReadProblem& b) { return a.line < b.line; });
    }
}

template <typename Reading>
void NoteFailure(const FileBeside<Reading>& beside, const char* name, std::vector<std::string>& notes)
{
    // A missing file has neither failure nor reading and gets no note. A syntax error is noted
    // though what came before it is still used.
    if (beside.failure)
        notes.push_back(CouldNotReadMessage(name, *beside.failure) + ".");
    else if (beside.reading && beside.reading->syntaxError)
        notes.push_back(ServerFileSyntaxErrorText(name, beside.reading->syntaxError->line,
                                                  SmcErrorMessage(beside.reading->syntaxError->kind)));
}

}  // namespace

ServerFileReading ReadWithFilesBeside(const std::string& bytes, const std::string& path, FileSystem& files,
                                      std::optional<ServerSystem> system)
{
    const ServerFolder beside = LookBeside(path, files, system.value_or(ServerSystem::Linux));
    // Stays without a value when admin_groups.cfg is missing or unreadable, which differs from a
    // file that defines no group.
    std::optional<ServerGroups> groups;
    if (beside.adminGroups.reading)
        groups = beside.adminGroups.reading->groups;
    // With no system given, the admin file goes to the reader for both, while the files beside it
    // were read as on Linux.
    ServerFileReading result{system ? ReadSimpleFile(bytes, {*system, groups}) : ReadSimpleFileForBoth(bytes, groups),
                             {}, std::nullopt};
    if (beside.coreCfg.reading) {
        AddPassInfoVarProblem(*beside.coreCfg.reading, result.reading);
        // An empty text means core.cfg was read and gives no usable key; no value means it wasn't
        // read.
        result.passInfoVar = beside.coreCfg.reading->key;
    }
    NoteFailure(beside.coreCfg, CoreCfgName, result.besideNotes);
    NoteFailure(beside.adminGroups, AdminGroupsName, result.besideNotes);
    return result;
}

}  // namespace velmarot
