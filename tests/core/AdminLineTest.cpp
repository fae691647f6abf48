// Composing admin lines: each expected line is typed from the file format, byte for byte.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "core/AdminLine.h"

namespace velmarot {
namespace {

// Feeds hand-built admin entries to ComposeAdminLine and compares the whole returned line with a
// literal typed in the table. Entry turns a row's arguments into an AdminEntry, kLines holds the
// rows, and the parameterised test makes its one comparison for each of them. The rows share
// nothing, so a new case needs only a new row.
AdminEntry Entry(AdminMode mode, std::string nick, std::string identity, std::string immunity,
                 bool all, std::initializer_list<int> flags)
{
    AdminEntry entry;
    entry.Mode = mode;
    entry.Nick = std::move(nick);
    entry.Identity = std::move(identity);
    entry.Immunity = std::move(immunity);
    entry.AllPrivileges = all;
    // Flag numbers count from 1, which is the letter a: 2 gives b and 15 gives o. The order in the
    // list does not matter: the row that gives 15 down to 1 still expects abcdefghijklmno.
    for (int number : flags)
        entry.SetFlag(static_cast<std::size_t>(number), true);
    return entry;
}

struct LineCase {
    const char* name;
    AdminEntry entry;
    const char* expected;
};

// Row names, not raw bytes, in the test listing.
void PrintTo(const LineCase& row, std::ostream* out)
{
    *out << row.name;
}

class ComposeAdminLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ComposeAdminLineTest, WritesTheLineOfItsMode)
{
    EXPECT_EQ(ComposeAdminLine(GetParam().entry), GetParam().expected);
}

using M = AdminMode;
// Expected lines end in a bare line feed; the carriage return found in the finished file is not
// part of what the composer returns. An empty immunity takes its colon away too, leaving z alone,
// while 99 without flags stays as 99: with the colon.
const LineCase kLines[] = {
    {"SteamIdAllPrivileges", Entry(M::SteamId, "Brelk", "STEAM_0:1:234567", "99", true, {}),
     "\"STEAM_0:1:234567\" \"99:z\"\n"},
    {"IpAddressFlagsTwoToSeven", Entry(M::IpAddress, "Brelk", "192.168.1.2", "50", false, {2, 3, 4, 5, 6, 7}),
     "\"!192.168.1.2\" \"50:bcdefg\"\n"},
    {"NickAndPassword", Entry(M::NickPassword, "Brelk", "GoRRi7aX", "10", false, {1, 2, 11}),
     "\"Brelk\" \"10:abk\" \"GoRRi7aX\"\n"},
    {"NoImmunityNoColon", Entry(M::SteamId, "Brelk", "STEAM_0:1:234567", "", true, {}),
     "\"STEAM_0:1:234567\" \"z\"\n"},
    {"ImmunityWithoutFlagsEndsInColon", Entry(M::IpAddress, "Brelk", "192.168.1.2", "99", false, {}),
     "\"!192.168.1.2\" \"99:\"\n"},
    {"NeitherImmunityNorFlags", Entry(M::SteamId, "Brelk", "STEAM_0:1:234567", "", false, {}),
     "\"STEAM_0:1:234567\" \"\"\n"},
    {"AllPrivilegesHidesSingleFlags", Entry(M::SteamId, "x", "S", "1", true, {1, 5, 15}),
     "\"S\" \"1:z\"\n"},
    {"ImmunityCopiedAsTyped", Entry(M::SteamId, "x", "S", "07", false, {15}),
     "\"S\" \"07:o\"\n"},
    {"EveryFlagInAlphabeticalOrder",
     Entry(M::SteamId, "x", "S", "", false, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}),
     "\"S\" \"abcdefghijklmno\"\n"},
    {"NickIgnoredOutsideNickMode", Entry(M::IpAddress, "Совсем другой", "10.0.0.1", "", false, {1}),
     "\"!10.0.0.1\" \"a\"\n"},
    {"SpacesStayInsideQuotes", Entry(M::NickPassword, " Brelk ", " pass ", "5", false, {}),
     "\" Brelk \" \"5:\" \" pass \"\n"},
    {"CyrillicNickAsUtf8Bytes", Entry(M::NickPassword, "Брелк", "пароль", "", false, {2}),
     "\"\xD0\x91\xD1\x80\xD0\xB5\xD0\xBB\xD0\xBA\" \"b\" "
     "\"\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C\"\n"},
};

// The row name becomes part of the test's name, so GoogleTest needs it unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ComposeAdminLineTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmarot
