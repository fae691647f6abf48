// The add command: one admin through the entry form's own refusals, its line composed and
// written by the wizard's own file writing. What the form asks in a window is given here on the
// command line; the password alone comes from the standard input, never from the command line.
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "core/AdminFile.h"
#include "core/AdminLine.h"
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

}  // namespace

int Add(const AddRequest& request)
{
    const std::optional<Kind> kind = ChosenKind(request);
    if (!kind) {
        SayError(OneKindText);
        return Unusable;
    }
    const Made made = MakeEntry(request, *kind);
    if (made.refusal) {
        SayError(*made.refusal);
        return Unusable;
    }
    const AdminLine line = ComposeAdminLine(made.entry);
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

}  // namespace velmarot::cli
