// The admins.cfg writer: the fields checked for what the SMC format cannot carry, the place and
// style taken from the file, and the result read back on both systems before it is given out.
#include "core/AdminsCfgWriter.h"

#include <algorithm>

#include "core/AdminsCfgReader.h"
#include "core/SmcReader.h"
#include "core/SteamId.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

// Counted in bytes, not letters: in UTF-8 a nick of 31 Cyrillic letters takes 62 bytes and passes,
// one of 32 takes 64 and is refused.
constexpr std::size_t ValueBytes = 63;
constexpr std::uint32_t LargestImmunity = 2147483647;  // the plugin compares it as a signed number
constexpr char NewFileLineEnd[] = "\r\n";

// These words are both written as the value of "auth" and compared in ReadsBackAsChosen, so the
// two uses have to share this one spelling.
const char* AuthName(AuthMethod method)
{
    switch (method) {
    case AuthMethod::Steam: return "steam";
    case AuthMethod::Ip: return "ip";
    case AuthMethod::Name: return "name";
    }
    return "";
}

// A quoted string with the escapes the server resolves; a backslash or quote in the text escaped.
std::string QuotedValue(std::string_view text)
{
    std::string quoted = "\"";
    quoted.append(SmcEscaped(text)).push_back('"');
    return quoted;
}

// Why SourceMod would not read the text back as it is, if so.
std::optional<std::string> TextRefusal(const std::string& what, const std::string& text, bool cut)
{
    if (text.find('\0') != std::string::npos)
        return CfgFieldNulRefusal(what);
    if (text.find('\x1A') != std::string::npos)
        return CfgFieldCtrlZRefusal(what);
    // The server takes a quote after a backslash for part of the string, so nothing can end in one.
    if (!text.empty() && text.back() == '\\')
        return CfgFieldBackslashEndRefusal(what);
    // Group names are passed with `cut` false, so the limit holds for the name, identity and
    // password alone.
    if (cut && text.size() > ValueBytes)
        return CfgFieldTooLongRefusal(what);
    return std::nullopt;
}

// Checks what can be judged without the file, and gives the first reason found. Empty fields are
// tested first, because TextRefusal lets an empty text through, as it must for an admin with no
// password.
std::optional<std::string> AdminRefusal(const NewCfgAdmin& admin, const std::optional<ServerGroups>& groups)
{
    if (admin.name.empty())
        return std::string(CfgNameEmptyRefusal);
    if (admin.identity.empty())
        return std::string(CfgIdentityEmptyRefusal);
    for (const auto& [what, text] : {std::pair{CfgNameField, &admin.name}, std::pair{CfgIdentityField, &admin.identity},
                                     std::pair{CfgPasswordField, &admin.password}}) {
        if (auto refusal = TextRefusal(what, *text, true))
            return refusal;
    }
    // Asks whether the text is a Steam ID at all; the key for each system is worked out later, in
    // AddAdminToAdminsCfg.
    if (admin.method == AuthMethod::Steam && !UnifiedSteamKey(admin.identity))
        return UnknownSteamIdProblem(admin.identity);
    if (admin.method == AuthMethod::Ip && admin.identity.starts_with('!'))
        return AddressWithMarkProblem(admin.identity);
    for (const char c : admin.flags) {
        if (!IsStockFlag(c))
            return std::string(CfgFlagsRefusal);
    }
    // The field is unsigned and can hold twice as much: 2147483647 passes, 2147483648 is the first
    // value refused.
    if (admin.immunity > LargestImmunity)
        return ImmunityIgnoredProblem(std::to_string(admin.immunity));
    for (std::size_t i = 0; i < admin.groups.size(); ++i) {
        const std::string& group = admin.groups[i];
        if (auto refusal = TextRefusal(CfgGroupField, group, false))
            return refusal;
        // No groups at all means there is nothing to check against, but a group list that is
        // present and empty refuses every group.
        if (groups && !groups->contains(group))
            return UnknownAdminGroupProblem(group);
        // Searches only the groups before this one. For A, B, A the third finds the first A at
        // index 0 instead of stopping at index 2, and is refused; for the first group the range is
        // empty and nothing is found.
        if (std::find(admin.groups.begin(), admin.groups.begin() + static_cast<std::ptrdiff_t>(i), group)
            != admin.groups.begin() + static_cast<std::ptrdiff_t>(i))
            return CfgGroupTwiceRefusal(group);
    }
    return std::nullopt;
}

// The defaults serve a new file whole; for an existing file PlaceIn replaces what it can learn
// from the text.
struct Style {
    std::string lineEnd = NewFileLineEnd;
    std::string outer = "\t";       // before an admin's name and braces
    std::string inner = "\t\t";     // before its keys
    std::string between = "\t\t";   // between a key and its value
};

// A key is left out when its field is empty or its immunity is 0. ReadsBackAsChosen expects the
// same absence, so a change here to what is written needs the same change there.
std::string SectionText(const NewCfgAdmin& admin, const Style& style)
{
    std::string text = style.outer + QuotedValue(admin.name) + style.lineEnd + style.outer + "{" + style.lineEnd;
    auto pair = [&](const char* key, const std::string& value) {
        text += style.inner + QuotedValue(key) + style.between + QuotedValue(value) + style.lineEnd;
    };
    pair("auth", AuthName(admin.method));
    pair("identity", admin.identity);
    if (!admin.password.empty())
        pair("password", admin.password);
    for (const std::string& group : admin.groups)
        pair("group", group);
    if (!admin.flags.empty())
        pair("flags", admin.flags);
    if (admin.immunity > 0)
        pair("immunity", std::to_string(admin.immunity));
    return text + style.outer + "}" + style.lineEnd;
}

std::string AdminsSectionText(const NewCfgAdmin& admin, const Style& style)
{
    return QuotedValue(AdminsSectionName) + style.lineEnd + "{" + style.lineEnd + SectionText(admin, style) + "}" +
           style.lineEnd;
}

// Offsets of the start of each line, line 1 first.
std::vector<std::size_t> LineStarts(std::string_view bytes)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            starts.push_back(i + 1);
    }
    return starts;
}

// `line` counts from 1 and must not exceed the number of starts; 0 would index before the vector.
// The view keeps the line's own line end and lives no longer than `bytes`.
std::string_view LineAt(std::string_view bytes, const std::vector<std::size_t>& starts, std::size_t line)
{
    const std::size_t start = starts[line - 1];
    const std::size_t end = line < starts.size() ? starts[line] : bytes.size();
    return bytes.substr(start, end - start);
}

std::string LeadingBlanks(std::string_view line)
{
    // A line of nothing but blanks gives npos, which std::min turns into the whole length.
    return std::string(line.substr(0, std::min(line.find_first_not_of(" \t"), line.size())));
}

bool IsBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Without an offset, Inserted puts a new "Admins" section at the end of the file, still in this
// style.
struct Place {
    std::optional<std::size_t> offset;  // before the line of the last Admins' closing brace
    Style style;
};

// Where the new section goes and how the file writes its sections, from what the server reads.
Place PlaceIn(std::string_view bytes)
{
    Place place;
    const std::size_t firstLf = bytes.find('\n');
    // The first line feed decides for the whole file; a file without one gets the new file's line
    // end. The test for 0 keeps the look at the byte before from leaving the string.
    place.style.lineEnd = firstLf == std::string_view::npos ? NewFileLineEnd
                          : firstLf > 0 && bytes[firstLf - 1] == '\r' ? "\r\n" : "\n";
    const std::vector<std::size_t> starts = LineStarts(bytes);
    // `closeLine` of 0 means that no "Admins" was closed, since lines count from 1.
    std::size_t depth = 0, adminsOpenLine = 0, closeLine = 0;
    bool inAdmins = false;
    std::optional<std::string> outer, inner;
    for (const SmcEvent& event : ReadSmc(bytes, ServerSystem::Linux).events) {
        if (event.type == SmcEvent::Type::SectionStart) {
            ++depth;
            // The assignment inside the condition is meant: each top-level section sets `inAdmins`
            // anew, so a "Groups" after "Admins" turns it off, while nested sections leave it
            // alone.
            if (depth == 1 && (inAdmins = event.name == AdminsSectionName))
                adminsOpenLine = event.line;
            else if (depth == 2 && inAdmins && !outer)
                outer = LeadingBlanks(LineAt(bytes, starts, event.line));
        } else if (event.type == SmcEvent::Type::SectionEnd) {
            // Tested before the depth goes down, while it is still 1 for the closing top-level
            // section. A later "Admins" overwrites the line, so the last one wins, whereas the
            // indents come from the first admin and first key found.
            if (depth == 1 && inAdmins)
                closeLine = event.line;
            --depth;
        } else if (depth == 2 && inAdmins && !inner) {
            inner = LeadingBlanks(LineAt(bytes, starts, event.line));
        }
    }
    if (closeLine == 0)
        return place;
    // With no admin to copy from, the first indented line inside the section lends its indent: a
    // comment set in by four spaces gives four spaces.
    if (!outer) {
        for (std::size_t line = adminsOpenLine + 1; line < closeLine && !outer; ++line) {
            const std::string_view text = LineAt(bytes, starts, line);
            if (!IsBlankLine(text) && !LeadingBlanks(text).empty())
                outer = LeadingBlanks(text);
        }
    }
    if (outer)
        place.style.outer = *outer;
    // With no key to copy from, the outer indent is doubled: one tab becomes two, four spaces
    // become eight.
    place.style.inner = inner.value_or(place.style.outer + place.style.outer);
    place.style.between = place.style.inner.find('\t') != std::string::npos ? "\t\t" : " ";
    const std::string_view closing = LineAt(bytes, starts, closeLine);
    // The text goes in at the start of this line, so the line has to begin with a brace. When a
    // key stands before the brace on the same line, the offset stays empty.
    if (closing.substr(LeadingBlanks(closing).size()).starts_with('}'))
        place.offset = starts[closeLine - 1];
    return place;
}

std::string Inserted(const std::string& bytes, const NewCfgAdmin& admin)
{
    const Place place = PlaceIn(bytes);
    if (place.offset)
        return bytes.substr(0, *place.offset) + SectionText(admin, place.style) + bytes.substr(*place.offset);
    // A last line without its end must get one first, or the new section's name would run on
    // behind it; an empty file needs none.
    const bool endsLine = bytes.empty() || bytes.back() == '\n';
    return bytes + (endsLine ? "" : place.style.lineEnd) + AdminsSectionText(admin, place.style);
}

// Why the file as it is would lose an admin added at its end, on either system.
std::optional<std::string> FileRefusal(const AdminsCfgReading& reading, const NewCfgAdmin& admin,
                                       const std::optional<std::string>& key)
{
    if (reading.syntaxError)
        return CfgSyntaxErrorRefusal(static_cast<int>(reading.syntaxError->line));
    for (const AdminsCfgSection& section : reading.sections) {
        if (section.fate == SectionFate::BindFailed)
            return CfgBindFailureRefusal(section.line);
    }
    for (const ServerAdmin& existing : reading.admins) {
        // SourceMod merges sections of one identity, so the new section would change this earlier
        // admin instead of making one. With no key for this system nothing can match, and the
        // read-back has to decide.
        if (key && existing.method == admin.method && existing.identity == *key)
            return CfgSameIdentityRefusal(existing.lines.front());
    }
    return std::nullopt;
}

// Demands exactly one admin more, the earlier ones unchanged and in the same order, and the last
// section equal to what was asked for, field by field. The size test comes first because
// std::equal relies on `after` being at least as long.
bool ReadsBackAsChosen(const AdminsCfgReading& before, const AdminsCfgReading& after, const NewCfgAdmin& admin)
{
    if (after.syntaxError || after.admins.size() != before.admins.size() + 1 || after.sections.empty())
        return false;
    if (!std::equal(before.admins.begin(), before.admins.end(), after.admins.begin()))
        return false;
    const AdminsCfgSection& section = after.sections.back();
    return section.fate == SectionFate::Made && section.name == admin.name && section.auth == AuthName(admin.method)
           && section.identity == admin.identity && section.password == admin.password && section.groups == admin.groups
           && section.flags == admin.flags
           && section.immunity == (admin.immunity > 0 ? std::optional(std::to_string(admin.immunity)) : std::nullopt);
}

}  // namespace

// Builds the new bytes once, then reads the old and the new bytes as each system would; nothing is
// written to disk here. Bytes are returned only if neither system gives a refusal.
CfgWrite AddAdminToAdminsCfg(const std::optional<std::string>& existing, const NewCfgAdmin& admin,
                             const std::optional<ServerGroups>& groups)
{
    if (auto refusal = AdminRefusal(admin, groups))
        return {std::nullopt, *refusal};
    // A missing file is read as an empty one, so the comparison starts from no admins.
    const std::string before = existing.value_or("");
    const std::string after = existing ? Inserted(before, admin) : AdminsSectionText(admin, Style{});
    std::optional<std::string> refusals[2];
    for (const ServerSystem system : {ServerSystem::Linux, ServerSystem::Windows}) {
        const ReadContext context{system, groups};
        const AdminsCfgReading old = ReadAdminsCfg(before, context);
        const std::optional<std::string> key =
            admin.method == AuthMethod::Steam ? UnifiedSteamKey(admin.identity, system) : std::optional(admin.identity);
        // Index 0 is Linux and 1 is Windows, the order in which the binding below names them.
        std::optional<std::string>& refusal = refusals[system == ServerSystem::Linux ? 0 : 1];
        refusal = FileRefusal(old, admin, key);
        if (!refusal && !ReadsBackAsChosen(old, ReadAdminsCfg(after, context), admin))
            refusal = CfgNotReadBackRefusal;
    }
    const auto& [onLinux, onWindows] = refusals;
    // The same reason on both systems is told once, two different ones are joined; a reason found
    // on one system alone is marked with that system's name below.
    if (onLinux && onWindows)
        return {std::nullopt, *onLinux == *onWindows ? *onLinux : *onLinux + " " + *onWindows};
    if (onLinux)
        return {std::nullopt, OnLinuxOnly + *onLinux};
    if (onWindows)
        return {std::nullopt, OnWindowsOnly + *onWindows};
    return {after, {}};
}

}  // namespace velmarot
