// core.cfg's PassInfoVar and admin_groups.cfg's groups from the SMC reader's events, and the two
// files found beside admins_simple.ini.
#include "core/ServerConfigs.h"

#include "core/Paths.h"
#include "core/SteamId.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

constexpr char PassInfoVarKey[] = "PassInfoVar";

constexpr char GroupsSection[] = "Groups";
constexpr char FlagsKey[] = "flags";
constexpr char ImmunityKey[] = "immunity";

// What strtoul(text, 10) gives, cut to 32 bits as the plugin keeps it; nothing when it reads no
// digit.
std::optional<std::uint32_t> LeadingNumber(std::string_view text, ServerSystem system)
{
    const ServerNumber number = ReadServerNumber(text, system);
    if (number.consumed == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(number.value);
}

// Keeps each letter once, in a to z order, as the group's flags are a set.
std::string WithStockFlags(const std::string& flags, std::string_view added)
{
    FlagSet granted;
    granted.Add(flags);
    granted.Add(added);
    return granted.Letters();
}

struct ImmunityKeyFound {
    std::string group;
    std::string value;
    std::size_t line = 0;
};

// Follows the plugin's place in the file: inside the top-level "Groups", and in which group.
// Sections it does not know (another top-level one, anything inside a group) hold nothing it reads.
class GroupWalk {
public:
    explicit GroupWalk(GroupDefinitions& definitions) : definitions_(definitions) {}

    void Take(const SmcEvent& event)
    {
        switch (event.type) {
        case SmcEvent::Type::SectionStart: return Enter(event.name);
        case SmcEvent::Type::SectionEnd: return Leave();
        case SmcEvent::Type::KeyValue: return Pair(event);
        }
    }

    const std::vector<ImmunityKeyFound>& ImmunityKeys() const { return immunityKeys_; }

private:
    void Enter(const std::string& name)
    {
        ++depth_;
        if (depth_ == 1)
            inGroups_ = name == GroupsSection;
        else if (depth_ == 2 && inGroups_)
            EnterGroup(name);
    }

    // A group is made at its `{`, empty or not; a name used again is the same group.
    void EnterGroup(const std::string& name)
    {
        definitions_.groups.try_emplace(name);
        group_ = name;
    }

    void Leave()
    {
        if (depth_ == 2)
            group_.reset();
        --depth_;
    }

    void Pair(const SmcEvent& event)
    {
        if (!group_ || depth_ != 2)
            return;
        ServerGroup& group = definitions_.groups[*group_];
        if (event.name == FlagsKey)
            group.flags = WithStockFlags(group.flags, event.value);
        else if (event.name == ImmunityKey)
            immunityKeys_.push_back({*group_, event.value, event.line});
    }

    GroupDefinitions& definitions_;
    std::size_t depth_ = 0;
    bool inGroups_ = false;
    std::optional<std::string> group_;
    std::vector<ImmunityKeyFound> immunityKeys_;
};

// The plugin reads the immunity keys in a second pass over the whole file, so that a key may name a
// group defined further down: "*" and "$" are the old levels 2 and 1, a number sets the level, and
// anything else names a group (after an optional "@") whose members this group is immune to.
void ApplyImmunity(const ImmunityKeyFound& key, GroupDefinitions& definitions, ServerSystem system)
{
    ServerGroup& group = definitions.groups[key.group];
    if (key.value == "*") {
        group.immunity = 2;
    } else if (key.value == "$") {
        group.immunity = 1;
    } else if (const std::optional<std::uint32_t> level = LeadingNumber(key.value, system)) {
        group.immunity = *level;
    } else {
        const std::string named = key.value.starts_with('@') ? key.value.substr(1) : key.value;
        if (!definitions.groups.contains(named))
            definitions.unknownImmunityGroups.push_back({key.group, named, key.line});
    }
}

template <typename Reading, typename Reader>
FileBeside<Reading> ReadBeside(const std::string& path, FileSystem& files, ServerSystem system, Reader read)
{
    const FileBeside<std::string> bytes = BytesAt(path, files);
    if (!bytes.reading)
        return {std::nullopt, bytes.failure};
    return {read(*bytes.reading, system), std::nullopt};
}

}  // namespace

// What is at `path`: nothing when it is missing, the failure when it is no file that can be read,
// otherwise its bytes.
FileBeside<std::string> BytesAt(const std::string& path, FileSystem& files)
{
    const FileResult<FileInfo> info = files.Inspect(path);
    // Windows says a file in a folder that is not there is an error; here it is one more file
    // that is not there.
    if (!info && info.error.failure == FileFailure::NoSuchFolder)
        return {};
    if (!info)
        return {std::nullopt, info.error};
    switch (info.value->kind) {
    case FileKind::Missing: return {};
    case FileKind::Folder: return {std::nullopt, FileError{FileFailure::Folder, 0}};
    case FileKind::Other: return {std::nullopt, FileError{FileFailure::NotRegularFile, 0}};
    case FileKind::Regular: break;
    }
    FileResult<std::string> bytes = files.ReadAll(path);
    if (!bytes)
        return {std::nullopt, bytes.error};
    return {std::move(bytes.value), std::nullopt};
}

PassInfoVarReading ReadPassInfoVar(std::string_view coreCfgBytes, ServerSystem system)
{
    const SmcReading smc = ReadSmc(coreCfgBytes, system);
    PassInfoVarReading reading;
    reading.syntaxError = smc.error;
    for (const SmcEvent& event : smc.events) {
        if (event.type != SmcEvent::Type::KeyValue || event.name != PassInfoVarKey)
            continue;
        reading.written = event.value;
        if (event.value != StockPassInfoVar)
            reading.key = event.value;
    }
    reading.passwordsWork = !reading.key.empty();
    return reading;
}

std::optional<std::string> PassInfoVarProblem(const PassInfoVarReading& reading, bool passwordAdmins,
                                              bool nameAdmins)
{
    if (reading.passwordsWork || (!passwordAdmins && !nameAdmins))
        return std::nullopt;
    return PassInfoVarWarning(reading.written, passwordAdmins, nameAdmins);
}

GroupDefinitions ReadGroupDefinitions(std::string_view adminGroupsBytes, ServerSystem system)
{
    const SmcReading smc = ReadSmc(adminGroupsBytes, system);
    GroupDefinitions definitions;
    definitions.syntaxError = smc.error;
    GroupWalk walk(definitions);
    for (const SmcEvent& event : smc.events)
        walk.Take(event);
    for (const ImmunityKeyFound& key : walk.ImmunityKeys())
        ApplyImmunity(key, definitions, system);
    return definitions;
}

ServerFolder LookBeside(const std::string& simpleFilePath, FileSystem& files, ServerSystem system)
{
    const std::string folder = FolderOf(simpleFilePath);
    ServerFolder found;
    found.coreCfg = ReadBeside<PassInfoVarReading>(folder + CoreCfgName, files, system, ReadPassInfoVar);
    found.adminGroups =
        ReadBeside<GroupDefinitions>(folder + AdminGroupsName, files, system, ReadGroupDefinitions);
    return found;
}

}  // namespace velmarot
