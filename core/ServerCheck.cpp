// The check of a whole configs folder: the three admin files read in the server's order into one
// cache, admins_simple.ini's lines replayed on the admins admins.cfg made, and the report.
#include "core/ServerCheck.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/Paths.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

using AdminKey = std::pair<AuthMethod, std::string>;

std::string Quoted(std::string_view text)
{
    return InQuotes(std::string(text));
}

// The two sets of letters are joined and nothing is taken away: "bc" with "ab" added gives "abc".
std::string MergedFlags(const std::string& flags, const std::string& added)
{
    FlagSet set;
    set.Add(flags);
    set.Add(added);
    return set.Letters();
}

// One admins_simple.ini line on an admin of the shared cache, as the simple file's reader applies it.
void Replay(const SimpleLineChange& change, const ServerGroups& groups, ServerAdmin& admin)
{
    // A line's own immunity replaces the earlier one and can lower it; a group joined below can
    // then raise it again. With 50 from admins.cfg, a line giving 10 and a new group of 20 first
    // sets 10, then max(10, 20) = 20.
    if (change.immunity)
        admin.immunity = *change.immunity;
    // A group the admin already has is skipped whole, its immunity included, so the line's own
    // number stands. A name missing from `groups` still joins the list but raises nothing.
    if (change.group && std::find(admin.groups.begin(), admin.groups.end(), *change.group) == admin.groups.end()) {
        admin.groups.push_back(*change.group);
        if (const auto group = groups.find(*change.group); group != groups.end())
            admin.immunity = std::max(admin.immunity, group->second.immunity);
    }
    admin.flags = MergedFlags(admin.flags, change.flags);
    // A change with no password keeps the earlier one, while one with an empty password clears it
    // and hasPassword with it.
    if (change.password) {
        admin.password = *change.password;
        admin.hasPassword = !admin.password.empty();
    }
}

// Good for one Check: the result is moved out at its end. `files` is held by reference, so it has
// to outlive the reader.
class FolderReader {
public:
    FolderReader(const FolderFiles& files, ServerSystem system) : files_(files), system_(system) {}

    FolderCheck Check()
    {
        // The order matters: both admin files are read with groups_, the simple file looks its
        // admins up in known_, which admins.cfg fills, and the password check scans the finished
        // list.
        ReadGroups();
        ReadAdminsCfg();
        ReadSimpleFile();
        CheckPasswords();
        // Done after both files, because a replayed line can still add flags or groups.
        for (FolderAdmin& admin : check_.admins)
            admin.flagsWithGroups = FlagsWithGroups(admin.admin);
        std::stable_sort(check_.problems.begin(), check_.problems.end(), [](const FolderProblem& a, const FolderProblem& b) {
            return a.file != b.file ? a.file < b.file : a.problem.line < b.problem.line;
        });
        return std::move(check_);
    }

private:
    void Add(ServerFile file, const std::vector<ReadProblem>& problems)
    {
        for (const ReadProblem& p : problems)
            check_.problems.push_back({file, p});
    }

    // Says whether the file can be read; a note when it is missing or cannot be.
    template <typename T>
    bool Present(ServerFile file, const FileBeside<T>& beside)
    {
        // With neither a failure nor a reading the file isn't there. True is returned only with a
        // reading, so callers may dereference it.
        if (beside.failure)
            check_.notes.push_back(CouldNotReadMessage(ServerFileName(file), *beside.failure));
        else if (!beside.reading)
            check_.notes.push_back(ServerFileMissingText(ServerFileName(file)));
        return beside.reading.has_value();
    }

    // Without admin_groups.cfg the server has no group at all.
    void ReadGroups()
    {
        if (!Present(ServerFile::AdminGroups, files_.adminGroups))
            return;
        const GroupDefinitions& definitions = *files_.adminGroups.reading;
        groups_ = definitions.groups;
        for (const UnknownImmunityGroup& unknown : definitions.unknownImmunityGroups)
            check_.problems.push_back({ServerFile::AdminGroups,
                                       {static_cast<int>(unknown.line), ImmunityGroupNotFoundProblem(unknown.group, unknown.named), true}});
        // A syntax error doesn't drop the groups read before it: groups_ has already taken them.
        if (const auto& error = definitions.syntaxError)
            check_.problems.push_back({ServerFile::AdminGroups,
                                       {static_cast<int>(error->line),
                                        ServerFileSyntaxErrorText(AdminGroupsName, error->line, SmcErrorMessage(error->kind)), true}});
    }

    void ReadAdminsCfg()
    {
        if (!Present(ServerFile::AdminsCfg, files_.adminsCfg))
            return;
        // Needs the namespace, as the member of the same name hides the free function.
        const AdminsCfgReading reading = velmarot::ReadAdminsCfg(*files_.adminsCfg.reading, {system_, groups_});
        Add(ServerFile::AdminsCfg, reading.problems);
        for (const ServerAdmin& admin : reading.admins) {
            // front() needs the admin to carry at least one line. flagsWithGroups stays empty
            // until Check fills it in.
            FolderAdmin folderAdmin{admin, {}, NameOfSectionAt(reading, admin.lines.front()), admin.lines, {}};
            // Taken before the push, so size() is the new admin's index. An index stays right when
            // the vector grows and moves its elements; a pointer wouldn't.
            known_[{admin.method, admin.identity}] = check_.admins.size();
            check_.admins.push_back(std::move(folderAdmin));
        }
    }

    static std::optional<std::string> NameOfSectionAt(const AdminsCfgReading& reading, int line)
    {
        for (const AdminsCfgSection& section : reading.sections) {
            if (section.line == line)
                return section.name;
        }
        return std::nullopt;
    }

    void ReadSimpleFile()
    {
        if (!Present(ServerFile::SimpleFile, files_.simpleFile))
            return;
        const SimpleFileReading reading = velmarot::ReadSimpleFile(*files_.simpleFile.reading, {system_, groups_});
        Add(ServerFile::SimpleFile, reading.problems);
        for (const ServerAdmin& admin : reading.admins) {
            const auto found = known_.find({admin.method, admin.identity});
            // An identity admins.cfg lacks is taken as the simple file's reader made it, with no
            // section name.
            if (found == known_.end()) {
                check_.admins.push_back({admin, {}, std::nullopt, {}, admin.lines});
                continue;
            }
            FolderAdmin& merged = check_.admins[found->second];
            // The changes are replayed one by one instead of copying the reader's finished admin,
            // which holds nothing of what admins.cfg gave.
            for (const SimpleLineChange& change : admin.changes)
                Replay(change, groups_, merged.admin);
            merged.simpleFileLines = admin.lines;
            // Comes after the replay, since the text quotes the merged outcome. It stands at the
            // identity's first simple-file line and names its first admins.cfg line.
            check_.problems.push_back({ServerFile::SimpleFile,
                                       {admin.lines.front(), AlsoInAdminsCfgProblem(merged.adminsCfgLines.front(), AdminOutcomeText(merged.admin)), false}});
        }
    }

    std::string FlagsWithGroups(const ServerAdmin& admin) const
    {
        std::string flags = admin.flags;
        for (const std::string& group : admin.groups) {
            if (const auto found = groups_.find(group); found != groups_.end())
                flags = MergedFlags(flags, found->second.flags);
        }
        return flags;
    }

    void CheckPasswords()
    {
        // Without a reading of core.cfg there is no telling whether a password key is set, so
        // nothing is reported.
        if (!files_.coreCfg.reading)
            return;
        const bool passwords = std::any_of(check_.admins.begin(), check_.admins.end(),
                                           [](const FolderAdmin& a) { return a.admin.hasPassword; });
        const bool names = std::any_of(check_.admins.begin(), check_.admins.end(),
                                       [](const FolderAdmin& a) { return a.admin.method == AuthMethod::Name; });
        if (const auto text = PassInfoVarProblem(*files_.coreCfg.reading, passwords, names))
            check_.problems.push_back({ServerFile::CoreCfg, {0, *text, false}});
    }

    const FolderFiles& files_;
    ServerSystem system_;
    ServerGroups groups_;
    FolderCheck check_;
    // Holds admins.cfg's admins only, by method and identity together, so the same text as a name
    // and as an address stays two admins.
    std::map<AdminKey, std::size_t> known_;
};

std::string WhoText(const FolderAdmin& folderAdmin)
{
    const ServerAdmin& admin = folderAdmin.admin;
    std::string who = folderAdmin.name ? Quoted(*folderAdmin.name) + ", " : std::string();
    switch (admin.method) {
    case AuthMethod::Steam: return who + admin.written + " — " + BySteamIdText + Quoted(admin.identity);
    case AuthMethod::Ip: return who + ByAddressText + admin.identity;
    case AuthMethod::Name: return who + ByNameText + Quoted(admin.identity);
    }
    return who;
}

}  // namespace

const char* ServerFileName(ServerFile file)
{
    switch (file) {
    case ServerFile::AdminsCfg: return AdminsCfgName;
    case ServerFile::SimpleFile: return "admins_simple.ini";
    case ServerFile::AdminGroups: return AdminGroupsName;
    case ServerFile::CoreCfg: return CoreCfgName;
    }
    return "";
}

FolderCheck CheckServerFiles(const FolderFiles& files, ServerSystem system)
{
    return FolderReader(files, system).Check();
}

FolderFiles ReadServerFolder(const std::string& anyFilePath, FileSystem& files, ServerSystem system)
{
    const std::string folder = FolderOf(anyFilePath);
    const ServerFolder beside = LookBeside(anyFilePath, files, system);
    FolderFiles found;
    // The admin files stay as bytes, because reading them takes the groups, which the check hands
    // over later; the other two arrive already read.
    found.adminsCfg = BytesAt(folder + AdminsCfgName, files);
    found.simpleFile = BytesAt(folder + ServerFileName(ServerFile::SimpleFile), files);
    found.adminGroups = beside.adminGroups;
    found.coreCfg = beside.coreCfg;
    return found;
}

std::string FolderReportText(const FolderCheck& check)
{
    std::string text = AdminsKnownText(check.admins.size()) + " " + FolderProblemsFoundText(check.problems.size()) + "\n";
    for (const std::string& note : check.notes)
        text += note + "\n";
    for (const FolderProblem& p : check.problems) {
        const std::string said = p.problem.text + (p.problem.loggedBySourceMod ? std::string(LoggedBySourceModNote) : std::string());
        text += FileProblemLineText(ServerFileName(p.file), p.problem.line, said) + "\n";
    }
    if (!check.admins.empty())
        text += std::string("\n") + AdminsHeading + "\n";
    // The flags with groups are shown only when they differ from the admin's own. The texts are
    // compared as they stand, so both have to be in the same letter order.
    for (const FolderAdmin& admin : check.admins)
        text += WhoText(admin) + ": " + AdminOutcomeText(admin.admin) +
                (admin.flagsWithGroups != admin.admin.flags ? FlagsWithGroupsText(admin.flagsWithGroups) : "") + " " +
                AdminSourcesText(admin.adminsCfgLines, admin.simpleFileLines) + "\n";
    return text;
}

}  // namespace velmarot
