// Telling admins.cfg and the files the program never writes from the simple list, and putting
// the form's admin into admins.cfg's terms.
#include "core/AdminsCfgTarget.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/AdminsCfgReader.h"
#include "core/ServerConfigs.h"
#include "core/SmcReader.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

constexpr char GroupsSectionName[] = "Groups";
constexpr char CoreSectionName[] = "Core";

// The server's files are read as a Linux server reads them, the stricter of the two.
constexpr ServerSystem kBesideSystem = ServerSystem::Linux;

TargetFormat Refused(std::string message)
{
    return {std::nullopt, std::move(message)};
}

std::optional<TargetFormat> FormatByItsName(const std::string& name)
{
    if (name == AdminsCfgName)
        return TargetFormat{AdminFormat::AdminsCfg, {}};
    if (name == AdminFileName)
        return TargetFormat{AdminFormat::SimpleList, {}};
    if (name == AdminGroupsName)
        return Refused(GroupsFileNotTargetMessage(name));
    if (name == CoreCfgName)
        return Refused(CoreCfgNotTargetMessage(name));
    return std::nullopt;
}

// The first top-level section the server finds in the bytes, if any.
std::optional<std::string> FirstTopSection(std::string_view bytes)
{
    for (const SmcEvent& event : ReadSmc(bytes, kBesideSystem).events) {
        if (event.type == SmcEvent::Type::SectionStart)
            return event.name;
    }
    return std::nullopt;
}

TargetFormat FormatByContent(const std::string& path, const std::string& name, FileSystem& files)
{
    const FileResult<FileInfo> info = files.Inspect(path);
    if (!info || info.value->kind != FileKind::Regular)
        return {AdminFormat::SimpleList, {}};  // the press says what is wrong with it
    const FileResult<std::string> bytes = files.ReadAll(path);
    if (!bytes)
        return {AdminFormat::SimpleList, {}};
    const std::optional<std::string> section = FirstTopSection(*bytes.value);
    if (section == AdminsSectionName)
        return {AdminFormat::AdminsCfg, {}};
    if (section == GroupsSectionName)
        return Refused(GroupsFileNotTargetMessage(name));
    if (section == CoreSectionName)
        return Refused(CoreCfgNotTargetMessage(name));
    return {AdminFormat::SimpleList, {}};
}

AuthMethod MethodOf(AdminMode mode)
{
    switch (mode) {
    case AdminMode::IpAddress:
        return AuthMethod::Ip;
    case AdminMode::NickPassword:
        return AuthMethod::Name;
    case AdminMode::None:
    case AdminMode::SteamId:
        break;
    }
    return AuthMethod::Steam;
}

// The form's boxes by the server's letters: the single flags a onwards, all privileges z.
std::string FlagLettersOf(const AdminEntry& entry)
{
    if (entry.AllPrivileges)
        return std::string(1, StockFlagLetters.back());
    std::string letters;
    for (std::size_t flag = 1; flag <= SingleFlagCount; ++flag) {
        if (entry.Flag(flag))
            letters += StockFlagLetters[flag - 1];
    }
    return letters;
}

// The form lets only digits through; an empty field is no immunity.
std::uint32_t ImmunityOf(const std::string& text)
{
    std::uint32_t immunity = 0;
    std::from_chars(text.data(), text.data() + text.size(), immunity);
    return immunity;
}

}  // namespace

TargetFormat FormatOfTarget(const std::string& path, FileSystem& files)
{
    const std::string name = std::filesystem::path(path).filename().string();
    if (std::optional<TargetFormat> byName = FormatByItsName(name))
        return *byName;
    return FormatByContent(path, name, files);
}

NewCfgAdmin CfgAdminOf(const AdminEntry& entry, std::vector<std::string> groups)
{
    NewCfgAdmin admin;
    admin.name = entry.Nick;
    admin.method = MethodOf(entry.Mode);
    if (entry.Mode == AdminMode::NickPassword) {
        admin.identity = entry.Nick;
        admin.password = entry.Identity;
    } else {
        admin.identity = entry.Identity;
    }
    admin.flags = FlagLettersOf(entry);
    admin.immunity = ImmunityOf(entry.Immunity);
    admin.groups = std::move(groups);
    return admin;
}

std::optional<ServerGroups> GroupsBeside(const std::string& path, FileSystem& files)
{
    const ServerFolder beside = LookBeside(path, files, kBesideSystem);
    if (!beside.adminGroups.reading)
        return std::nullopt;
    return beside.adminGroups.reading->groups;
}

std::vector<std::string> GroupNames(const ServerGroups& groups)
{
    std::vector<std::string> names;
    names.reserve(groups.size());
    for (const auto& [name, group] : groups)
        names.push_back(name);
    return names;
}

}  // namespace velmarot
