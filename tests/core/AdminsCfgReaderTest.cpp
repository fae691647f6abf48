// The reader of admins.cfg against what SourceMod makes of a file: each row is bytes in, the admins,
// the sections' fates and the problems out, from how the plugin takes the keys, makes an admin at
// its closing brace, merges one identity, and what it loses in silence.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/AdminsCfgReader.h"

namespace velmarot {
namespace {

constexpr auto Linux = ServerSystem::Linux;
constexpr auto Windows = ServerSystem::Windows;
constexpr auto Steam = AuthMethod::Steam;
constexpr auto Ip = AuthMethod::Ip;
constexpr auto Name = AuthMethod::Name;

struct AdminOut {
    AuthMethod method;
    std::string identity;
    std::uint32_t immunity;
    std::string flags;
    std::optional<std::string> password = std::nullopt;
    std::vector<std::string> groups = {};
    std::vector<int> lines = {3};
};

struct ProblemOut {
    int line;
    bool logged;
    std::string says;
};

constexpr bool Logged = true;
constexpr bool Silent = false;

struct Row {
    const char* name;
    std::string bytes;
    std::vector<AdminOut> admins;
    std::vector<ProblemOut> problems = {};
    std::vector<SectionFate> fates = {};  // checked when given
    ServerSystem system = Linux;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

ServerGroups StockGroups()
{
    return {{"Default", {"", 1}}, {"Full Admins", {"abcdefghiz", 99}}};
}

// One admin section named "A" inside Admins, starting on line 3.
std::string OneAdmin(const std::string& keys)
{
    return "\"Admins\"\n{\n\t\"A\"\n\t{\n" + keys + "\t}\n}\n";
}

const std::string Steam16 = "\t\t\"auth\" \"steam\"\n\t\t\"identity\" \"STEAM_0:1:16\"\n";

std::vector<Row> Rows()
{
    return {
        {"SteamAdminWithEveryKey",
         OneAdmin(Steam16 + "\t\t\"password\" \"pw\"\n\t\t\"flags\" \"bce\"\n\t\t\"immunity\" \"20\"\n"),
         {{Steam, "1:16", 20, "bce", "pw"}}},
        {"SteamId64WorksHere", OneAdmin("\"auth\" \"steam\"\n\"identity\" \"76561197960265761\"\n\"flags\" \"z\"\n"),
         {{Steam, "1:16", 0, "z"}}},
        {"FlagKeysAddUp", OneAdmin(Steam16 + "\"flags\" \"b\"\n\"flags\" \"ab\"\n"), {{Steam, "1:16", 0, "ab"}}},
        {"InvalidFlagLoggedAtItsLine", OneAdmin(Steam16 + "\"flags\" \"bu\"\n"), {{Steam, "1:16", 0, "b"}},
         {{7, Logged, "«u»"}}},
        {"GroupsRaiseTheImmunity", OneAdmin(Steam16 + "\"group\" \"Default\"\n\"group\" \"Full Admins\"\n"),
         {{Steam, "1:16", 99, "", std::nullopt, {"Default", "Full Admins"}}}},
        {"UnknownGroupSkippedAndLogged", OneAdmin(Steam16 + "\"group\" \"full admins\"\n\"flags\" \"b\"\n"),
         {{Steam, "1:16", 0, "b"}}, {{7, Logged, "«full admins» нет"}}},
        {"LowerImmunityKeyKeepsTheGroups", OneAdmin(Steam16 + "\"group\" \"Full Admins\"\n\"immunity\" \"5\"\n"),
         {{Steam, "1:16", 99, "", std::nullopt, {"Full Admins"}}}},
        {"ImmunityPast31BitsIgnored", OneAdmin(Steam16 + "\"immunity\" \"3000000000\"\n"), {{Steam, "1:16", 0, ""}},
         {{3, Silent, "пропустит"}}},
        {"NegativeImmunityIgnored", OneAdmin(Steam16 + "\"immunity\" \"-1\"\n"), {{Steam, "1:16", 0, ""}},
         {{3, Silent, "пропустит"}}},
        {"TextImmunityIsZero", OneAdmin(Steam16 + "\"immunity\" \"high\"\n"), {{Steam, "1:16", 0, ""}},
         {{3, Silent, "не число"}}},
        {"IpWithoutMark", OneAdmin("\"auth\" \"ip\"\n\"identity\" \"10.0.0.1\"\n"), {{Ip, "10.0.0.1", 0, ""}}},
        {"IpWithMarkNeverMatches", OneAdmin("\"auth\" \"ip\"\n\"identity\" \"!10.0.0.1\"\n"),
         {{Ip, "!10.0.0.1", 0, ""}}, {{3, Silent, "без «!»"}}},
        {"NameAdminWithPassword", OneAdmin("\"auth\" \"name\"\n\"identity\" \"Вася\"\n\"password\" \"pw\"\n"),
         {{Name, "Вася", 0, "", "pw"}}},
        {"NameAdminWithoutPassword", OneAdmin("\"auth\" \"name\"\n\"identity\" \"Вася\"\n"),
         {{Name, "Вася", 0, ""}}, {{3, Silent, "без пароля"}}},
        {"UnknownKeySkipped", OneAdmin(Steam16 + "\"Flags\" \"z\"\n"), {{Steam, "1:16", 0, ""}},
         {{7, Silent, "«Flags»"}}},
        {"EscapedQuoteInTheName", "Admins\n{\n\"a\\\"b\"\n{\n\"auth\" \"name\"\n\"identity\" \"x\\\"y\"\n\"password\" \"p\"\n}\n}\n",
         {{Name, "x\"y", 0, "", "p"}}},
        {"MissingIdentityMakesNothingButReadingGoesOn",
         "Admins\n{\n\"A\"\n{\n\"auth\" \"steam\"\n}\n\"B\"\n{\n" + Steam16 + "}\n}\n", {{Steam, "1:16", 0, "", {}, {}, {7}}},
         {{3, Logged, "нет auth или identity"}}, {SectionFate::NotMade, SectionFate::Made}},
        {"SameIdentityTwiceMerges",
         "Admins\n{\n\"A\"\n{\n" + Steam16 + "\"password\" \"pw\"\n\"flags\" \"b\"\n\"immunity\" \"50\"\n}\n\"B\"\n{\n"
             "\"auth\" \"steam\"\n\"identity\" \"[U:1:33]\"\n\"flags\" \"c\"\n\"immunity\" \"5\"\n}\n}\n",
         {{Steam, "1:16", 50, "bc", std::nullopt, {}, {3, 11}}}, {{11, Silent, "в строке 3"}},
         {SectionFate::Made, SectionFate::Merged}},
        // Row 34 of the server's table: the comment's space stays on the unquoted value.
        {"AuthWithTrailingSpaceLosesEveryLaterAdmin",
         "Admins\n{\n\"A\"\n{\n\"auth\" steam // mine\n\"identity\" \"STEAM_0:1:16\"\n}\n\"B\"\n{\n"
             "\"auth\" \"steam\"\n\"identity\" \"STEAM_0:1:17\"\n}\n}\nAdmins\n{\n\"C\"\n{\n\"auth\" \"name\"\n"
             "\"identity\" \"c\"\n\"password\" \"p\"\n}\n}\n",
         {},
         {{3, Logged, "«B», «C»"}, {5, Silent, "с пробелами"}, {8, Silent, "в строке 3"}, {16, Silent, "в строке 3"}},
         {SectionFate::BindFailed, SectionFate::Ignored, SectionFate::Ignored}},
        {"UnbindableSteamIdLosesEveryLaterAdmin",
         "Admins\n{\n\"A\"\n{\n\"auth\" \"steam\"\n\"identity\" \"STEAM_ID_LAN\"\n}\n\"B\"\n{\n" + Steam16 + "}\n}\n",
         {}, {{3, Logged, "«B»"}, {8, Silent, "в строке 3"}}, {SectionFate::BindFailed, SectionFate::Ignored}},
        {"MistypedAuthLosesEveryLaterAdmin", OneAdmin("\"auth\" \"Steam\"\n\"identity\" \"STEAM_0:1:16\"\n"), {},
         {{3, Logged, "steam, ip или name"}}, {SectionFate::BindFailed}},
        {"AdminsGluedToItsBraceLoadsNothing", "Admins{\n\"A\"\n{\n" + Steam16 + "}\n}\n", {},
         {{1, Silent, "«Admins{»"}}},
        {"WrongCaseSectionIgnored", "admins\n{\n\"A\"\n{\n" + Steam16 + "}\n}\n", {}, {{1, Silent, "«admins»"}}},
        {"FlagsGluedToTheBrace", "Admins\n{\n\t\"A\"\n\t{\n" + Steam16 + "\"flags\" x}\n}\n", {{Steam, "1:16", 0, ""}},
         {{7, Silent, "«x}»"}, {7, Logged, "«x»"}}},
        // Rows 35 and 36: a syntax error keeps what came before and loses the admin being read.
        {"ThirdTokenStopsTheFile",
         "Admins\n{\n\"A\"\n{\n" + Steam16 + "}\n\"B\"\n{\n\"auth\" \"name\"\n\"flags\" \"z\" \"extra\"\n}\n}\n",
         {{Steam, "1:16", 0, ""}}, {{11, Logged, "«B» из строки 8"}}, {SectionFate::Made, SectionFate::CutBySyntaxError}},
        {"UnquotedCrLfOnLinuxStopsAtTheFirstLine", "Admins\r\n{\r\n\"A\"\r\n{\r\nauth steam\r\n}\r\n}\r\n", {},
         {{5, Logged, "too many invalid tokens"}}},
        {"UnquotedCrLfOnWindowsIsFine",
         "Admins\r\n{\r\n\"A\"\r\n{\r\nauth steam\r\nidentity STEAM_0:1:16\r\n}\r\n}\r\n", {{Steam, "1:16", 0, ""}},
         {}, {}, Windows},
        {"UnquotedValueAfterQuotedKeyKeepsTheCrOnLinux", OneAdmin(Steam16 + "\"flags\" z\r\n"), {{Steam, "1:16", 0, "z"}},
         {{7, Silent, "CR"}, {7, Logged, "байт 0D"}}},
        {"BraceOnTheLineOfAPairStops", OneAdmin("\"auth\" \"steam\"\n\"identity\" \"STEAM_0:0:1\"}\n"), {},
         {{6, Logged, "unknown tokens"}}},
        {"OtherTopLevelSectionsIgnored", "Levels\n{\n}\nAdmins\n{\n\"A\"\n{\n" + Steam16 + "}\n}\n",
         {{Steam, "1:16", 0, "", {}, {}, {6}}}, {{1, Silent, "«Levels»"}}},
        {"PairDirectlyInsideAdminsIgnored", "Admins\n{\n\"auth\" \"steam\"\n}\n", {}, {{3, Silent, "вне админа"}}},
    };
}

class AdminsCfgRows : public ::testing::TestWithParam<Row> {};

std::string Describe(const AdminsCfgReading& reading)
{
    std::string text;
    for (const ReadProblem& p : reading.problems)
        text += std::to_string(p.line) + (p.loggedBySourceMod ? " logged: " : ": ") + p.text + "\n";
    for (const ServerAdmin& a : reading.admins)
        text += a.identity + " " + std::to_string(a.immunity) + " " + a.flags + "\n";
    return text;
}

TEST_P(AdminsCfgRows, GiveTheAdminsAndProblemsSourceModHas)
{
    const Row& row = GetParam();
    const AdminsCfgReading reading = ReadAdminsCfg(row.bytes, {row.system, StockGroups()});
    SCOPED_TRACE(Describe(reading));
    ASSERT_EQ(reading.admins.size(), row.admins.size());
    for (std::size_t i = 0; i < row.admins.size(); ++i) {
        const ServerAdmin& read = reading.admins[i];
        const AdminOut& expected = row.admins[i];
        EXPECT_EQ(read.method, expected.method) << i;
        EXPECT_EQ(read.identity, expected.identity) << i;
        EXPECT_EQ(read.immunity, expected.immunity) << i;
        EXPECT_EQ(read.flags, expected.flags) << i;
        EXPECT_EQ(read.hasPassword, expected.password.has_value()) << i;
        EXPECT_EQ(read.password, expected.password.value_or("")) << i;
        EXPECT_EQ(read.groups, expected.groups) << i;
        EXPECT_EQ(read.lines, expected.lines) << i;
    }
    ASSERT_EQ(reading.problems.size(), row.problems.size());
    for (std::size_t i = 0; i < row.problems.size(); ++i) {
        EXPECT_EQ(reading.problems[i].line, row.problems[i].line) << i;
        EXPECT_EQ(reading.problems[i].loggedBySourceMod, row.problems[i].logged) << i;
        EXPECT_NE(reading.problems[i].text.find(row.problems[i].says), std::string::npos)
            << i << ": " << reading.problems[i].text;
    }
    if (!row.fates.empty()) {
        ASSERT_EQ(reading.sections.size(), row.fates.size());
        for (std::size_t i = 0; i < row.fates.size(); ++i)
            EXPECT_EQ(reading.sections[i].fate, row.fates[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, AdminsCfgRows, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdminsCfgSections, KeepEachKeyAsSourceModTakesIt)
{
    const std::string bytes = "Admins\n{\n\t\"" + std::string(70, 'n') +
                              "\"\n\t{\n\"auth\" \"ip\"\n\"auth\" \"name\"\n\"identity\" \"Пётр\"\n"
                              "\"password\" \"" + std::string(70, 'p') +
                              "\"\n\"group\" \"Nope\"\n\"group\" \"Default\"\n\"immunity\" \"7\"\n\t}\n}\n";
    const AdminsCfgReading reading = ReadAdminsCfg(bytes, {Linux, StockGroups()});
    ASSERT_EQ(reading.sections.size(), 1u);
    const AdminsCfgSection& section = reading.sections[0];
    EXPECT_EQ(section.name, std::string(63, 'n'));
    EXPECT_EQ(section.auth, "name");
    EXPECT_EQ(section.identity, "Пётр");
    EXPECT_EQ(section.password, std::string(63, 'p'));
    EXPECT_EQ(section.groups, (std::vector<std::string>{"Nope", "Default"}));
    EXPECT_EQ(section.immunity, "7");
    EXPECT_EQ(section.line, 3);
    ASSERT_EQ(reading.admins.size(), 1u);
    EXPECT_EQ(reading.admins[0].groups, std::vector<std::string>{"Default"});
    EXPECT_EQ(reading.admins[0].immunity, 7u);
}

TEST(AdminsCfgSections, ByteOrderMarkAndCommentsAreNoAdmins)
{
    const std::string bytes = "\xEF\xBB\xBF// admins\nAdmins /* all */\n{\n\t; none yet\n}\n";
    const AdminsCfgReading reading = ReadAdminsCfg(bytes, {Windows, std::nullopt});
    EXPECT_TRUE(reading.admins.empty());
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_FALSE(reading.syntaxError.has_value());
}

}  // namespace
}  // namespace velmarot
