// The admins.cfg writer: every admin it writes, into every kind of file, read back by the reader as
// exactly the admin chosen on both systems, the file's other bytes where they were, the file's own
// indentation and line endings; and what it refuses, with the reason.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/AdminsCfgReader.h"
#include "core/AdminsCfgWriter.h"

namespace velmarot {
namespace {

ServerGroups StockGroups()
{
    return {{"Default", {"", 1}}, {"Full Admins", {"abcdefghiz", 99}}};
}

// A file split where the new section belongs: the writer must give `before` + section + `after`.
struct Fixture {
    const char* name;
    std::string before;
    std::string after;
    std::string lineEnd;
    std::string outer;  // the indentation the new section's name line must start with
};

const std::vector<Fixture>& Fixtures()
{
    static const std::vector<Fixture> fixtures{
        {"TabsLfWithAnAdminAndComments",
         "// admins\n\"Admins\"\n{\n\t/* the owner */\n\t\"Owner\"\n\t{\n\t\t\"auth\"\t\t\"steam\"\n"
         "\t\t\"identity\"\t\"STEAM_0:1:16\"\n\t\t\"flags\"\t\t\"z\"\n\t}\n",
         "}\n// end\n", "\n", "\t"},
        {"SpacesCrLf",
         "Admins\r\n{\r\n    \"Owner\"\r\n    {\r\n        \"auth\" \"ip\"\r\n        \"identity\" \"10.0.0.1\"\r\n    }\r\n",
         "}\r\n", "\r\n", "    "},
        {"EmptyAdminsWithOnlyAComment", "\"Admins\"\n{\n  // none yet\n", "}", "\n", "  "},
        {"NoAdminsSectionAtAll", "// nothing here yet\n", "", "\n", "\t"},
        {"ClosingBraceAfterAComment", "Admins\n{\n\t\"Owner\"\n\t{\n\t\t\"auth\" \"name\"\n\t\t\"identity\" \"o\"\n"
         "\t\t\"password\" \"p\"\n\t}\n/* x */ }\n", "", "\n", "\t"},
    };
    return fixtures;
}

const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names{
        "Вася", "with space", "quote\"inside", "{brace}", "back\\slash", "line\nbreak", "cr\r\nlf", "tab\there",
        "//not a comment", ";semi", "literal \\n escape", "\\\"", "ends with quote\"",
    };
    return names;
}

NewCfgAdmin AdminNamed(const std::string& name)
{
    NewCfgAdmin admin;
    admin.name = name;
    admin.method = AuthMethod::Name;
    admin.identity = name;
    admin.password = "p\"w\\d";
    admin.flags = "bcz";
    admin.immunity = 10;
    admin.groups = {"Full Admins", "Default"};
    return admin;
}

void ExpectReadBack(const std::string& bytes, const NewCfgAdmin& admin)
{
    for (const ServerSystem system : {ServerSystem::Linux, ServerSystem::Windows}) {
        const AdminsCfgReading reading = ReadAdminsCfg(bytes, {system, StockGroups()});
        ASSERT_FALSE(reading.syntaxError.has_value());
        ASSERT_FALSE(reading.sections.empty());
        const AdminsCfgSection& section = reading.sections.back();
        EXPECT_EQ(section.fate, SectionFate::Made);
        EXPECT_EQ(section.name, admin.name);
        EXPECT_EQ(section.identity, admin.identity);
        EXPECT_EQ(section.password, admin.password);
        EXPECT_EQ(section.groups, admin.groups);
        const ServerAdmin& made = reading.admins.back();
        EXPECT_EQ(made.method, admin.method);
        EXPECT_EQ(made.identity, admin.identity);
        EXPECT_EQ(made.flags, admin.flags);
        EXPECT_EQ(made.password, admin.password);
        EXPECT_EQ(made.immunity, 99u);  // Full Admins raises it past the key's 10
    }
}

TEST(AdminsCfgWriter, EveryNameInEveryFileReadsBackWithTheOtherBytesKept)
{
    for (const Fixture& fixture : Fixtures()) {
        for (const std::string& name : Names()) {
            SCOPED_TRACE(std::string(fixture.name) + " / " + name);
            const NewCfgAdmin admin = AdminNamed(name);
            const CfgWrite write = AddAdminToAdminsCfg(fixture.before + fixture.after, admin, StockGroups());
            ASSERT_TRUE(write.bytes.has_value()) << write.refusal;
            const std::string& bytes = *write.bytes;
            ASSERT_TRUE(bytes.starts_with(fixture.before));
            ASSERT_TRUE(bytes.ends_with(fixture.after));
            const std::string added =
                bytes.substr(fixture.before.size(), bytes.size() - fixture.before.size() - fixture.after.size());
            EXPECT_TRUE(added.ends_with(fixture.lineEnd));
            EXPECT_NE(added.find(fixture.lineEnd + fixture.outer + "{" + fixture.lineEnd), std::string::npos);
            if (fixture.lineEnd == "\n") {
                EXPECT_EQ(added.find('\r'), std::string::npos);
            }
            ExpectReadBack(bytes, admin);
        }
    }
}

TEST(AdminsCfgWriter, WritesTheSectionInTheFilesOwnStyle)
{
    NewCfgAdmin admin;
    admin.name = "Пётр";
    admin.identity = "STEAM_0:0:7";
    admin.flags = "b";

    const Fixture& tabs = Fixtures()[0];
    EXPECT_EQ(AddAdminToAdminsCfg(tabs.before + tabs.after, admin, StockGroups()).bytes,
              tabs.before +
                  "\t\"Пётр\"\n\t{\n\t\t\"auth\"\t\t\"steam\"\n\t\t\"identity\"\t\t\"STEAM_0:0:7\"\n"
                  "\t\t\"flags\"\t\t\"b\"\n\t}\n" + tabs.after);
    const Fixture& spaces = Fixtures()[1];
    EXPECT_EQ(AddAdminToAdminsCfg(spaces.before + spaces.after, admin, StockGroups()).bytes,
              spaces.before +
                  "    \"Пётр\"\r\n    {\r\n        \"auth\" \"steam\"\r\n        \"identity\" \"STEAM_0:0:7\"\r\n"
                  "        \"flags\" \"b\"\r\n    }\r\n" + spaces.after);
}

TEST(AdminsCfgWriter, MissingFileIsMadeWithTheAdminsSection)
{
    NewCfgAdmin admin;
    admin.name = "Ip";
    admin.method = AuthMethod::Ip;
    admin.identity = "10.0.0.2";
    admin.password = "pw";
    const CfgWrite write = AddAdminToAdminsCfg(std::nullopt, admin, std::nullopt);
    EXPECT_EQ(write.bytes, "\"Admins\"\r\n{\r\n\t\"Ip\"\r\n\t{\r\n\t\t\"auth\"\t\t\"ip\"\r\n\t\t\"identity\"\t\t\"10.0.0.2\"\r\n"
                           "\t\t\"password\"\t\t\"pw\"\r\n\t}\r\n}\r\n");
}

struct RefusalRow {
    const char* name;
    std::optional<std::string> file;
    NewCfgAdmin admin;
    std::string says;
};

NewCfgAdmin Steam(std::string name, std::string identity = "STEAM_0:1:99")
{
    NewCfgAdmin admin;
    admin.name = std::move(name);
    admin.identity = std::move(identity);
    admin.flags = "b";
    return admin;
}

NewCfgAdmin With(NewCfgAdmin admin, void (*change)(NewCfgAdmin&))
{
    change(admin);
    return admin;
}

const std::string OneAdmin = "Admins\n{\n\t\"A\"\n\t{\n\t\t\"auth\" \"steam\"\n\t\t\"identity\" \"STEAM_0:1:16\"\n\t}\n}\n";

class AdminsCfgRefusals : public ::testing::TestWithParam<RefusalRow> {};

void PrintTo(const RefusalRow& row, std::ostream* out)
{
    *out << row.name;
}

TEST_P(AdminsCfgRefusals, SayWhyAndGiveNoBytes)
{
    const RefusalRow& row = GetParam();
    const CfgWrite write = AddAdminToAdminsCfg(row.file, row.admin, StockGroups());
    EXPECT_FALSE(write.bytes.has_value());
    EXPECT_NE(write.refusal.find(row.says), std::string::npos) << write.refusal;
}

INSTANTIATE_TEST_SUITE_P(Writer, AdminsCfgRefusals, ::testing::Values(
    RefusalRow{"NameEndingInBackslash", OneAdmin, Steam("a\\"), "обратной косой"},
    RefusalRow{"PasswordEndingInBackslash", OneAdmin, With(Steam("a"), [](NewCfgAdmin& a) { a.password = "pw\\"; }),
               "Пароль кончается"},
    RefusalRow{"NulInTheName", OneAdmin, Steam(std::string("a\0b", 3)), "нулевой байт"},
    RefusalRow{"CtrlZInTheName", OneAdmin, Steam("a\x1A"), "Ctrl-Z"},
    RefusalRow{"NameLongerThanTheServerKeeps", OneAdmin, Steam(std::string(64, 'n')), "длиннее 63"},
    RefusalRow{"EmptyName", OneAdmin, Steam(""), "Введите ник"},
    RefusalRow{"FlagTheServerLacks", OneAdmin, With(Steam("a"), [](NewCfgAdmin& a) { a.flags = "bu"; }), "флаги"},
    RefusalRow{"ImmunityTheSignedCompareIgnores", OneAdmin,
               With(Steam("a"), [](NewCfgAdmin& a) { a.immunity = 2147483648u; }), "2147483648"},
    RefusalRow{"UndefinedGroup", OneAdmin, With(Steam("a"), [](NewCfgAdmin& a) { a.groups = {"full admins"}; }),
               "«full admins» нет"},
    RefusalRow{"GroupTwice", OneAdmin, With(Steam("a"), [](NewCfgAdmin& a) { a.groups = {"Default", "Default"}; }),
               "дважды"},
    RefusalRow{"UnbindableSteamId", OneAdmin, Steam("a", "STEAM_ID_LAN"), "не узнает Steam ID"},
    RefusalRow{"AddressWithMark", OneAdmin,
               With(Steam("a"), [](NewCfgAdmin& a) { a.method = AuthMethod::Ip; a.identity = "!1.2.3.4"; }), "без «!»"},
    RefusalRow{"SameIdentityAlreadyThere", OneAdmin, Steam("b", "[U:1:33]"), "уже есть в admins.cfg, в строке 3"},
    RefusalRow{"FileWithASyntaxError", "Admins\n{\n\t\"A\" \"b\" \"c\"\n}\n", Steam("a"), "ошибка разбора в строке 3"},
    RefusalRow{"FileThatLosesLaterAdmins", "Admins\n{\n\"A\"\n{\n\"auth\" \"Steam\"\n\"identity\" \"x\"\n}\n}\n",
               Steam("a"), "строке 3"},
    RefusalRow{"CrLfFileWithUnquotedValuesBrokenOnLinux", "Admins\r\n{\r\n\"A\"\r\n{\r\nauth steam\r\n}\r\n}\r\n",
               Steam("a"), "Только на сервере Linux"}),
    [](const ::testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmarot
