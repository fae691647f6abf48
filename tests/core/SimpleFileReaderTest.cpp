// The reader of admins_simple.ini against what SourceMod makes of a file, row by row of the shared
// table; the order of its problems, the problems of one system only, and the check's report.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SimpleFileRows.h"
#include "core/SimpleFileReader.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

using testing::AdminOut;
using testing::ProblemOut;
using testing::SimpleFileRow;

// Runs bytes through ReadSimpleFile or ReadSimpleFileForBoth and compares the admins and problems
// that come out, then checks the Russian report built from such a reading. The shared rows go
// through ExpectAdmins, which wants the same admins in the same order, and ExpectProblems, which
// ignores order; order has a test of its own. This function turns a reading into text for failure
// messages, so a failing row shows all that was read.
std::string Describe(const SimpleFileReading& reading)
{
    std::string text;
    for (const ServerAdmin& a : reading.admins)
        text += "admin " + std::to_string(static_cast<int>(a.method)) + " [" + a.identity + "] immunity "
                + std::to_string(a.immunity) + " flags " + a.flags + (a.hasPassword ? " pw [" + a.password + "]" : "")
                + "\n";
    for (const ReadProblem& p : reading.problems)
        text += "problem line " + std::to_string(p.line) + (p.loggedBySourceMod ? " logged: " : ": ") + p.text + "\n";
    return text;
}

void ExpectAdmins(const std::vector<ServerAdmin>& read, const std::vector<AdminOut>& expected)
{
    // A different count ends this helper but not the test that called it, so the problems are
    // still compared. It also keeps the loop from indexing past the shorter list.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("admin " + std::to_string(i));
        EXPECT_EQ(read[i].method, expected[i].method);
        EXPECT_EQ(read[i].identity, expected[i].identity);
        EXPECT_EQ(read[i].immunity, expected[i].immunity);
        EXPECT_EQ(read[i].flags, expected[i].flags);
        // No expected password means the flag is off and the text is empty. An expected empty
        // password differs from that by the flag alone.
        EXPECT_EQ(read[i].hasPassword, expected[i].password.has_value());
        EXPECT_EQ(read[i].password, expected[i].password.value_or(""));
        EXPECT_EQ(read[i].groups, expected[i].groups);
        EXPECT_EQ(read[i].lines, expected[i].lines);
    }
}

// Every problem expected is there once, and no other.
void ExpectProblems(std::vector<ReadProblem> read, const std::vector<ProblemOut>& expected)
{
    for (const ProblemOut& want : expected) {
        // Line and logged flag must be equal, while `says` need be just a part of the text. The
        // first match is taken, so `says` should be specific enough not to use up a problem meant
        // for a later entry.
        const auto match = std::find_if(read.begin(), read.end(), [&](const ReadProblem& p) {
            return p.line == want.line && p.loggedBySourceMod == want.logged
                   && p.text.find(want.says) != std::string::npos;
        });
        if (match == read.end()) {
            ADD_FAILURE() << "missing on line " << want.line << ": " << want.says;
            continue;
        }
        // `read` is this function's own copy. Removing the match means two equal expectations need
        // two problems, and what is left at the end was not expected.
        read.erase(match);
    }
    for (const ReadProblem& extra : read)
        ADD_FAILURE() << "made up on line " << extra.line << ": " << extra.text;
}

// Ends in a space so that a test can append the second field directly.
const std::string Id = "\"STEAM_0:0:1\" ";

class SimpleFileRows : public ::testing::TestWithParam<SimpleFileRow> {};

TEST_P(SimpleFileRows, GiveTheAdminsAndProblemsSourceModHas)
{
    const SimpleFileRow& row = GetParam();
    // No groups stands for no admin_groups.cfg; the stock groups are put in just for rows that ask
    // for them.
    ReadContext context{row.system, std::nullopt};
    if (row.withGroups)
        context.groups = testing::StockGroups();
    const SimpleFileReading reading = ReadSimpleFile(row.bytes, context);
    SCOPED_TRACE(Describe(reading));
    ExpectAdmins(reading.admins, row.admins);
    ExpectProblems(reading.problems, row.problems);
}

INSTANTIATE_TEST_SUITE_P(Files, SimpleFileRows, ::testing::ValuesIn(testing::SimpleFileRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimpleFileProblems, ComeInLineOrderWithTheLineAnEditorShows)
{
    const std::string bytes = "// header\n\"Brelk\" \"z\"\n\n\"STEAM_0:1:300\"\n" + Id + "\"u\"\n";
    const SimpleFileReading reading = ReadSimpleFile(bytes, {});
    ASSERT_EQ(reading.problems.size(), 3U) << Describe(reading);
    EXPECT_EQ(reading.problems[0].line, 2);
    EXPECT_EQ(reading.problems[1].line, 4);
    EXPECT_EQ(reading.problems[2].line, 5);
}

// What only one system reads is said with the system's name; what both read, without one.
TEST(SimpleFileForBoth, NamesTheSystemWhereOnlyOneHasTheProblem)
{
    const std::string bytes = Id + "\"a\"\r\n\x1A\"STEAM_0:0:2\" \"b\"\r\n\"STEAM_0:0:3\" \"99999999999:c\"\r\n";
    const SimpleFileReading reading = ReadSimpleFileForBoth(bytes, std::nullopt);
    SCOPED_TRACE(Describe(reading));
    ASSERT_EQ(reading.admins.size(), 3U);
    EXPECT_EQ(reading.admins[1].method, AuthMethod::Name);
    std::vector<std::string> texts;
    // Keeps the text through its first colon, which is where the system's name stands. A text
    // without a colon becomes empty, as npos + 1 is 0.
    for (const ReadProblem& p : reading.problems)
        texts.push_back(std::to_string(p.line) + " " + p.text.substr(0, p.text.find(':') + 1));
    const std::vector<std::string> expected = {
        "2 Байт Ctrl-Z (1A):",
        "2 Только на сервере Linux:",
        "3 Только на сервере Linux:",
    };
    EXPECT_EQ(texts, expected);
}

TEST(SimpleFileReport, SaysHowManyThenEachProblemThenEachAdmin)
{
    // The second line's number less 76561197960265728 is 39734272; it is even, and half of it is
    // 19867136, hence STEAM_0:0:19867136.
    const std::string bytes = "\"STEAM_1:1:16\" \"5:bce\"\n\"76561198000000000\" \"z\"\n\"!10.0.0.1\" \"u\"\n";
    const std::string expected =
        "SourceMod будет знать админов: 3. К файлу 2 замечания:\n"
        "Строка 2: SourceMod прочтёт 76561198000000000 как ник игрока. Steam ID этого игрока: "
        "STEAM_0:0:19867136. Напишите его в первое поле.\n"
        "Строка 3: SourceMod не знает флагов «u» и пропустит их. Флаги — это буквы от a до t и z. "
        "(SourceMod пишет это в журнал ошибок, но с неверным номером строки)\n"
        "\n"
        "Админы:\n"
        "STEAM_1:1:16 — Steam ID, SourceMod узнаёт его по «1:16»: иммунитет 5, флаги bce, без пароля\n"
        "ник «76561198000000000»: иммунитет 0, флаги z, без пароля\n"
        "IP-адрес 10.0.0.1: иммунитет 0, без флагов, без пароля\n";
    EXPECT_EQ(ReportText(ReadSimpleFile(bytes, {})), expected);
}

TEST(SimpleFileReport, OfAnEmptyFile)
{
    EXPECT_EQ(ReportText(ReadSimpleFile("", {})), "SourceMod будет знать админов: 0. Замечаний к файлу нет.\n");
}

TEST(SimpleFileReport, CountsProblemsWithTheRightWordForm)
{
    // The last two digits decide: 11 to 14 take the plural form, so 112 goes with 12, while 123
    // ends in 23 and goes with 3. Otherwise the last digit does, as in 1 and 21.
    const struct {
        std::size_t count;
        const char* text;
    } rows[] = {
        {1, "К файлу 1 замечание:"},   {2, "К файлу 2 замечания:"},     {4, "К файлу 4 замечания:"},
        {5, "К файлу 5 замечаний:"},   {11, "К файлу 11 замечаний:"},   {12, "К файлу 12 замечаний:"},
        {14, "К файлу 14 замечаний:"}, {21, "К файлу 21 замечание:"},   {22, "К файлу 22 замечания:"},
        {111, "К файлу 111 замечаний:"}, {112, "К файлу 112 замечаний:"}, {123, "К файлу 123 замечания:"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ProblemsFoundText(row.count), row.text);
}

}  // namespace
}  // namespace velmarot
