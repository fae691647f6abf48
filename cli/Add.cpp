// The add command: one admin through the entry form's own refusals, its line or admins.cfg
// section composed and written by the wizard's own file writing. What the form asks in a window
// is given here on the command line; the password alone comes from the standard input, never
// from the command line.
#include <algorithm>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "core/AdminFile.h"
#include "core/AdminLine.h"
#include "core/AdminsCfgTarget.h"
#include "core/AdminsCfgWriter.h"
#include "core/CliTexts.h"
#include "core/FileCheck.h"
#include "core/LineRules.h"
#include "core/Texts.h"

namespace velmarot::cli {
namespace {

constexpr char SingleFlagLetters[] = "abcdefghijklmno";
constexpr char AllPrivilegesLetter = 'z';

// The flag boxes the letters tick, or why the form could not have ticked them.
std::optional<std::string> TickFlags(const std::string& letters, AdminEntry& entry)
{
    for (char letter : letters) {
        if (letter == AllPrivilegesLetter) {
            entry.AllPrivileges = true;
            continue;
        }
        const std::string_view known = SingleFlagLetters;
        const std::size_t at = known.find(letter);
        if (at == std::string_view::npos)
            return FlagLettersMessage;
        entry.Flags.at(at) = true;
    }
    const bool anySingle = letters.find_first_not_of(AllPrivilegesLetter) != std::string::npos;
    if (entry.AllPrivileges && anySingle)
        return AllPrivilegesAloneMessage;
    return std::nullopt;
}

struct Kind {
    AdminMode mode;
    std::string text;
};

std::optional<Kind> ChosenKind(const AddRequest& request)
{
    const int given = request.steam.has_value() + request.ip.has_value() + request.name.has_value();
    if (given != 1)
        return std::nullopt;
    if (request.steam)
        return Kind{AdminMode::SteamId, *request.steam};
    if (request.ip)
        return Kind{AdminMode::IpAddress, *request.ip};
    return Kind{AdminMode::NickPassword, *request.name};
}

// The entry as the form would hold it, or the message the form would show.
struct Made {
    AdminEntry entry;
    std::optional<std::string> refusal;
};

Made MakeEntry(const AddRequest& request, const Kind& kind)
{
    Made made;
    AdminEntry& entry = made.entry;
    entry.Mode = kind.mode;
    entry.Immunity = request.immunity;
    if (auto wrongFlags = TickFlags(request.flags, entry)) {
        made.refusal = std::move(wrongFlags);
        return made;
    }
    if (kind.text.empty()) {
        made.refusal = kind.mode == AdminMode::NickPassword ? EnterNickMessage : EnterIdentityMessage;
        return made;
    }
    if (kind.mode == AdminMode::NickPassword) {
        entry.Nick = kind.text;
        entry.Identity = ReadSecretLine(PasswordPrompt).value_or("");
        if (entry.Identity.empty()) {
            made.refusal = EnterIdentityMessage;
            return made;
        }
    } else {
        entry.Identity = kind.text;
    }
    if (const auto converted = ConvertibleSteamId(entry)) {
        entry.Identity = *converted;
        WriteError(SteamIdConvertedNote(*converted) + "\n");
    }
    if (const auto refusal = RefusalOf(entry))
        made.refusal = refusal->message;
    return made;
}

// The new line's number once added after `old`, which may lack its last line break.
int NewLineNumber(const std::string& old)
{
    int line = 1;
    for (char c : old)
        line += c == '\n';
    return !old.empty() && old.back() != '\n' ? line + 1 : line;
}

// What SourceMod will make of an admin the file already has and the new line together, said at
// the line the new one gets. A file that cannot be read is left to the writing, which says why.
void SayWhatTheServerMakesOfIt(const AddRequest& request, AdminFile& file, const AdminLine& line)
{
    if (request.replace)
        return;
    const AdminFile::Held held = file.Content();
    if (held.failure)
        return;
    if (const auto note = RepeatedAdminNote(held.bytes, line))
        WriteError(request.file + ":" + std::to_string(NewLineNumber(held.bytes)) + ": " + *note + "\n");
}

int AddToSimpleList(const AddRequest& request, const AdminEntry& entry)
{
    const AdminLine line = ComposeAdminLine(entry);
    AdminFile file(request.file);
    SayWhatTheServerMakesOfIt(request, file, line);
    if (request.dryRun) {
        WriteOut(line);
        return Done;
    }
    const OldAdmins old = request.replace ? OldAdmins::Replace : OldAdmins::Keep;
    if (const auto failure = file.Write(line, true, old)) {
        SayError(*failure);
        return Problems;
    }
    WriteOut(AdminAddedText(file.FullPath()) + "\n" + ReloadHint + "\n");
    return Done;
}

// What the options ask of admins_simple.ini that only admins.cfg has.
std::optional<std::string> SimpleFileRefusal(const AddRequest& request)
{
    if (!request.groups.empty())
        return GroupNotInSimpleFileText;
    if (request.nick)
        return NickNotInSimpleFileText;
    return std::nullopt;
}

// The admin as admins.cfg's section: named by --nick, or by who it is.
NewCfgAdmin CfgAdminOf(const AddRequest& request, const AdminEntry& entry)
{
    NewCfgAdmin admin = velmarot::CfgAdminOf(entry, request.groups);
    admin.name = request.nick.value_or(admin.identity);
    return admin;
}

// The file's bytes now, nothing when there is no regular file (the write says why of a folder
// or a pipe), or in `failure` why it could not be read.
std::optional<std::string> CurrentBytes(AdminFile& file, std::optional<std::string>& failure)
{
    const FileResult<FileInfo> info = file.Files().Inspect(file.Path());
    if (!info || info.value->kind != FileKind::Regular)
        return std::nullopt;
    AdminFile::Held held = file.Content();
    failure = held.failure;
    return std::move(held.bytes);
}

// The bytes the new content has that the old had not: the section, or the file made new.
std::string AddedPart(const std::string& old, const std::string& now)
{
    const auto [oldAt, nowAt] = std::mismatch(old.begin(), old.end(), now.begin(), now.end());
    const std::size_t prefix = static_cast<std::size_t>(nowAt - now.begin());
    const std::size_t room = std::min(old.size(), now.size()) - prefix;
    std::size_t suffix = 0;
    while (suffix < room && old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    return now.substr(prefix, now.size() - prefix - suffix);
}

int AddToAdminsCfg(const AddRequest& request, const AdminEntry& entry)
{
    AdminFile file(request.file);
    file.Retarget(request.file, AdminFormat::AdminsCfg);
    const NewCfgAdmin admin = CfgAdminOf(request, entry);
    const std::optional<ServerGroups> groups = GroupsBeside(request.file, file.Files());
    const auto made = [&](const std::optional<std::string>& current) {
        CfgWrite added = AddAdminToAdminsCfg(request.replace ? std::nullopt : current, admin, groups);
        return WholeContent{std::move(added.bytes), std::move(added.refusal)};
    };

    // What the writer refuses is refused before anything is written, as a line the server would
    // misread is.
    std::optional<std::string> unread;
    const std::optional<std::string> current = CurrentBytes(file, unread);
    if (unread) {
        SayError(*unread);
        return Problems;
    }
    const WholeContent preview = made(current);
    if (!preview.bytes) {
        SayError(preview.refusal);
        return Unusable;
    }
    if (request.dryRun) {
        WriteOut(request.replace ? *preview.bytes : AddedPart(current.value_or(""), *preview.bytes));
        return Done;
    }
    if (const auto failure = file.WriteWhole(made, true)) {
        SayError(*failure);
        return Problems;
    }
    WriteOut(AdminAddedText(file.FullPath()) + "\n" + ReloadHint + "\n");
    return Done;
}

}  // namespace

int Add(const AddRequest& request)
{
    const std::optional<Kind> kind = ChosenKind(request);
    if (!kind) {
        SayError(OneKindText);
        return Unusable;
    }
    const TargetFormat target = FormatOfTarget(request.file, SystemFileSystem());
    if (!target.format) {
        SayError(target.refusal);
        return Unusable;
    }
    const bool adminsCfg = *target.format == AdminFormat::AdminsCfg;
    if (const auto refusal = adminsCfg ? std::nullopt : SimpleFileRefusal(request)) {
        SayError(*refusal);
        return Unusable;
    }
    const Made made = MakeEntry(request, *kind);
    if (made.refusal) {
        SayError(*made.refusal);
        return Unusable;
    }
    return adminsCfg ? AddToAdminsCfg(request, made.entry) : AddToSimpleList(request, made.entry);
}

}  // namespace velmarot::cli
