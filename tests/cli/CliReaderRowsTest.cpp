// velmarot-cli check --json against every row of what SourceMod makes of admins_simple.ini: the
// row's bytes written to a file, the built program run on it, and its JSON read back by a small
// parser of the test's own and held against the row's admins and problems. A row that SourceMod
// reads differently on the other system runs only for its own; the program is the server's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "CliProgram.h"
#include "SimpleFileRows.h"
#include "TempDirectory.h"
#include "core/SimpleFileReader.h"

namespace velmarot::testing {
namespace {

// --- A small JSON reader: what the check writes, and a fault in it said --------------------------

struct Json {
    // Says which of the fields below holds the value; the others keep their defaults. null and
    // false differ in nothing but this.
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // Throws on a missing key or a value that is no object, so a test fails with the key's name
    // and does not go on to compare a default value.
    const Json& operator[](const std::string& key) const
    {
        const auto found = members.find(key);
        if (kind != Kind::Object || found == members.end())
            throw std::runtime_error("no key " + key);
        return found->second;
    }
};

// Takes codes up to 0xFFFF, the most that Hex4 can give, so three bytes are enough. 0x44F becomes
// 0xC0 | 0x11 and 0x80 | 0x0F, that is D1 8F, "я".
void AppendUtf8(std::uint32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Four, six and six bits: 0x20AC gives E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A recursive descent reader: Value picks the kind from the first character, and Members and Items
// call it again for what they hold. Each fault throws with its byte position. It keeps a view, so
// the text must outlive the reader, and the position only moves forward, so one reader serves one
// document.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    Json Document()
    {
        Json value = Value();
        SkipSpace();
        // Only space may follow the value, so "{} {}" is refused here.
        if (at_ != text_.size())
            Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error(what + " at byte " + std::to_string(at_));
    }

    void SkipSpace()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    // The checked way to read a character: running out of text throws. The position has already
    // moved on when the caller looks at the result, so a fault it reports is placed one byte
    // later.
    char Next()
    {
        if (at_ >= text_.size())
            Fail("unexpected end");
        return text_[at_++];
    }

    void Expect(char wanted)
    {
        SkipSpace();
        if (Next() != wanted)
            Fail(std::string("expected ") + wanted);
    }

    // Moves on only if the word matches, so several can be tried in turn. substr is cut short at
    // the end of the text, where a longer word simply fails to match. It doesn't look at what
    // follows: the x of "truex" is left for the caller to refuse.
    bool Take(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    Json Value()
    {
        SkipSpace();
        if (at_ >= text_.size())
            Fail("no value");
        Json value;
        const char first = text_[at_];
        if (first == '{') {
            value.kind = Json::Kind::Object;
            Members(value);
        } else if (first == '[') {
            value.kind = Json::Kind::Array;
            Items(value);
        } else if (first == '"') {
            value.kind = Json::Kind::String;
            value.text = String();
        } else if (Take("true")) {
            value.kind = Json::Kind::Bool;
            value.boolean = true;
        } else if (Take("false")) {
            // `boolean` is false by default, so setting the kind is enough.
            value.kind = Json::Kind::Bool;
        } else if (Take("null")) {
        } else {
            value.kind = Json::Kind::Number;
            // Whatever starts none of the other kinds is tried as a number, so a stray character
            // fails there as "not a value".
            value.number = Number();
        }
        return value;
    }

    void Members(Json& object)
    {
        Expect('{');
        SkipSpace();
        // The empty object is settled before the loop, because the loop insists on a key. For the
        // same reason a comma right before the closing brace is refused.
        if (Take("}"))
            return;
        do {
            SkipSpace();
            std::string key = String();
            Expect(':');
            // emplace leaves an existing key alone and returns false. Assigning through the map
            // would let the second value silently replace the first.
            if (!object.members.emplace(std::move(key), Value()).second)
                Fail("a key twice");
            SkipSpace();
        } while (Take(","));
        Expect('}');
    }

    void Items(Json& array)
    {
        Expect('[');
        SkipSpace();
        if (Take("]"))
            return;
        // The condition skips space and then looks for a comma. After one, Value must find
        // something: in "[1,]" it meets the bracket and fails.
        do
            array.items.push_back(Value());
        while ((SkipSpace(), Take(",")));
        Expect(']');
    }

    std::string String()
    {
        // Does not skip space itself; callers stand at the first character already. In Members
        // this is also the check that a key is a string.
        if (Next() != '"')
            Fail("expected a string");
        std::string out;
        for (;;) {
            const char c = Next();
            if (c == '"')
                return out;
            // JSON wants control bytes escaped. The cast is needed where char is signed: a UTF-8
            // byte such as 0xD1 would be negative and count as below 0x20.
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("a control byte in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            const char escape = Next();
            switch (escape) {
            // These three stand for themselves after the backslash.
            case '"': case '\\': case '/': out += escape; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': AppendUtf8(Hex4(), out); break;
            default: Fail("an unknown escape");
            }
        }
    }

    std::uint32_t Hex4()
    {
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Next();
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                Fail("not a hex digit");
            // Each digit shifts the earlier ones up by four bits: 044f goes 0, 4, 68, 1103, which
            // is 0x44F.
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return code;
    }

    double Number()
    {
        const std::size_t start = at_;
        // Collects the characters a number can be made of and leaves their meaning to stod. In
        // "-2.5, true" it stops at the comma.
        while (at_ < text_.size() && std::string_view("-+0123456789.eE").find(text_[at_]) != std::string_view::npos)
            ++at_;
        if (at_ == start)
            Fail("not a value");
        // Copied into a string because stod does not take a view.
        return std::stod(std::string(text_.substr(start, at_ - start)));
    }

    std::string_view text_;
    // Never goes past the size of the text; Take relies on that, as substr throws for a start
    // beyond the end.
    std::size_t at_ = 0;
};

// --- The row as the JSON says it -------------------------------------------------------------

// JSON is UTF-8: each byte that starts no valid character is U+FFFD there. Enough of UTF-8 for
// the table's texts: a lead byte and its continuation bytes.
std::string AsJsonText(const std::string& bytes)
{
    std::string out;
    // No step in the header: a whole character moves on by its length, a broken one by a single
    // byte.
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Length 0 marks a byte that can start no character: a continuation byte 80-BF, or C0, C1
        // and F5-FF.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        // The length is held against the bytes left first, so the loop below does not read past
        // the end of a text cut off inside a character.
        bool whole = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (whole) {
            out.append(bytes, i, length);
            i += length;
        } else {
            // U+FFFD in UTF-8. Only the lead byte is replaced and the next one gets its own try:
            // D1 41 becomes U+FFFD followed by "A".
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

const char* AuthOf(AuthMethod method)
{
    // No default, so a compiler that warns about unhandled enumerators will point here when a
    // method is added. Name leaves the switch for the return at the end.
    switch (method) {
    case AuthMethod::Steam:
        return "steam";
    case AuthMethod::Ip:
        return "ip";
    case AuthMethod::Name:
        break;
    }
    return "name";
}

// The identity as the file wrote it, an address without its !. Every Steam admin of the table is
// written STEAM_0: and the key on its first line.
std::string WrittenIdentity(const AdminOut& admin)
{
    // An expected identity of 1:5 is looked for as STEAM_0:1:5, while ExpectAdmin compares "key"
    // with the bare 1:5.
    return admin.method == AuthMethod::Steam ? "STEAM_0:" + admin.identity : admin.identity;
}

// An item that is no string gives an empty one, so a wrong kind shows up as a difference from the
// expected list.
std::vector<std::string> Strings(const Json& array)
{
    std::vector<std::string> strings;
    for (const Json& item : array.items)
        strings.push_back(item.text);
    return strings;
}

// Kept as double, the type Json holds; line numbers are small enough to compare exactly.
std::vector<double> Numbers(const Json& array)
{
    std::vector<double> numbers;
    for (const Json& item : array.items)
        numbers.push_back(item.number);
    return numbers;
}

void ExpectAdmin(const Json& said, const AdminOut& expected)
{
    EXPECT_EQ(said["auth"].text, AuthOf(expected.method));
    EXPECT_EQ(said["identity"].text, AsJsonText(WrittenIdentity(expected)));
    EXPECT_EQ(said["key"].text, AsJsonText(expected.identity));
    EXPECT_EQ(said["immunity"].number, static_cast<double>(expected.immunity));
    EXPECT_EQ(said["flags"].text, expected.flags);
    EXPECT_EQ(Strings(said["groups"]), expected.groups);
    // The kind is checked as well, since `boolean` is false for null, numbers and strings too, and
    // those would pass for an admin without a password.
    EXPECT_EQ(said["password"].kind, Json::Kind::Bool);
    EXPECT_EQ(said["password"].boolean, expected.password.has_value());
    EXPECT_EQ(Numbers(said["lines"]), std::vector<double>(expected.lines.begin(), expected.lines.end()));
    // The list of admins_cfg_lines must be there but empty, as the row gives the program no
    // admins.cfg.
    EXPECT_TRUE(said["admins_cfg_lines"].items.empty());
}

// Every problem expected is there once, at the file checked, and no other.
void ExpectProblems(std::vector<Json> said, const std::vector<ProblemOut>& expected)
{
    // Each match is erased from `said`, which is a copy for that purpose. A problem expected twice
    // must therefore be said twice, and whatever is left at the end was not expected.
    for (const ProblemOut& want : expected) {
        const std::string says = AsJsonText(want.says);
        // The line and the logged mark must be equal, but the text need only contain the row's
        // words, so the message around them can change.
        const auto match = std::find_if(said.begin(), said.end(), [&](const Json& p) {
            return p["line"].number == want.line && p["logged"].boolean == want.logged
                   && p["text"].text.find(says) != std::string::npos;
        });
        if (match == said.end()) {
            ADD_FAILURE() << "missing on line " << want.line << ": " << want.says;
            // There is nothing to look at or erase when the search came to the end.
            continue;
        }
        EXPECT_EQ((*match)["file"].text, "admins_simple.ini");
        said.erase(match);
    }
    for (const Json& extra : said)
        ADD_FAILURE() << "made up on line " << extra["line"].number << ": " << extra["text"].text;
}

// --- The rows through the program ------------------------------------------------------------

ServerSystem ProgramSystem()
{
    return UnderWine() ? ServerSystem::Windows : ServerSystem::Linux;
}

bool ReadAlikeOnBoth(const SimpleFileRow& row)
{
    // Reads the row with the core reader as each system would, without running the program, and
    // compares admins and problems.
    ReadContext onLinux{ServerSystem::Linux, std::nullopt};
    if (row.withGroups)
        onLinux.groups = StockGroups();
    // Copied once the groups are in place, so that the system is the one difference between the
    // two readings.
    ReadContext onWindows = onLinux;
    onWindows.system = ServerSystem::Windows;
    const SimpleFileReading a = ReadSimpleFile(row.bytes, onLinux);
    const SimpleFileReading b = ReadSimpleFile(row.bytes, onWindows);
    return a.admins == b.admins && a.problems == b.problems;
}

std::vector<SimpleFileRow> RowsForTheProgramsSystem()
{
    std::vector<SimpleFileRow> rows;
    for (const SimpleFileRow& row : SimpleFileRows()) {
        // A row of the program's own system is taken without further reading. One written for the
        // other system is taken only if both read it alike, since its expected admins and problems
        // then hold here too.
        if (row.system == ProgramSystem() || ReadAlikeOnBoth(row))
            rows.push_back(row);
    }
    return rows;
}

class CheckJsonOfEachRow : public ::testing::TestWithParam<SimpleFileRow> {
protected:
    TempDirectory folder;
};

TEST_P(CheckJsonOfEachRow, SaysTheAdminsAndProblemsOfTheRow)
{
    const SimpleFileRow& row = GetParam();
    WriteFileBytes(folder.path() / "admins_simple.ini", row.bytes);
    // Written before the program runs, into the folder where it will look at the list. Other rows
    // are checked with no groups file there.
    if (row.withGroups)
        WriteFileBytes(folder.path() / "admin_groups.cfg", StockGroupsFile());

    const Ran ran = RunCli({"check", "--json", "admins_simple.ini"}, folder.path().string());
    SCOPED_TRACE(ran.out);
    // A row with any expected problem at all, logged or not, must end in 1.
    EXPECT_EQ(ran.status, row.problems.empty() ? 0 : 1);
    // Standard output must be one JSON document and nothing else: a stray message before or after
    // it makes the reader throw.
    const Json json = JsonReader(ran.out).Document();
    const Json& admins = json["admins"];
    // Ends the test on a different count, because the loop uses the same index in both lists.
    ASSERT_EQ(admins.items.size(), row.admins.size());
    for (std::size_t i = 0; i < admins.items.size(); ++i) {
        SCOPED_TRACE("admin " + std::to_string(i));
        ExpectAdmin(admins.items[i], row.admins[i]);
    }
    ExpectProblems(json["problems"].items, row.problems);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CheckJsonOfEachRow, ::testing::ValuesIn(RowsForTheProgramsSystem()),
                         [](const auto& info) { return std::string(info.param.name); });

// The reader above, against JSON it must take and JSON it must refuse.
TEST(CheckJsonReader, ReadsEscapesAndRefusesBrokenText)
{
    const Json json = JsonReader(R"( {"a": [1, -2.5, true, false, null], "s": "q\"\\\n\u0001\u044f"} )").Document();
    EXPECT_EQ(Numbers(json["a"]).size(), 5U);
    EXPECT_EQ(json["a"].items[1].number, -2.5);
    EXPECT_TRUE(json["a"].items[2].boolean);
    EXPECT_FALSE(json["a"].items[3].boolean);
    EXPECT_EQ(json["a"].items[4].kind, Json::Kind::Null);
    EXPECT_EQ(json["s"].text, "q\"\\\n\x01я");
    // One fault each: an object left open, a missing colon, a comma before the bracket, a bare tab
    // in a string, two documents, a repeated key and an unknown escape.
    for (const char* broken : {"{\"a\": 1", "{\"a\" 1}", "[1,]", "\"tab\there\"", "{} {}", "{\"a\": 1, \"a\": 2}",
                               "\"\\x\""}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(JsonReader(broken).Document(), std::runtime_error);
    }
}

}  // namespace
}  // namespace velmarot::testing
