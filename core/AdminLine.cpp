// Composing one line of SourceMod's simple admin list.
#include "core/AdminLine.h"

namespace velmarot {
namespace {

// Position matches the index in AdminEntry::Flags, so reordering these letters changes what each
// flag writes.
constexpr char SingleFlagLetters[SingleFlagCount + 1] = "abcdefghijklmno";
constexpr char AllPrivilegesLetter = 'z';

std::string FlagLetters(const AdminEntry& entry)
{
    if (entry.AllPrivileges)
        return std::string(1, AllPrivilegesLetter);
    std::string letters;
    // Flags[0] and Flags[2] set give "ac"; none set gives an empty string.
    for (std::size_t i = 0; i < SingleFlagCount; ++i) {
        if (entry.Flags[i])
            letters += SingleFlagLetters[i];
    }
    return letters;
}

}  // namespace

// Immunity 50 with flags 1 and 2 gives the second quoted field "50:ab", or just "ab" without
// immunity; by nick, the password follows as a third.
AdminLine ComposeAdminLine(const AdminEntry& entry)
{
    const bool byNick = entry.Mode == AdminMode::NickPassword;
    AdminLine line = entry.Mode == AdminMode::IpAddress ? "\"!" : "\"";
    line += byNick ? entry.Nick : entry.Identity;
    line += "\" \"";
    line += entry.Immunity;
    if (!entry.Immunity.empty())
        line += ':';
    line += FlagLetters(entry);
    if (byNick) {
        line += "\" \"";
        line += entry.Identity;
    }
    line += "\"\n";
    return line;
}

}  // namespace velmarot
