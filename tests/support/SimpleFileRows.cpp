// The rows of what SourceMod makes of admins_simple.ini, and the stock groups they may be read with.
#include "SimpleFileRows.h"

namespace velmarot::testing {
namespace {

// Holds the expected reading of admins_simple.ini as a table: raw file bytes in, admins and
// problems out. It runs no reader itself; a test feeds a row's bytes to one and compares.
// SimpleFileRows builds the table on the first call from the short constants and Id1, then hands
// out the same vector. StockGroups and StockGroupsFile give one pair of groups in two forms,
// parsed and as file text, for the rows whose withGroups is set.
constexpr auto Linux = ServerSystem::Linux;
constexpr auto Windows = ServerSystem::Windows;
constexpr auto Steam = AuthMethod::Steam;
constexpr auto Ip = AuthMethod::Ip;
constexpr auto Name = AuthMethod::Name;

// The two values of ProblemOut::logged. Logged marks what the server itself reports in its log,
// Silent what it takes without a word. One line of a file can have both kinds, as
// StrayQuoteKeepsASpaceInTheSteamId shows.
constexpr bool Logged = true;
constexpr bool Silent = false;

// The three bytes of a UTF-8 byte order mark. It is joined to the text with + and not written into
// the same literal, because a hex escape in C++ swallows every hex digit that follows it.
const std::string Bom = "\xEF\xBB\xBF";
// The first field with its quotes and the space after it, so a row adds the flags field directly:
// Id + "\"a\"\n" is a whole line. It binds as the Steam key "0:1", the identity Id1 expects.
const std::string Id = "\"STEAM_0:0:1\" ";
// The admin expected from a line that starts with Id, for rows where only immunity and flags
// matter. A row that expects a password, a group or another line number has to write its AdminOut
// out in full.
AdminOut Id1(std::uint32_t immunity, std::string flags)
{
    return {Steam, "0:1", immunity, std::move(flags)};
}

}  // namespace

// The groups in parsed form, each a name with its flags and immunity. GroupRaisesImmunity depends
// on the 99: "5:@Full Admins" asks for 5 and the admin ends with 99, while the group's letters
// stay out of the admin's own flags.
ServerGroups StockGroups()
{
    return {{"Default", {"", 1}}, {"Full Admins", {"abcdefghiz", 99}}};
}

// The same two groups as StockGroups, as the bytes of a groups file. Change both together, or a
// test that reads the file and one that takes the parsed groups will expect different admins.
// "Default" has no flags line here, which matches its empty flags there.
std::string StockGroupsFile()
{
    return "Groups\n{\n\t\"Default\"\n\t{\n\t\t\"immunity\"\t\"1\"\n\t}\n"
           "\t\"Full Admins\"\n\t{\n\t\t\"flags\"\t\"abcdefghiz\"\n\t\t\"immunity\"\t\"99\"\n\t}\n}\n";
}

// Some expected numbers are worked out by hand. Immunity is 32 bits wide: -5 becomes 4294967296 -
// 5 = 4294967291, and 99999999999 keeps its low 32 bits on Linux, 1215752191, but stops at
// 4294967295 on Windows. A 64-bit Steam ID less 76561197960265728 gives the account number:
// 76561197960265761 leaves 33, which is 2 * 16 + 1, so STEAM_0:1:16. A line is read in pieces of
// 254 bytes: LongLineReadAsTwo has 15 bytes before its 240 letters, so the last "a" opens the
// second piece and becomes part of a name.
const std::vector<SimpleFileRow>& SimpleFileRows()
{
    static const std::vector<SimpleFileRow> rows = {
        // How the identity is read.
        {"SteamId", "\"STEAM_0:1:16\" \"bce\"\n", {{Steam, "1:16", 0, "bce"}}},
        {"SteamIdFormsAreOneAdmin", "\"STEAM_0:1:16\" \"bce\"\n\"[U:1:33]\" \"z\"\n\"STEAM_1:1:16\" \"a\" \"pw\"\n",
         {{Steam, "1:16", 0, "abcez", "pw", {}, {1, 2, 3}}},
         {{2, Silent, "уже есть в строке 1"}, {3, Silent, "уже есть в строке 1"}}},
        {"SteamId3WithoutBracketIsAName", "\"[U:1:33\" \"z\"\n", {{Name, "[U:1:33", 0, "z"}},
         {{1, Silent, "похож на Steam ID"}}},
        {"SteamId64IsAName", "\"76561198000000000\" \"z\"\n", {{Name, "76561198000000000", 0, "z"}},
         {{1, Silent,
           "SourceMod прочтёт 76561198000000000 как ник игрока. Steam ID этого игрока: STEAM_0:0:19867136"}}},
        {"ProfileAddressIsAName", "\"https://steamcommunity.com/profiles/76561197960265761/\" \"z\"\n",
         {{Name, "https://steamcommunity.com/profiles/76561197960265761/", 0, "z"}},
         {{1, Silent, "Steam ID этого игрока: STEAM_0:1:16"}}},
        {"VanityAddressIsAName", "\"steamcommunity.com/id/brelk\" \"z\"\n",
         {{Name, "steamcommunity.com/id/brelk", 0, "z"}}, {{1, Silent, "«Об аккаунте»"}}},
        {"LowerCaseSteamIsAName", "\"steam_0:1:16\" \"z\"\n", {{Name, "steam_0:1:16", 0, "z"}},
         {{1, Silent, "похож на Steam ID"}}},
        {"KeyWithoutSteamFailsToBind", "\"0:1:200\" \"z\"\n", {}, {{1, Logged, "Напишите STEAM_0:1:200."}}},
        {"AccountKeyAloneFailsToBind", "\"1:16\" \"z\"\n", {}, {{1, Logged, "Напишите STEAM_0:1:16."}}},
        {"LanIdFailsToBind", "\"STEAM_ID_LAN\" \"z\"\n", {}, {{1, Logged, "по локальной сети"}}},
        {"LeadingZeroNeverMatches", "\"STEAM_0:1:016\" \"z\"\n", {{Steam, "1:016", 0, "z"}},
         {{1, Silent, "Напишите STEAM_0:1:16."}}},
        {"AddressWithPortNeverMatches", "\"!127.0.0.1:27005\" \"z\"\n", {{Ip, "127.0.0.1:27005", 0, "z"}},
         {{1, Silent, "Напишите !127.0.0.1."}}},
        {"Address", "\"!192.168.1.2\" \"b\"\n", {{Ip, "192.168.1.2", 0, "b"}}},
        {"BareBangFailsToBind", "\"!\" \"z\"\n", {}, {{1, Logged, "После «!» нет IP-адреса"}}},
        {"EmptyIdentityFailsToBind", "\"\" \"z\"\n", {}, {{1, Logged, "Первое поле пустое"}}},
        // Lines with one field.
        {"OneField", "\"STEAM_0:1:300\"\n", {}, {{1, Silent, "В строке одно поле"}}},
        {"UnclosedQuoteIsOneField", "\"STEAM_0:1:7 z\n", {}, {{1, Silent, "Кавычка не закрыта"}}},
        {"SemicolonCutsToOneField", "name;cut \"e\"\n", {}, {{1, Silent, "В строке одно поле"}}},
        // The flags field: immunity, group, letters.
        {"GroupRaisesImmunity", Id + "\"5:@Full Admins\"\n", {{Steam, "0:1", 99, "", {}, {"Full Admins"}}}, {},
         Linux, true},
        {"GroupNotCheckedWithoutGroupsFile", Id + "\"@NoSuchGroup\" \"pw\"\n",
         {{Steam, "0:1", 0, "", "pw", {"NoSuchGroup"}}}},
        {"UnquotedGroupWithSpaceStopsTheLine", Id + "7:@Full Admins\n", {},
         {{1, Logged,
           "Группы «Full» нет в admin_groups.cfg: SourceMod дальше строку не читает, и админ из неё не "
           "заработает. Проверьте имя группы: большие и маленькие буквы различаются. Имя группы с пробелом "
           "пишите в кавычках: \"5:@Full Admins\"."}},
         Linux, true},
        {"UnknownGroupLeavesImmunityOnAnExistingAdmin", Id + "\"a\"\n" + Id + "\"7:@Nobody\" \"pw\"\n",
         {Id1(7, "a")}, {{2, Logged, "пароль из неё не задан"}}, Linux, true},
        {"UnknownGroupMakesNoAdmin", Id + "\"@NoSuchGroup\" \"pw\"\n", {},
         {{1, Logged, "админ из неё не заработает"}}, Linux, true},
        {"DollarIsImmunityOne", Id + "\"$abc\"\n", {Id1(1, "abc")}},
        {"DollarAfterANumberIsInvalid", Id + "\"10:$a\"\n", {Id1(10, "a")},
         {{1, Logged,
           "SourceMod не знает флагов «$» и пропустит их. Флаги — это буквы от a до t и z. Знак $ даёт "
           "иммунитет 1, только когда перед ним нет числа."}}},
        {"DollarAfterZero", Id + "\"0:$b\"\n", {Id1(1, "b")}},
        {"ColonAfterImmunityIsOptional", Id + "\"15b\"\n", {Id1(15, "b")}},
        {"NegativeImmunityWraps", Id + "\"-5:a\"\n", {Id1(4294967291U, "a")},
         {{1, Silent, "прочтёт как 4294967291"}}},
        {"SignedAndSpacedImmunityAsMeant", Id + "\"+7:a\"\n\"STEAM_0:0:2\" \" 8:a\"\n",
         {Id1(7, "a"), {Steam, "0:2", 8, "a", {}, {}, {2}}}},
        {"ImmunityOverflowOnLinux", Id + "\"99999999999:a\"\n", {Id1(1215752191U, "a")},
         {{1, Silent, "прочтёт как 1215752191"}}},
        {"ImmunityOverflowOnWindows", Id + "\"99999999999:a\"\n", {Id1(4294967295U, "a")},
         {{1, Silent, "прочтёт как 4294967295"}}, Windows},
        {"HexImmunity", Id + "\"0x10\"\n", {Id1(0, "")}, {{1, Logged, "«x», «1», «0»"}}},
        {"UpperCaseFlags", Id + "\"ABC\"\n", {Id1(0, "")}, {{1, Logged, "«A», «B», «C»"}}},
        {"EveryLetter", Id + "\"abcdefghijklmnopqrstuvwxyz\"\n", {Id1(0, "abcdefghijklmnopqrstz")},
         {{1, Logged, "«u», «v», «w», «x», «y»"}}},
        // Comments and quotes.
        {"CommentsAndBlankLines", "// admins\n; more\n\n   \t\n\"STEAM_0:0:1\" \"a\" // mine\n", {{Steam, "0:1", 0, "a", {}, {}, {5}}}},
        {"UnquotedPasswordCutByComment", "STEAM_0:1:4 z http://x\n", {{Steam, "1:4", 0, "z", "http:"}}},
        {"SemicolonsInsideQuotesKept", "\"name;with;semi\" \"e\" \"pw\"\n", {{Name, "name;with;semi", 0, "e", "pw"}}},
        {"StrayQuoteKeepsASpaceInTheSteamId", "\"STEAM_0:1:413 \"f\"\n", {{Steam, "1:413 ", 0, "f"}},
         {{1, Logged, "флагов «\"»"}, {1, Silent, "такого нет ни у одного игрока"}}},
        {"FieldsNeedNoSpaceBetween", "\"STEAM_0:0:9\"\"a\"\"pw\"\n", {{Steam, "0:9", 0, "a", "pw"}}},
        {"FourthFieldIgnored", Id + "\"a\" \"pw\" \"more\"\n", {{Steam, "0:1", 0, "a", "pw"}}},
        {"TypographicQuotes", "\u201CSTEAM_0:0:1\u201D \u201Cz\u201D\n",
         {{Name, "\u201CSTEAM_0:0:1\u201D", 0, "z"}},
         {{1, Silent, "Поле \u201CSTEAM_0:0:1\u201D в типографских"}, {1, Silent, "Поле \u201Cz\u201D в типографских"},
          {1, Logged, "байт E2, байт 80, байт 9C, байт E2, байт 80, байт 9D"}}},
        {"GuillemetsInsideStraightQuotesAsMeant", "\"\u00ABЁжик\u00BB\" \"z\" \"pw\"\n",
         {{Name, "\u00ABЁжик\u00BB", 0, "z", "pw"}}},
        // Bytes SourceMod does not treat as a text editor shows them.
        {"BomGluedToTheFirstField", Bom + Id + "\"a\"\n", {{Name, Bom + "\"STEAM_0:0:1\"", 0, "a"}},
         {{1, Silent, "метка BOM"}}},
        {"BomBeforeACommentDoesNoHarm", Bom + "// admins\n" + Id + "\"a\"\n", {{Steam, "0:1", 0, "a", {}, {}, {2}}}},
        {"CrOnlyFileHasNoLines", Id + "\"c\"\r\"STEAM_0:0:4\" \"d\"\r",
         {{Steam, "0:1", 0, "c", "STEAM_0:0:4"}}, {{1, Silent, "одним CR"}}},
        {"CrLfOnLinux", Id + "\"a\"\r\n\"STEAM_0:0:2\" \"b\" \"pw\"\r\n",
         {Id1(0, "a"), {Steam, "0:2", 0, "b", "pw", {}, {2}}}},
        {"CrLfOnWindows", Id + "\"a\"\r\n\"STEAM_0:0:2\" \"b\" \"pw\"\r\n",
         {Id1(0, "a"), {Steam, "0:2", 0, "b", "pw", {}, {2}}}, {}, Windows},
        {"LongLineReadAsTwo", "\"STEAM_0:0:7\" \"" + std::string(240, 'a') + "\" \"secretpw\"\n",
         {{Steam, "0:7", 0, "a"}, {Name, "a\"", 0, "ceprst"}},
         {{1, Silent, "с байта 255"}, {1, Logged, "флагов «w»"}, {1, Silent, "оставит только"},
          {1, Silent, "Админ по нику «a\"» без пароля"}}},
        {"LongCommentBecomesAnAdmin", "// " + std::string(251, 'x') + "and more text\n",
         {{Name, "and", 0, "emor", "text"}}, {{1, Silent, "с байта 255 («and more text»)"}}},
        {"NulEndsThePiece", std::string("\"STEAM_0:0:5\" \"ab\0cd\" \"pw\"\n", 26), {{Steam, "0:5", 0, "ab"}},
         {{1, Silent, "нулевой байт"}}},
        {"FieldCutAt63Bytes", Id + "\"a\" \"" + std::string(70, 'p') + "\"\n",
         {{Steam, "0:1", 0, "a", std::string(63, 'p')}}, {{1, Silent, "Поле длиннее 63 байт"}}},
        {"CutInsideACyrillicLetterIsShownWhole", "\"" + std::string(62, 'n') + "Ж\" \"a\" \"pw\"\n",
         {{Name, std::string(62, 'n') + "\xD0", 0, "a", "pw"}},
         {{1, Silent, "оставит только «" + std::string(62, 'n') + "»"}}},
        // Name admins.
        {"NameWithPasswordAsMeant", "\"Brelk\" \"z\" \"GoRRi7aX\"\n", {{Name, "Brelk", 0, "z", "GoRRi7aX"}}},
        {"NameLikeSteamIdWithPasswordAsMeant", "\"[U:1:33\" \"z\" \"pw\"\n", {{Name, "[U:1:33", 0, "z", "pw"}}},
        {"SteamId64WithPasswordStillNotAName", "\"76561197960265761\" \"z\" \"pw\"\n",
         {{Name, "76561197960265761", 0, "z", "pw"}}, {{1, Silent, "Steam ID этого игрока: STEAM_0:1:16"}}},
        {"NameLikeSteamWordAsMeant", "\"Steam_Lover\" \"z\" \"pw\"\n", {{Name, "Steam_Lover", 0, "z", "pw"}}},
        {"NameWithoutPassword", "\"Brelk\" \"z\"\n", {{Name, "Brelk", 0, "z"}},
         {{1, Silent, "Админ по нику «Brelk» без пароля"}}},
        {"NamePasswordGivenLater", "\"Brelk\" \"z\"\n\"Brelk\" \"b\" \"pw\"\n",
         {{Name, "Brelk", 0, "bz", "pw", {}, {1, 2}}}, {{2, Silent, "уже есть в строке 1"}}},
        // The merge: flags added, immunity and password from the later line that has them.
        {"RepeatedIdentity", Id + "\"30:a\" \"pw1\"\n" + Id + "\"b\"\n" + Id + "\"0:c\" \"\"\n",
         {{Steam, "0:1", 0, "abc", {}, {}, {1, 2, 3}}},
         {{2, Silent, "иммунитет 30, флаги ab, с паролем"}, {3, Silent, "иммунитет 0, флаги abc, без пароля"}}},
        {"LaterNumberOverwritesGroupImmunity", Id + "\"5:@Full Admins\"\n" + Id + "\"5:b\"\n",
         {{Steam, "0:1", 5, "b", {}, {"Full Admins"}, {1, 2}}}, {{2, Silent, "иммунитет 5"}}, Linux, true},
        // Ctrl-Z ends the file on Windows only.
        {"CtrlZOnWindows", Id + "\"a\"\r\n\x1A\r\n\"STEAM_0:0:2\" \"b\"\r\n", {Id1(0, "a")},
         {{2, Silent, "Ctrl-Z"}}, Windows},
        {"CtrlZOnLinux", Id + "\"a\"\r\n\x1A\r\n\"STEAM_0:0:2\" \"b\"\r\n",
         {Id1(0, "a"), {Steam, "0:2", 0, "b", {}, {}, {3}}}, {{2, Silent, "Ctrl-Z"}}},
        {"CtrlZAtTheVeryEndDoesNoHarm", Id + "\"a\"\r\n\x1A", {Id1(0, "a")}, {}, Windows},
    };
    // The vector lives until the program ends and is never changed, so a test may keep references
    // to its rows.
    return rows;
}

}  // namespace velmarot::testing
