// The SMC reader against what SourceMod's own parser delivers for a file's bytes: the sections and
// pairs in order, and the first syntax error with its line, on a Linux and on a Windows server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SmcReader.h"

namespace velmarot {
namespace {

// Control bytes written out, so that a row's expected text shows where a CR or a NUL went.
std::string Visible(const std::string& text)
{
    std::string out;
    // Walks by the string's length, so a NUL inside does not end the loop and can be shown.
    for (const char c : text) {
        switch (c) {
        case '\n': out += "<LF>"; break;
        case '\r': out += "<CR>"; break;
        case '\t': out += "<TAB>"; break;
        case '\0': out += "<NUL>"; break;
        case '\x1A': out += "<SUB>"; break;
        // Other bytes pass as they are, so a byte order mark inside a token appears raw in the
        // expected text.
        default: out += c;
        }
    }
    return out;
}

// "{name" opens a section, "key=value" is a pair, "}" closes a section; joined by " | ".
std::string Render(const std::vector<SmcEvent>& events)
{
    std::string out;
    for (const SmcEvent& event : events) {
        // The separator goes before an event, not after it, so the text has none at its end. An
        // empty name gives a bare "{", and a pair of two empty strings gives "=".
        if (!out.empty())
            out += " | ";
        switch (event.type) {
        case SmcEvent::Type::SectionStart: out.append("{").append(Visible(event.name)); break;
        case SmcEvent::Type::KeyValue: out.append(Visible(event.name)).append("=").append(Visible(event.value)); break;
        case SmcEvent::Type::SectionEnd: out += "}"; break;
        }
    }
    return out;
}

struct ExpectedError {
    SmcErrorKind kind;
    std::size_t line;        // the true line
    std::size_t loggedLine;  // what the plugins' messages say
};

// `events` is what was delivered before any error, so a row with an error still lists the sections
// and pairs that came first. An error on a line holds back that line's own pair.
struct SmcRow {
    const char* name;
    std::string bytes;
    ServerSystem system;
    std::string events;
    std::optional<ExpectedError> error;
};

void PrintTo(const SmcRow& row, std::ostream* out)
{
    *out << row.name;
}

// Used by both suites below. GoogleTest takes letters and digits in these names and wants them
// unique within a suite.
std::string RowName(const ::testing::TestParamInfo<SmcRow>& info)
{
    return info.param.name;
}

constexpr ServerSystem Linux = ServerSystem::Linux;
constexpr ServerSystem Windows = ServerSystem::Windows;

using Kind = SmcErrorKind;

class SmcReaderTable : public ::testing::TestWithParam<SmcRow> {};

TEST_P(SmcReaderTable, DeliversWhatTheServerDelivers)
{
    const SmcRow& row = GetParam();
    const SmcReading reading = ReadSmc(row.bytes, row.system);
    // Checked for rows with an error too: reading stops at the error, but events already delivered
    // are not taken back.
    EXPECT_EQ(Render(reading.events), row.events);
    // Both optionals are dereferenced below, so the test must stop when just one of them holds an
    // error. The message then names the error that was not expected.
    ASSERT_EQ(reading.error.has_value(), row.error.has_value())
        << (reading.error ? SmcErrorMessage(reading.error->kind) : "no error");
    if (row.error) {
        // Compared as text so that a failure shows words instead of a number. One side is made a
        // std::string, as two `const char*` would be compared by address. Both sides go through
        // SmcErrorMessage, so a wrong wording would go unnoticed here; the last test in the file
        // pins some of the texts.
        EXPECT_EQ(SmcErrorMessage(reading.error->kind), std::string(SmcErrorMessage(row.error->kind)));
        EXPECT_EQ(reading.error->line, row.error->line);
        EXPECT_EQ(reading.error->loggedLine, row.error->loggedLine);
    }
}

// Lexical rules: comments, quotes, escapes, unquoted tokens and the bytes around them.
INSTANTIATE_TEST_SUITE_P(Tokens, SmcReaderTable, ::testing::Values(
    SmcRow{"QuotedSectionAndPair", "\"Admins\"\n{\n\t\"k\"\t\"v\"\n}\n", Linux, "{Admins | k=v | }", {}},
    SmcRow{"UnquotedKeyAndValue", "A\n{\nk v\n}\n", Linux, "{A | k=v | }", {}},
    SmcRow{"ByteOrderMarkAtStartSkipped", "\xEF\xBB\xBF\"A\"\n{\n\"k\" \"v\"\n}\n", Linux, "{A | k=v | }", {}},
    SmcRow{"ByteOrderMarkElsewhereIsTokenBytes", "\"A\"\n{\n\xEF\xBB\xBFk v\n}\n", Linux,
           "{A | \xEF\xBB\xBFk=v | }", {}},
    SmcRow{"LineCommentsBySlashesAndSemicolon",
           "// top\n\"A\" ; name\n{\n\"k\" \"v\" // after\nx y;c\n}\n", Linux, "{A | k=v | x=y | }", {}},
    SmcRow{"BlockCommentSpansLinesAndHidesQuotes", "\"A\"\n{\n/* \"no\" \"pair\"\n \"k\" */ \"k\" \"v\"\n}\n",
           Linux, "{A | k=v | }", {}},
    SmcRow{"SlashStartingNoCommentIsDropped", "A\n{\n/x y\n}\n", Linux, "{A | x=y | }", {}},
    SmcRow{"SlashInsideTokenIsKept", "A\n{\na/b c\n}\n", Linux, "{A | a/b=c | }", {}},
    SmcRow{"QuotesNeedNoSpaceBetween", "A\n{\n\"a\"\"b\"\n}\n", Linux, "{A | a=b | }", {}},
    SmcRow{"EscapedQuoteStaysInString", "A\n{\n\"k\" \"a\\\"b\"\n}\n", Linux, "{A | k=a\"b | }", {}},
    SmcRow{"EscapesResolved", "A\n{\n\"k\" \"x\\ty\\nz\\r\\\\w\\q\"\n}\n", Linux,
           "{A | k=x<TAB>y<LF>z<CR>\\w\\q | }", {}},
    SmcRow{"UnquotedTokenHasNoEscapes", "A\n{\nk a\\tb\n}\n", Linux, "{A | k=a\\tb | }", {}},
    SmcRow{"DoubleBackslashBeforeQuoteLeavesItOpen", "A\n{\n\"k\" \"ab\\\\\"\n}\n", Linux,
           "{A | k=\"ab\\\" | }", {}},
    SmcRow{"UnterminatedStringKeepsItsQuote", "A\n{\n\"k\" \"unterminated\n}\n", Linux,
           "{A | k=\"unterminated | }", {}},
    SmcRow{"ValueAfterQuotedKeyRunsToLineEnd", "A\n{\n\"k\" v w  \n}\n", Linux, "{A | k=v w   | }", {}},
    SmcRow{"ValueBeforeCommentKeepsItsSpace", "A\n{\n\"auth\" steam // x\n}\n", Linux, "{A | auth=steam  | }", {}},
    SmcRow{"CarriageReturnStaysInValueOnLinux", "A\r\n{\r\n\"flags\" z\r\n}\r\n", Linux, "{A | flags=z<CR> | }", {}},
    SmcRow{"CarriageReturnGoneOnWindows", "A\r\n{\r\n\"flags\" z\r\n}\r\n", Windows, "{A | flags=z | }", {}},
    SmcRow{"LoneCarriageReturnKeptOnWindows", "A\n{\n\"k\" v\rw\n}\n", Windows, "{A | k=v<CR>w | }", {}},
    SmcRow{"NulCutsWhatTheConsumerSees", std::string("A\n{\n\"k\" \"ab\0cd\"\n}\n", 18), Linux, "{A | k=ab | }", {}},
    SmcRow{"UnquotedNameRunningIntoBraceIsNotTheName", "Admins{\n\"A\"\n{\n}\n}\n", Linux,
           "{Admins{<LF>\"A\"<LF>{<LF>}<LF>}<LF> | {A | } | }", {}},
    SmcRow{"CtrlZIsATokenByteOnLinux", "A\n{\n\"k\" \"v\"\n\x1A\n}\n", Linux, "{A | k=v",
           ExpectedError{Kind::SectionWithUnknownTokens, 5, 4}},
    SmcRow{"CtrlZEndsTheFileOnWindows", "A\n{\n\"k\" \"v\"\n\x1A\n}\n", Windows, "{A | k=v",
           ExpectedError{Kind::BeginningWithoutEnding, 4, 3}}),
    RowName);

// The grammar: what may stand before a brace, pairs across lines, and where the server gives up.
INSTANTIATE_TEST_SUITE_P(Grammar, SmcReaderTable, ::testing::Values(
    SmcRow{"NestedSectionsAndEmptyNames", "A\n{\n\"\"\n{\n\"\" \"\"\nB\n{\n}\n}\n}", Linux,
           "{A | { | = | {B | } | } | }", {}},
    SmcRow{"DuplicatesDeliveredInOrder", "A\n{\nk 1\nk 2\n}\nA\n{\n}\n", Linux, "{A | k=1 | k=2 | } | {A | }", {}},
    SmcRow{"NameWaitsAcrossBlankAndCommentLines", "\"A\"\n\n// c\n{\n}\n", Linux, "{A | }", {}},
    SmcRow{"KeyWaitsForValueOnLaterLine", "A\n{\n\"k\"\n\"v\"\n}\n", Linux, "{A | k=v | }", {}},
    SmcRow{"PendingKeyTakesNextLineWhole", "A\n{\n\"k\"\nkey value\n}\n", Linux, "{A | k=key value | }", {}},
    SmcRow{"UnquotedValueAfterQuotedKeyMayTouchBrace", "A\n{\n\"k\" v}\n", Linux, "{A | k=v}<LF> | }", {}},
    SmcRow{"UnquotedValueWithTrailingSpace", "A\n{\nk v \n}\n", Linux, "{A",
           ExpectedError{Kind::TooManyTokens, 3, 2}},
    SmcRow{"UnquotedPairBeforeCommentWithoutSpace", "A\n{\nk v;c\nl w//c\n}\n", Linux, "{A | k=v | l=w | }", {}},
    SmcRow{"UnquotedPairBeforeSpacedComment", "A\n{\nk v //c\n}\n", Linux, "{A",
           ExpectedError{Kind::TooManyTokens, 3, 2}},
    SmcRow{"UnquotedPairInCrLfFileOnLinux", "A\r\n{\r\nauth steam\r\n}\r\n", Linux, "{A",
           ExpectedError{Kind::TooManyTokens, 3, 2}},
    SmcRow{"UnquotedPairInCrLfFileOnWindows", "A\r\n{\r\nauth steam\r\n}\r\n", Windows, "{A | auth=steam | }", {}},
    SmcRow{"ThirdStringOnALine", "A\n{\n\"flags\" \"z\" \"extra\"\n}\n", Linux, "{A",
           ExpectedError{Kind::TooManyTokens, 3, 2}},
    SmcRow{"ConditionalIsAThirdString", "A\n{\n\"k\" \"v\" [$WIN32]\n}\n", Linux, "{A",
           ExpectedError{Kind::TooManyTokens, 3, 2}},
    SmcRow{"BraceWithoutName", "A\n{\n{\n}\n}\n", Linux, "{A", ExpectedError{Kind::SectionWithoutHeader, 3, 2}},
    SmcRow{"BraceAfterTwoStrings", "A\n{\n\"a\" \"b\" {\n}\n}\n", Linux, "{A",
           ExpectedError{Kind::UnquotedSectionInvalidTokens, 3, 2}},
    SmcRow{"UnquotedNameWithSpaceIsAPair", "A\n{\nFull Admins\n{\n}\n}\n", Linux, "{A | Full=Admins",
           ExpectedError{Kind::SectionWithoutHeader, 4, 3}},
    SmcRow{"PairBeforeBraceOnOneLine", "A\n{\n\"identity\" \"STEAM_0:0:1\"}\n", Linux, "{A",
           ExpectedError{Kind::SectionWithUnknownTokens, 3, 2}},
    SmcRow{"StringBeforeBraceOnOneLine", "A\n{\n\"x\" }\n", Linux, "{A",
           ExpectedError{Kind::SectionWithUnknownTokens, 3, 2}},
    SmcRow{"StrayClosingBrace", "A\n{\n}\n}\n", Linux, "{A | }", ExpectedError{Kind::EndingWithoutBeginning, 4, 3}},
    SmcRow{"PairAtTopLevel", "A\n{\n}\n\"k\" \"v\"\n", Linux, "{A | }",
           ExpectedError{Kind::PropertyOutsideSection, 4, 4}},
    SmcRow{"IncludeIsAPairAtTopLevel", "#include \"x\"\n", Linux, "", ExpectedError{Kind::PropertyOutsideSection, 1, 1}},
    SmcRow{"MissingClosingBrace", "A\n{\nk v\nB\n{\n}\n", Linux, "{A | k=v | {B | }",
           ExpectedError{Kind::BeginningWithoutEnding, 7, 6}},
    SmcRow{"StrayStringAfterLastBrace", "A\n{\n}\nx\n", Linux, "{A | }", ExpectedError{Kind::TooManyTokens, 5, 4}},
    SmcRow{"LastBraceWithoutLineFeed", "A\n{\n}", Linux, "{A | }", {}},
    SmcRow{"EveryErrorStopsTheRest", "A\n{\nk v\n}\n}\nB\n{\n}\n", Linux, "{A | k=v | }",
           ExpectedError{Kind::EndingWithoutBeginning, 5, 4}}),
    RowName);

// The lines each event is delivered at: a pair at its own line, which the plugins also believe
// they are on; a brace one line earlier in the plugins' count.
TEST(SmcReaderLines, PairsAtTheirLineSectionsOneBehindInThePluginsCount)
{
    const SmcReading reading = ReadSmc("// head\n\"A\"\n{\n\t\"k\" \"v\"\n}\n", ServerSystem::Linux);
    // The checks below index the events, so a different count has to end the test.
    ASSERT_EQ(reading.events.size(), 3u);
    EXPECT_EQ(reading.events[0].line, 3u);
    EXPECT_EQ(reading.events[0].loggedLine, 2u);
    EXPECT_EQ(reading.events[1].line, 4u);
    EXPECT_EQ(reading.events[1].loggedLine, 4u);
    EXPECT_EQ(reading.events[2].line, 5u);
    EXPECT_EQ(reading.events[2].loggedLine, 4u);
}

// The server's buffer holds 4095 bytes of a line with its line feed; one more is an error.
TEST(SmcReaderLines, LineLongerThanTheServersBufferIsAnError)
{
    // Builds a file whose third line has exactly the given length. `"k" "` takes 5 bytes, the
    // closing quote and the line feed 2 more, and the rest is x: for 4095 that is 4088 of them.
    // The length must be at least 7, since the subtraction is unsigned and would wrap around to a
    // huge count.
    const auto fileWithLine = [](std::size_t bytesWithLineFeed) {
        const std::string pair = "\"k\" \"";
        return "A\n{\n" + pair + std::string(bytesWithLineFeed - pair.size() - 2, 'x') + "\"\n}\n";
    };
    const SmcReading fits = ReadSmc(fileWithLine(4095), ServerSystem::Linux);
    // The longest line that fits is tested first, so that together with the next length the limit
    // is held from both sides; a buffer one byte larger or smaller would fail one of the two.
    EXPECT_FALSE(fits.error.has_value());
    ASSERT_EQ(fits.events.size(), 3u);
    // The 7 are the bytes around the value: the quoted key, the space, both quotes of the value
    // and the line feed. Getting back 4088 shows that the value was not cut short.
    EXPECT_EQ(fits.events[1].value.size(), 4095u - 7u);

    // One more x, 4089 in all, with nothing else changed, so the length alone causes the error.
    const SmcReading tooLong = ReadSmc(fileWithLine(4096), ServerSystem::Linux);
    ASSERT_TRUE(tooLong.error.has_value());
    EXPECT_EQ(tooLong.error->kind, SmcErrorKind::TokenBufferOverflowed);
    // The error belongs to the long line itself, the third, after the name and the brace.
    EXPECT_EQ(tooLong.error->line, 3u);
}

TEST(SmcReaderMessages, EachErrorHasTheServersOwnText)
{
    // Written out in full because these are the words an admin finds in the server's log; a change
    // in SmcErrorMessage has to be made here as well. EXPECT_STREQ compares the characters, not
    // the pointers.
    EXPECT_STREQ(SmcErrorMessage(SmcErrorKind::TooManyTokens), "Line contained too many invalid tokens");
    EXPECT_STREQ(SmcErrorMessage(SmcErrorKind::PropertyOutsideSection),
                 "A property was declared outside of a section");
    EXPECT_STREQ(SmcErrorMessage(SmcErrorKind::SectionWithUnknownTokens), "Section declared with unknown tokens");
}

}  // namespace
}  // namespace velmarot
