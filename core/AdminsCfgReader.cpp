// admins.cfg from the SMC reader's events: the plugin's place in the file (inside "Admins", inside
// one admin), each admin made or merged at its closing brace, and what it takes in silence.
#include "core/AdminsCfgReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "core/SteamId.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

// The buffer's last byte holds the terminating zero, so 64 bytes leave 63 for text.
constexpr std::size_t ValueBytes = 63;  // the plugin's 64-byte buffers

// The range from tab to CR is the codes 9 to 13, which takes in LF, vertical tab and form feed. No
// locale is asked, so a byte of 0x80 or above is not whitespace.
bool IsWhitespace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string Cut(std::string_view text)
{
    // The limit counts bytes, not characters; substr stops at the end of a shorter text, which
    // stays whole.
    return std::string(text.substr(0, ValueBytes));
}

// The raw lines of the file, as an editor numbers them from 1, each without its LF.
std::vector<std::string_view> RawLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    // The loop ends only after the piece behind the last LF is stored, so "a\n" gives "a" and an
    // empty line, and empty input gives one empty line. A CR stays in its line. The lines are
    // views, so the bytes must outlive them.
    for (std::size_t at = 0;;) {
        const std::size_t lf = bytes.find('\n', at);
        lines.push_back(bytes.substr(at, lf == std::string_view::npos ? std::string_view::npos : lf - at));
        if (lf == std::string_view::npos)
            return lines;
        at = lf + 1;
    }
}

bool IsBlankOrComment(std::string_view line)
{
    // On a line of blanks alone the search gives npos, and min turns that into the line's size;
    // remove_prefix with more than the size would be undefined.
    const std::size_t first = std::min(line.find_first_not_of(" \t\v\f\r"), line.size());
    line.remove_prefix(first);
    return line.empty() || line.starts_with("//") || line.starts_with(';');
}

std::string Quoted(std::string_view text)
{
    return InQuotes(std::string(text));
}

// A byte as a problem names it: a printable one itself, any other by its code.
std::string ByteName(char c)
{
    // Where char is signed, a byte such as 0xC3 would be negative and the shift below would index
    // before the table. As unsigned it splits into 12 and 3, shown as C3. A space falls outside
    // the printable range tested here and is named by its code, 20.
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F)
        return Quoted(std::string(1, c));
    constexpr char Hex[] = "0123456789ABCDEF";
    return ByteWord + std::string{Hex[byte >> 4], Hex[byte & 0xF]};
}


// Built by appends: the cross compiler's -O3 misreads a concatenation around a temporary as an overlap.
std::string InQuotes(std::string_view text)
{
    // The text goes in as it stands, with no quote inside it escaped; CheckValueShape relies on
    // that when it looks for a value both escaped and plain.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// The match is exact, so "Steam" or "steam" with a trailing blank names no method, and Close then
// treats the section's bind as failed.
std::optional<AuthMethod> MethodNamed(std::string_view auth)
{
    if (auth == "steam")
        return AuthMethod::Steam;
    if (auth == "ip")
        return AuthMethod::Ip;
    if (auth == "name")
        return AuthMethod::Name;
    return std::nullopt;
}

std::string FlagsOf(const std::array<bool, 26>& flags)
{
    // Going through the array by index puts each letter in once and in alphabetical order: entries
    // 0 and 2 set give "ac".
    std::string letters;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i])
            letters += static_cast<char>('a' + i);
    }
    return letters;
}

// One admin section while its keys come in.
struct OpenSection {
    AdminsCfgSection section;
    // What Apply works from; section.groups keeps every group key as written, unknown and repeated
    // ones too.
    std::vector<std::string> joined;  // the groups SourceMod found, each once
    std::array<bool, 26> flags{};
    int closeLine = 0;
};

// Follows the events by nesting depth: 1 is a top section, 2 an admin inside "Admins", and
// anything deeper is not read. Keys gather in open_ until the admin's closing brace, where Close
// turns them into a new admin, a merge or a fate without either. Finish moves the result out, so a
// walk reads once.
class AdminsWalk {
public:
    AdminsWalk(std::string_view bytes, const ReadContext& context)
        : bytes_(bytes), lines_(RawLines(bytes)), context_(context)
    {
    }

    AdminsCfgReading Read()
    {
        const SmcReading smc = ReadSmc(bytes_, context_.system);
        reading_.syntaxError = smc.error;
        // The events before a syntax error still count, so admins closed by then are made. The
        // error is handled after them because only then does open_ show whether it cut an admin
        // short.
        for (const SmcEvent& event : smc.events)
            Take(event);
        if (smc.error)
            AtSyntaxError(*smc.error);
        return Finish();
    }

private:
    void Take(const SmcEvent& event)
    {
        switch (event.type) {
        case SmcEvent::Type::SectionStart: return Enter(event);
        case SmcEvent::Type::SectionEnd: return Leave(event);
        case SmcEvent::Type::KeyValue: return Pair(event);
        }
    }

    void Problem(int line, std::string text, bool logged = false)
    {
        // Problems come in the order they are found, which is not line order: a section's own
        // problems are added at its closing brace but carry its name's line. Finish sorts them.
        reading_.problems.push_back({line, std::move(text), logged});
    }

    std::string_view RawLine(std::size_t line) const
    {
        return line >= 1 && line <= lines_.size() ? lines_[line - 1] : std::string_view();
    }

    // The line of a section's name: its brace's line, or the last line with something on it
    // before a brace that stands at the start of its line.
    int NameLine(std::size_t braceLine) const
    {
        std::string_view brace = RawLine(braceLine);
        brace.remove_prefix(std::min(brace.find_first_not_of(" \t\v\f\r"), brace.size()));
        if (!brace.starts_with('{'))
            return static_cast<int>(braceLine);
        for (std::size_t line = braceLine - 1; line >= 1; --line) {
            if (!IsBlankOrComment(RawLine(line)))
                return static_cast<int>(line);
        }
        return static_cast<int>(braceLine);
    }

    // An unquoted token that runs straight into a brace never ends: the server reads on past it.
    bool RanPastABrace(std::string_view text, std::size_t line) const
    {
        // The brace must have text on both sides, and the part through it must stand on the raw
        // line. For the token Admins{x the brace is at 6, and "Admins{" is what is looked for.
        const std::size_t brace = text.find_first_of("{}");
        return brace != std::string_view::npos && brace > 0 && brace + 1 < text.size()
               && RawLine(line).find(text.substr(0, brace + 1)) != std::string_view::npos;
    }

    std::string UpToBrace(std::string_view text) const
    {
        // The brace itself is included. Without a brace npos + 1 wraps to 0, and the result is
        // empty.
        return std::string(text.substr(0, text.find_first_of("{}") + 1));
    }

    void Enter(const SmcEvent& event)
    {
        // Every section counts, even one that is otherwise passed over, because Leave takes one
        // off for each end and the two must stay in step.
        ++depth_;
        if (depth_ == 1) {
            // Set anew at each top section, so a second "Admins" section is read like the first,
            // and an admin-like section under another name is not opened.
            inAdmins_ = event.name == AdminsSectionName;
            if (inAdmins_)
                return;
            if (RanPastABrace(event.name, event.line))
                Problem(NameLine(event.line), AdminsGluedToBraceProblem(UpToBrace(event.name)));
            else
                Problem(NameLine(event.line), NotAdminsSectionProblem(event.name));
        } else if (depth_ == 2 && inAdmins_) {
            // A fresh value, so no groups, flags or keys carry over from the admin before.
            open_ = OpenSection{};
            open_->section.name = Cut(event.name);
            open_->section.line = NameLine(event.line);
        } else if (depth_ == 3 && open_) {
            // Only the section directly inside the admin is reported; those deeper still would
            // repeat the same problem.
            Problem(NameLine(event.line), NestedInAdminProblem(event.name));
        }
    }

    void Leave(const SmcEvent& event)
    {
        // The depth is tested before it is lowered, so 2 here means the admin's own brace and not
        // that of a section nested in it.
        if (depth_ == 2 && open_) {
            open_->closeLine = static_cast<int>(event.line);
            Close(std::move(*open_));
            // Moving from the value leaves the optional set. Without the reset a later syntax
            // error would take this closed section for one still open and keep it twice.
            open_.reset();
        }
        --depth_;
    }

    void Pair(const SmcEvent& event)
    {
        const int line = static_cast<int>(event.line);
        if (depth_ == 1 && inAdmins_)
            return Problem(line, PairInsideAdminsProblem(event.name));
        // Drops keys outside "Admins" and those in a section nested in an admin, which Enter has
        // already reported.
        if (depth_ != 2 || !open_)
            return;
        // This only reports; the value is stored below as it was read, tail included, so the
        // result shows what the tail does.
        CheckValueShape(event);
        AdminsCfgSection& section = open_->section;
        // For a repeated key, the last auth, identity, password or immunity wins, while group and
        // flags add up. Immunity is kept uncut because it is read as a number only at the closing
        // brace.
        if (event.name == "auth")
            section.auth = Cut(event.value);
        else if (event.name == "identity")
            section.identity = Cut(event.value);
        else if (event.name == "password")
            section.password = Cut(event.value);
        else if (event.name == "group")
            JoinGroup(event.value, line);
        else if (event.name == "flags")
            AddFlags(event.value, line);
        else if (event.name == "immunity")
            section.immunity = event.value;
        else
            Problem(line, UnknownAdminKeyProblem(event.name));
    }

    // An unquoted value after a quoted key runs to the line's end: its trailing blanks, and the CR
    // of a CR LF line on Linux, become part of it.
    void CheckValueShape(const SmcEvent& event)
    {
        const std::string& value = event.value;
        if (RanPastABrace(value, event.line)) {
            Problem(static_cast<int>(event.line), ValueGluedToBraceProblem(event.name, UpToBrace(value)));
            return;
        }
        if (value.empty() || !IsWhitespace(value.back()))
            return;
        const std::string_view raw = RawLine(event.line);
        // Blanks inside quotes belong to the value and are no problem. The line "identity" "Bob "
        // holds the quoted value and passes, while an unquoted steam with a blank behind it is not
        // found in quotes and is reported.
        if (raw.find(InQuotes(SmcEscaped(value))) != std::string_view::npos || raw.find(InQuotes(value)) != std::string_view::npos)
            return;
        // Taken before the trimming below, which removes the CR from the shown text.
        const bool cr = value.back() == '\r';
        std::string shown = value;
        while (!shown.empty() && IsWhitespace(shown.back()))
            shown.pop_back();
        Problem(static_cast<int>(event.line), UnquotedValueTailProblem(event.name, shown, cr));
    }

    void JoinGroup(const std::string& group, int line)
    {
        open_->section.groups.push_back(group);
        // Without a list of groups an unknown one cannot be told, so every group joins. With a
        // list only groups in it pass, which is what lets Apply look them up with at().
        if (context_.groups && !context_.groups->contains(group))
            return Problem(line, UnknownAdminGroupProblem(group), true);
        if (std::find(open_->joined.begin(), open_->joined.end(), group) == open_->joined.end())
            open_->joined.push_back(group);
    }

    void AddFlags(const std::string& value, int line)
    {
        open_->section.flags += value;
        std::string invalid;
        for (const char c : value) {
            // The index is in range only while IsStockFlag accepts nothing outside a to z. A bad
            // byte does not stop the loop, so the valid letters around it still count.
            if (IsStockFlag(c))
                open_->flags[static_cast<std::size_t>(c - 'a')] = true;
            else
                invalid += (invalid.empty() ? "" : ", ") + ByteName(c);
        }
        if (!invalid.empty())
            Problem(line, InvalidFlagsProblem(invalid, false), true);
    }

    // The plugin's work at an admin's closing brace.
    void Close(OpenSection open)
    {
        AdminsCfgSection& section = open.section;
        // Tested before anything else: once a bind has failed, a later section is neither checked
        // nor merged, even when it names an admin already made.
        if (bindFailure_) {
            section.fate = SectionFate::Ignored;
            return Keep(std::move(section));
        }
        // Such a section is passed over alone; unlike a failed bind, it does not stop the sections
        // after it.
        if (section.auth.empty() || section.identity.empty()) {
            section.fate = SectionFate::NotMade;
            Problem(section.line, AdminWithoutAuthOrIdentityProblem(section.name), true);
            return Keep(std::move(section));
        }
        const std::optional<AuthMethod> method = MethodNamed(section.auth);
        std::optional<std::string> key;
        // Steam identities are compared in their unified form, so two spellings with the same key
        // meet in one admin; the other methods compare the text as written.
        if (method)
            key = *method == AuthMethod::Steam ? UnifiedSteamKey(section.identity, context_.system) : section.identity;
        const auto found = method && key ? known_.find({*method, *key}) : known_.end();
        if (found != known_.end()) {
            section.fate = SectionFate::Merged;
            // The map holds an index rather than a pointer, because the list of admins may move as
            // it grows. Apply must come before the problem below, whose text describes the admin
            // after the merge.
            Apply(open, reading_.admins[found->second]);
            ServerAdmin& admin = reading_.admins[found->second];
            admin.lines.push_back(section.line);
            Problem(section.line, RepeatedAdminSectionProblem(admin.lines.front(), AdminOutcomeText(admin)));
            return Keep(std::move(section));
        }
        if (!method || !key) {
            section.fate = SectionFate::BindFailed;
            // The size before Keep is the index this section is about to get: with two sections
            // kept so far, it is 2.
            bindFailure_ = reading_.sections.size();
            return Keep(std::move(section));
        }
        ServerAdmin admin;
        admin.method = *method;
        admin.identity = *key;
        admin.written = section.identity;
        admin.lines.push_back(section.line);
        Apply(open, admin);
        CheckIdentity(section, admin);
        // Also an index taken before the push, so it must stay ahead of the next line.
        known_[{admin.method, admin.identity}] = reading_.admins.size();
        reading_.admins.push_back(std::move(admin));
        Keep(std::move(section));
    }

    void Keep(AdminsCfgSection section) { reading_.sections.push_back(std::move(section)); }

    // Groups first, each raising the immunity to its own; the password always, so an empty one
    // clears it; the immunity key only if higher in a signed comparison; the flags added.
    void Apply(const OpenSection& open, ServerAdmin& admin)
    {
        for (const std::string& group : open.joined) {
            if (std::find(admin.groups.begin(), admin.groups.end(), group) != admin.groups.end())
                continue;
            admin.groups.push_back(group);
            // The group can only raise the number: an admin at 50 who joins a group of 10 stays at
            // 50.
            if (context_.groups)
                admin.immunity = std::max(admin.immunity, context_.groups->at(group).immunity);
        }
        admin.password = open.section.password;
        admin.hasPassword = !admin.password.empty();
        if (open.section.immunity)
            ApplyImmunity(*open.section.immunity, open.section.line, admin);
        // The new letters and those the admin has are united: "bc" added to "ab" gives "abc". The
        // admin's letters come from FlagsOf, so each index is within the array.
        std::array<bool, 26> flags = open.flags;
        for (const char c : admin.flags)
            flags[static_cast<std::size_t>(c - 'a')] = true;
        admin.flags = FlagsOf(flags);
    }

    void ApplyImmunity(const std::string& written, int line, ServerAdmin& admin)
    {
        const ServerNumber number = ReadServerNumber(written, context_.system);
        // Only the low 32 bits count, read as signed: 4294967295 becomes -1, which is reported and
        // does not replace an immunity of 0.
        const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(number.value));
        if (number.consumed == 0)
            Problem(line, ImmunityNotNumberProblem(written));
        else if (value < 0)
            Problem(line, ImmunityIgnoredProblem(written));
        // Both sides are signed here, so an immunity of 3000000000 taken from a group counts as
        // -1294967296, and a written 5 replaces it.
        if (static_cast<std::int32_t>(admin.immunity) < value)
            admin.immunity = static_cast<std::uint32_t>(value);
    }

    void CheckIdentity(const AdminsCfgSection& section, const ServerAdmin& admin)
    {
        // The test looks at the unified key, while the problem shows the identity as written too,
        // so the user can find it in the file.
        if (admin.method == AuthMethod::Steam && admin.identity != "BOT" && !IsPlayerSteamKey(admin.identity))
            Problem(section.line, SteamKeyNeverMatchesProblem(section.identity, admin.identity));
        if (admin.method == AuthMethod::Ip && section.identity.starts_with('!'))
            Problem(section.line, AddressWithMarkProblem(section.identity));
    }

    void AtSyntaxError(const SmcError& error)
    {
        const std::string message = SmcErrorMessage(error.kind);
        // An admin still open never reached its closing brace, so Close is not run and no admin is
        // made or changed; the section is only kept with its fate.
        if (open_) {
            open_->section.fate = SectionFate::CutBySyntaxError;
            Problem(static_cast<int>(error.line),
                    AdminsCfgSyntaxErrorProblem(message, open_->section.name, open_->section.line), true);
            Keep(std::move(open_->section));
            open_.reset();
        } else {
            Problem(static_cast<int>(error.line), AdminsCfgSyntaxErrorProblem(message, std::nullopt, 0), true);
        }
    }

    void ReportBindFailure()
    {
        // Runs after all events, since the list of lost admins is complete only then.
        if (!bindFailure_)
            return;
        const AdminsCfgSection& failed = reading_.sections[*bindFailure_];
        std::vector<std::string> lost;
        for (std::size_t i = *bindFailure_ + 1; i < reading_.sections.size(); ++i) {
            const AdminsCfgSection& section = reading_.sections[i];
            // A section cut by a syntax error can also follow the failed one; it has its own
            // problem and is left out here.
            if (section.fate != SectionFate::Ignored)
                continue;
            lost.push_back(section.name);
            Problem(section.line, IgnoredAfterBindFailureProblem(failed.line));
        }
        const bool authTail = !failed.auth.empty() && IsWhitespace(failed.auth.back());
        Problem(failed.line, BindFailureProblem(failed.auth, failed.identity, MethodNamed(failed.auth).has_value(),
                                                authTail, lost),
                true);
    }

    void CheckNames()
    {
        // Waits until every section is merged, because a later section for the same admin sets the
        // password anew or clears it.
        for (const ServerAdmin& admin : reading_.admins) {
            if (admin.method == AuthMethod::Name && !admin.hasPassword)
                Problem(admin.lines.front(), NameAdminWithoutPasswordProblem(admin.identity));
        }
    }

    AdminsCfgReading Finish()
    {
        ReportBindFailure();
        CheckNames();
        // Stable, so problems on the same line stay in the order they were found.
        std::stable_sort(reading_.problems.begin(), reading_.problems.end(),
                         [](const ReadProblem& a, const ReadProblem& b) { return a.line < b.line; });
        // A member is not moved on return by itself; without the move the whole reading would be
        // copied.
        return std::move(reading_);
    }

    std::string_view bytes_;
    std::vector<std::string_view> lines_;
    // Held by reference, so the caller's context must live as long as the walk.
    const ReadContext& context_;
    AdminsCfgReading reading_;
    std::size_t depth_ = 0;
    bool inAdmins_ = false;
    // Set only from an admin's opening brace to its closing one, or to the syntax error that cuts
    // it.
    std::optional<OpenSection> open_;
    std::optional<std::size_t> bindFailure_;  // the section whose bind failed
    // From method and compared identity to the admin's index in reading_.admins.
    std::map<std::pair<AuthMethod, std::string>, std::size_t> known_;
};

}  // namespace


AdminsCfgReading ReadAdminsCfg(std::string_view bytes, const ReadContext& context)
{
    return AdminsWalk(bytes, context).Read();
}

}  // namespace velmarot
