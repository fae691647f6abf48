// Reading admins_simple.ini the way the admin-flatfile plugin reads it: pieces of at most 254
// bytes as fgets returns them, comments cut outside quotes, up to three fields of at most 63
// bytes, the identity classified by its first bytes, and admins merged by their key.
#include "core/SimpleFileReader.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/SteamId.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

// The LF counts toward the 254, so 253 bytes and their LF fit in one piece, while 254 bytes and an
// LF leave the LF as a piece of its own.
constexpr std::size_t PieceBytes = 254;  // fgets into a 255-byte buffer
constexpr std::size_t FieldBytes = 63;   // each field goes into a 64-byte buffer
constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr char CtrlZ = '\x1A';
constexpr std::string_view TypographicQuotes[] = {"\u201C", "\u201D", "\u201E", "\u00AB", "\u00BB"};

bool IsWhitespace(char c)
{
    // The range covers tab, LF, VT, FF and CR. Bytes above 0x7F never match, whether char is
    // signed or not, so a UTF-8 no-break space stays part of a field.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsWhitespace);
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    // The size test has to come first: with a suffix longer than the text the subtraction would
    // wrap and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

int LineAt(std::string_view bytes, std::size_t offset)
{
    // An LF belongs to the line it ends, so an offset on the LF itself still gives that line's
    // number. The offset must not lie past the end of the bytes.
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// A text-mode stream on Windows: Ctrl-Z ends the file and CR LF reads as LF.
std::string WindowsTextMode(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find(CtrlZ));
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A CR goes only when the very next byte is an LF: "a\r\r\nb" becomes "a\r\nb", and a lone
        // CR stays.
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    }
    return text;
}

// One read of fgets: at most 254 bytes, up to and with an LF.
struct Piece {
    // A view into the string Read holds, which has to outlive the pieces.
    std::string_view text;
    int line = 0;
    std::size_t column = 0;  // bytes of the same line before it; more than 0 for a cut line's rest
};

// Cuts the text at each LF and after every 254 bytes, whichever comes first. A line of 300 bytes
// and its LF gives 254 bytes at column 0 and 47 at column 254, both with the same line number. An
// empty text gives no pieces.
std::vector<Piece> Pieces(std::string_view text)
{
    std::vector<Piece> pieces;
    int line = 1;
    std::size_t column = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t lf = text.find('\n', at);
        const std::size_t lineEnd = lf == std::string_view::npos ? text.size() : lf + 1;
        const std::size_t end = std::min(lineEnd, at + PieceBytes);
        pieces.push_back({text.substr(at, end - at), line, column});
        column += end - at;
        // The line number moves on only when the piece reached the LF; a piece cut short keeps the
        // line and adds to the column instead.
        if (end == lineEnd && lf != std::string_view::npos) {
            ++line;
            column = 0;
        }
        at = end;
    }
    return pieces;
}

// Outside quotes, the first ';' or "//" ends the line; every '"' turns quoting on or off.
std::string_view WithoutComment(std::string_view text)
{
    // Quoting starts afresh with each piece, so a quote left open before a cut does not protect a
    // ';' in the line's rest.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (!quoted && (text[i] == ';' || (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/')))
            return text.substr(0, i);
    }
    return text;
}

// The text without a UTF-8 character cut in half at its end, for showing it.
std::string_view WholeCharacters(std::string_view text)
{
    std::size_t end = text.size();
    std::size_t start = end;
    // Steps back over continuation bytes (10xxxxxx) to just after the last lead byte.
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    // Empty text, or continuation bytes with no lead before them: there is no character to judge,
    // so the text is returned as it is.
    if (start == 0)
        return text;
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Fewer bytes are there than the lead byte announces, so the character goes whole. A text
    // ending in C3 alone needs two bytes, has one, and loses it.
    if (end - (start - 1) < length)
        end = start - 1;
    return text.substr(0, end);
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsWhitespace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhitespace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Both forms are kept because they serve different checks: the cut text is what gets bound and
// compared, the full one shows whether anything was cut and which quotes stand around it. The full
// one is a view into the piece's text.
struct Field {
    std::string text;       // what SourceMod keeps: at most 63 bytes
    std::string_view full;  // the whole field as written, without its quotes
    bool quoted = false;
    bool closed = true;     // a quoted field's closing quote was there
};

// One field from `at` on, as SourceMod's BreakString takes it; `at` moves past the whitespace after it.
Field NextField(std::string_view line, std::size_t& at)
{
    while (at < line.size() && IsWhitespace(line[at]))
        ++at;
    Field field;
    field.quoted = at < line.size() && line[at] == '"';
    const std::size_t start = field.quoted ? at + 1 : at;
    std::size_t end = start;
    if (field.quoted) {
        // With no closing quote the field takes the whole rest of the line, whitespace included.
        end = std::min(line.find('"', start), line.size());
        field.closed = end < line.size();
        // Nothing requires whitespace after the closing quote: "a"z gives the fields a and z.
        at = field.closed ? end + 1 : end;
    } else {
        while (end < line.size() && !IsWhitespace(line[end]))
            ++end;
        at = end;
    }
    field.full = line.substr(start, end - start);
    // Bytes past the 63rd are dropped, not passed on to the next field, since `at` already stands
    // behind the whole field.
    field.text = std::string(field.full.substr(0, FieldBytes));
    // Taking the trailing whitespace here lets FieldsOf tell by the position alone whether another
    // field follows.
    while (at < line.size() && IsWhitespace(line[at]))
        ++at;
    return field;
}

struct LineFields {
    std::vector<Field> fields;  // the identity, the flags and, when something follows them, the password
};

// Gives one to three fields and ignores what follows the third: a z p q gives a, z and p. The line
// must not be empty, or it would yield one empty field; ReadPiece returns before that.
LineFields FieldsOf(std::string_view line)
{
    LineFields result;
    std::size_t at = 0;
    result.fields.push_back(NextField(line, at));
    if (at == line.size())
        return result;
    result.fields.push_back(NextField(line, at));
    if (at < line.size())
        result.fields.push_back(NextField(line, at));
    return result;
}

std::optional<std::string> SteamKeyOf(std::string_view identity, ServerSystem system)
{
    return UnifiedSteamKey(identity, system);
}

// The comparison minds case, so "steam_0:1:5" is a name here, and "[U:1:10" without its bracket is
// one too. NameProblem later picks out such near misses.
AuthMethod MethodOf(std::string_view identity)
{
    if (StartsWith(identity, "STEAM_") || StartsWith(identity, "0:") || StartsWith(identity, "1:")
        || (StartsWith(identity, "[U:") && !identity.empty() && identity.back() == ']'))
        return AuthMethod::Steam;
    if (StartsWith(identity, "!"))
        return AuthMethod::Ip;
    return AuthMethod::Name;
}

// A byte as a problem text names it: a printable one itself, any other by its code.
std::string ByteName(char c)
{
    // Made unsigned first, so that the shift and the mask below give indexes 0 to 15 for bytes
    // above 0x7F as well.
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F)
        return InQuotes(std::string(1, c));
    constexpr char Hex[] = "0123456789ABCDEF";
    return ByteWord + std::string{Hex[byte >> 4], Hex[byte & 0xF]};
}

std::string Quoted(std::string_view text)
{
    return InQuotes(std::string(text));
}

bool IsPlainNumber(std::string_view text)
{
    // A leading zero is refused unless the number is 0 itself: "10" passes, "010" does not. The
    // limit of three digits also keeps std::stoi in IsClientAddress from ever throwing.
    return !text.empty() && text.size() <= 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })
           && (text.size() == 1 || text[0] != '0');
}

// Four numbers 0 to 255 joined by dots, each as a client's address prints it.
bool IsClientAddress(std::string_view text)
{
    for (int part = 0; part < 4; ++part) {
        // The last part takes everything left, so "1.2.3.4.5" fails: its fourth part would be
        // "4.5", which is no plain number.
        const std::size_t dot = part < 3 ? text.find('.') : text.size();
        if (dot == std::string_view::npos)
            return false;
        const std::string_view number = text.substr(0, dot);
        if (!IsPlainNumber(number) || std::stoi(std::string(number)) > 255)
            return false;
        text.remove_prefix(std::min(dot + 1, text.size()));
        if (part == 3 && dot != text.size() + dot)
            return false;
    }
    return true;
}

// The key with the zeros at the front of its account dropped, when that makes a player's key.
std::optional<std::string> KeyWithoutLeadingZeros(std::string_view key)
{
    if (key.size() < 4 || key[1] != ':' || key[2] != '0')
        return std::nullopt;
    std::string_view half = key.substr(2);
    // One digit always stays, so "0:000" becomes "0:0" and "0:0123" becomes "0:123";
    // IsPlayerSteamKey then decides whether the result is worth suggesting.
    while (half.size() > 1 && half.front() == '0')
        half.remove_prefix(1);
    std::string fixed = std::string(key.substr(0, 2)) + std::string(half);
    if (!IsPlayerSteamKey(fixed))
        return std::nullopt;
    return fixed;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        // Changes ASCII letters alone, without the locale, so the length and all UTF-8 bytes stay
        // as they are.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// "steam_0:" or "[u:1:" in any case anywhere: a Steam ID with a wrong case, a missing bracket
// or bytes before it. "Steam_Lover" is a name as meant.
bool LooksLikeSteamId(std::string_view name)
{
    const std::string lower = ToLowerAscii(name);
    for (std::string_view start : {"steam_", "[u:"}) {
        // The search goes on after a start that no digit and colon follow, so "Steam_Lover
        // steam_0:1" is still found by its second one. In "xSTEAM_0:1:5" the start is at 1, the
        // digit at 7 and the colon at 8.
        for (std::size_t at = lower.find(start); at != std::string::npos; at = lower.find(start, at + 1)) {
            const std::size_t digit = at + start.size();
            if (digit + 1 < lower.size() && lower[digit] >= '0' && lower[digit] <= '9' && lower[digit + 1] == ':')
                return true;
        }
    }
    return false;
}

// A BOM or Ctrl-Z bytes alone: marks an editor left, not a line meant as an admin.
bool OnlyMarks(std::string_view line)
{
    while (StartsWith(line, Bom))
        line.remove_prefix(Bom.size());
    return std::all_of(line.begin(), line.end(), [](char c) { return c == CtrlZ; });
}

// One admin while the file is read, with what the problems need to know of it.
struct Building {
    ServerAdmin admin;
    // Gathered over all lines of this admin; ApplyFlags writes the letters to admin.flags after
    // each line that names letters.
    FlagSet flags;
    bool identityProblem = false;  // its identity already drew a problem
};

// Takes the bytes from raw text to merged admins: whole-file checks, then each piece, then the
// checks that need every line read. Admins live in admins_ in the order they were made, and known_
// finds them again by method and key. Finish moves the result out, so a Reader serves one Read;
// the bytes and the context are not copied and must outlive it.
class Reader {
public:
    Reader(std::string_view bytes, const ReadContext& context) : original_(bytes), context_(context) {}

    SimpleFileReading Read()
    {
        // Looks at the raw bytes, because the Windows text mode below removes the very Ctrl-Z and
        // CR bytes it searches for.
        CheckWholeFile();
        const std::string text = context_.system == ServerSystem::Windows ? WindowsTextMode(original_)
                                                                          : std::string(original_);
        const std::vector<Piece> pieces = Pieces(text);
        bool lineHadFields = false;
        for (const Piece& piece : pieces) {
            if (piece.column == 0)
                lineHadFields = false;
            // ReadPiece must stand left of the ||: the other way round, the rest of a cut line
            // would not be read at all once an earlier piece had fields.
            lineHadFields = ReadPiece(piece, lineHadFields) || lineHadFields;
        }
        return Finish();
    }

private:
    void Problem(int line, std::string text, bool logged = false)
    {
        reading_.problems.push_back({line, std::move(text), logged});
    }

    // What the two systems read differently, or neither reads as lines, seen in the raw bytes.
    void CheckWholeFile()
    {
        const std::size_t ctrlZ = original_.find(CtrlZ);
        if (ctrlZ != std::string_view::npos) {
            // With no LF before it, rfind gives npos, and adding 1 wraps to 0, the start of the
            // file.
            const std::size_t lineStart = original_.rfind('\n', ctrlZ) + 1;
            const std::string_view before = original_.substr(lineStart, ctrlZ - lineStart);
            const std::string_view after = original_.substr(ctrlZ + 1);
            const bool mattersAfter = std::any_of(after.begin(), after.end(), [](char c) { return !IsWhitespace(c) && c != CtrlZ; });
            // A Ctrl-Z with nothing but whitespace and more Ctrl-Z around it changes no line and
            // is passed over. Only the first one is reported, since that is where Windows stops.
            if (mattersAfter || !IsBlank(before))
                Problem(LineAt(original_, ctrlZ), CtrlZProblem);
        }
        const std::string_view read = context_.system == ServerSystem::Windows ? original_.substr(0, ctrlZ) : original_;
        const std::size_t cr = read.find('\r');
        // Without any LF the whole file is a single line. A lone line ending in CR draws nothing,
        // as only blanks follow the CR.
        if (read.find('\n') == std::string_view::npos && cr != std::string_view::npos && !IsBlank(read.substr(cr)))
            Problem(1, CrOnlyProblem);
    }

    // Reads one piece; says whether it had two fields or more.
    bool ReadPiece(const Piece& piece, bool lineHadFields)
    {
        std::string_view text = piece.text;
        const std::size_t nul = text.find('\0');
        if (nul != std::string_view::npos) {
            // Text after a NUL is lost to the parser, which works on a C string. That is worth a
            // word only when more than blanks or a comment is lost.
            if (!IsBlank(WithoutComment(text.substr(nul + 1))))
                Problem(piece.line, NulByteProblem);
            text = text.substr(0, nul);
        }
        const std::string_view line = Trimmed(WithoutComment(text));
        if (line.empty())
            return false;
        const LineFields fields = FieldsOf(line);
        const bool continuation = piece.column > 0;
        // The rest of a cut line is read as a line of its own. It is reported when it would pass
        // for an admin line itself or when an earlier piece of the line had fields; a single word
        // left over from a long comment is not.
        if (continuation && (fields.fields.size() > 1 || lineHadFields)) {
            const std::string_view start = WholeCharacters(Trimmed(piece.text).substr(0, 24));
            // The column counts the bytes before the piece from 0, and the text names the first
            // byte from 1: 254 becomes 255.
            Problem(piece.line, LongLineProblem(piece.column + 1, std::string(start)));
        }
        if (fields.fields.size() == 1) {
            // An unclosed quote swallows the flags, so "a z without its closing quote is one field
            // and gets its own wording.
            if (!continuation && !OnlyMarks(line))
                Problem(piece.line, fields.fields[0].closed ? OneFieldProblem : UnclosedQuoteProblem);
            return false;
        }
        ReadAdminLine(piece.line, line, fields);
        return true;
    }

    void CheckFieldShapes(int line, std::string_view text, const LineFields& fields, bool& identityProblem)
    {
        // Tests the line, not the first field, for the mark comes before any quote. A quote behind
        // a BOM therefore opens no quoted field, and a name with a space is split there.
        if (StartsWith(text, Bom)) {
            Problem(line, BomProblem);
            identityProblem = true;
        }
        for (std::size_t i = 0; i < fields.fields.size(); ++i) {
            const Field& field = fields.fields[i];
            // Inside straight quotes they are the name's own characters, as meant.
            const bool typographic = !field.quoted && std::any_of(std::begin(TypographicQuotes), std::end(TypographicQuotes),
                                                 [&](std::string_view q) { return StartsWith(field.full, q) || EndsWith(field.full, q); });
            if (typographic) {
                Problem(line, TypographicQuotesProblem(std::string(field.full)));
                identityProblem = identityProblem || i == 0;
            }
            // The full field is compared because the kept text never exceeds 63 bytes. The cut may
            // fall inside a character, hence WholeCharacters for showing it.
            if (field.full.size() > FieldBytes)
                Problem(line, FieldCutProblem(std::string(WholeCharacters(field.text))));
        }
    }

    // Finds the admin by method and key, applies flags, then password, and only then binds a new
    // admin. A line that fails on its group or its key therefore adds no admin, though its
    // problems are still reported.
    void ReadAdminLine(int line, std::string_view text, const LineFields& fields)
    {
        const std::string& identity = fields.fields[0].text;
        const AuthMethod method = MethodOf(identity);
        // A name is its own key and an address loses its "!". A Steam ID may give no key at all,
        // which ends in the bind failure below.
        std::optional<std::string> key = identity;
        if (method == AuthMethod::Steam)
            key = SteamKeyOf(identity, context_.system);
        else if (method == AuthMethod::Ip)
            key = identity.substr(1);

        bool identityProblem = false;
        CheckFieldShapes(line, text, fields, identityProblem);

        const auto found = key ? known_.find({method, *key}) : known_.end();
        const bool existing = found != known_.end();
        Building fresh;
        // A new admin is built in a local and joins admins_ only at the end. The reference into
        // admins_ stays valid because that push_back is reached only when it points to the local.
        Building& admin = existing ? admins_[found->second] : fresh;
        SimpleLineChange change;
        change.line = line;
        if (!ApplyFlags(line, fields, admin, !existing, change)) {
            // An unknown group stops the line after its number has already been applied, so on a
            // known admin the new immunity stays and is recorded. The password and the line number
            // of such a line are not taken.
            if (existing && change.immunity)
                admin.admin.changes.push_back(std::move(change));
            return;
        }
        if (fields.fields.size() > 2) {
            admin.admin.password = fields.fields[2].text;
            // An empty third field ("") clears a password set by an earlier line, while a line
            // without a third field leaves it alone.
            admin.admin.hasPassword = !admin.admin.password.empty();
            change.password = admin.admin.password;
        }
        admin.admin.lines.push_back(line);
        admin.admin.changes.push_back(std::move(change));
        if (existing) {
            // Comes after the changes, so the outcome shown is that of all lines so far. The
            // identity checks are skipped, since the admin's first line went through them.
            Problem(line, RepeatedAdminProblem(admin.admin.lines.front(), Outcome(admin)));
            return;
        }
        if (!key || key->empty()) {
            Problem(line, BindFailureText(method, identity), true);
            return;
        }
        fresh.admin.method = method;
        fresh.admin.identity = *key;
        fresh.admin.written = identity;
        // A BOM or typographic quotes already reported on the identity keep IdentityProblem from
        // running, so one mistake is not reported twice.
        fresh.identityProblem = identityProblem || IdentityProblem(line, method, identity, *key);
        // The size before the push_back is the index the new admin gets, so these two lines must
        // keep their order.
        known_[{method, *key}] = admins_.size();
        admins_.push_back(std::move(fresh));
    }

    // The flags field: an immunity number, then a group or flag letters. False when the line stops.
    bool ApplyFlags(int line, const LineFields& fields, Building& admin, bool newAdmin, SimpleLineChange& change)
    {
        const std::string& field = fields.fields[1].text;
        const ServerNumber number = ReadServerNumber(field, context_.system);
        std::size_t at = number.consumed;
        // A negative number wraps to a large immunity: -1 becomes 4294967295, which
        // CheckImmunityText then reports.
        const auto immunity = static_cast<std::uint32_t>(number.value);
        if (number.consumed > 0) {
            admin.admin.immunity = immunity;
            change.immunity = immunity;
            CheckImmunityText(line, std::string_view(field).substr(0, number.consumed), immunity);
            // One colon after the number is skipped and may be missing: "99:z" and "99z" both
            // leave the z. With no number before it, a colon goes through the letter loop below.
            if (at < field.size() && field[at] == ':')
                ++at;
        }
        if (at < field.size() && field[at] == '@') {
            const std::string group = field.substr(at + 1);
            if (!JoinGroup(line, group, fields, admin, newAdmin))
                return false;
            change.group = group;
            return true;
        }
        std::string invalid;
        bool dollarAfterNumber = false;
        for (; at < field.size(); ++at) {
            const char c = field[at];
            // "$" counts only while this field's number is missing or 0. It sets the immunity to 1
            // even when an earlier line gave this admin more; in "5$" it is listed as invalid
            // instead.
            if (c == '$' && immunity == 0) {
                admin.admin.immunity = 1;
                change.immunity = 1;
            } else if (IsStockFlag(c)) {
                admin.flags.Add(std::string_view(&c, 1));
                change.flags += c;
            } else {
                // An invalid byte does not end the field; the letters after it are still added.
                dollarAfterNumber = dollarAfterNumber || c == '$';
                invalid += (invalid.empty() ? "" : ", ") + ByteName(c);
            }
        }
        admin.admin.flags = admin.flags.Letters();
        if (!invalid.empty())
            Problem(line, InvalidFlagsProblem(invalid, dollarAfterNumber), true);
        return true;
    }

    // Said only when the number SourceMod keeps is not the one written: a minus or an overflow.
    void CheckImmunityText(int line, std::string_view written, std::uint32_t value)
    {
        const std::string_view number = Trimmed(written);
        // An empty optional differs from every number, so a value WrittenValue rejects always
        // draws the problem.
        if (WrittenValue(number) != value)
            Problem(line, ImmunityNotAsWrittenProblem(std::string(number), value));
    }

    // The written number as a person reads it; nothing for one past 32 bits or below 0.
    static std::optional<std::uint32_t> WrittenValue(std::string_view number)
    {
        const bool negative = !number.empty() && number.front() == '-';
        if (!number.empty() && (number.front() == '-' || number.front() == '+'))
            number.remove_prefix(1);
        std::uint64_t value = 0;
        for (const char c : number) {
            // Before each step the value is at most 32 bits, so ten times it plus a digit fits in
            // 64; leaving the loop early keeps that true for any number of digits. It expects
            // nothing but digits after the sign.
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            if (value > UINT32_MAX)
                return std::nullopt;
        }
        // "-0" is still 0 and draws no problem.
        if (negative && value != 0)
            return std::nullopt;
        return static_cast<std::uint32_t>(value);
    }

    bool JoinGroup(int line, const std::string& name, const LineFields& fields, Building& admin, bool newAdmin)
    {
        std::uint32_t raise = 0;
        // Without a group list each name is accepted unchecked and raises no immunity.
        if (context_.groups) {
            const auto group = context_.groups->find(name);
            if (group == context_.groups->end()) {
                // An unquoted @Full Admins is split at the space: the group becomes "Full" and
                // "Admins" the password. A third field after an unquoted group hints at this.
                const bool spaceCut = !fields.fields[1].quoted && fields.fields.size() > 2;
                Problem(line, UnknownGroupProblem(name, newAdmin, spaceCut), true);
                return false;
            }
            raise = group->second.immunity;
        }
        auto& groups = admin.admin.groups;
        if (std::find(groups.begin(), groups.end(), name) == groups.end())
            groups.push_back(name);
        // A group only ever raises: 99 with a group of 50 stays 99, and 50 with a group of 99
        // becomes 99.
        admin.admin.immunity = std::max(admin.admin.immunity, raise);
        return true;
    }

    // Called only when the key is missing or empty, so for an address or a name the one possible
    // cause is an empty one.
    static std::string BindFailureText(AuthMethod method, const std::string& identity)
    {
        if (method == AuthMethod::Ip)
            return EmptyAddressProblem;
        if (method == AuthMethod::Name)
            return EmptyIdentityProblem;
        if (StartsWith(identity, "STEAM_ID_"))
            return SteamIdPlaceholderProblem(identity);
        if (StartsWith(identity, "0:") || StartsWith(identity, "1:")) {
            // Two colons mean the first number is already there: 0:1:5 and 1:5 are both suggested
            // as STEAM_0:1:5.
            const bool hasUniverse = std::count(identity.begin(), identity.end(), ':') == 2;
            return SteamKeyWithoutPrefixProblem(identity, (hasUniverse ? "STEAM_" : "STEAM_0:") + identity);
        }
        return UnknownSteamIdProblem(identity);
    }

    // A Steam ID or address no player ever has. True when it found one.
    bool IdentityProblem(int line, AuthMethod method, const std::string& identity, const std::string& key)
    {
        std::optional<std::string> text;
        if (method == AuthMethod::Steam && key != "BOT" && !IsPlayerSteamKey(key)) {
            const auto fixed = KeyWithoutLeadingZeros(key);
            text = fixed ? SteamIdLeadingZeroProblem(identity, "STEAM_0:" + *fixed)
                         : SteamKeyNeverMatchesProblem(identity, key);
        } else if (method == AuthMethod::Ip && !IsClientAddress(key)) {
            const std::size_t colon = key.find(':');
            text = colon != std::string::npos && IsClientAddress(key.substr(0, colon))
                       ? AddressWithPortProblem(identity, key.substr(0, colon))
                       : AddressNeverMatchesProblem(identity);
        }
        if (text)
            Problem(line, *text);
        return text.has_value();
    }

    // What Steam shows is never a nick; a mistyped Steam ID is taken for one only when the admin
    // has no password, since a password says a nick was meant.
    static std::optional<std::string> NameProblem(const std::string& name, bool hasPassword)
    {
        if (const auto steamId = SteamIdFromWhatSteamShows(name))
            return SteamIdReadAsNameProblem(name, *steamId);
        if (IsSteamVanityAddress(name))
            return VanityAddressReadAsNameProblem(name);
        if (hasPassword)
            return std::nullopt;
        if (LooksLikeSteamId(name))
            return SteamIdNearMissProblem(name);
        return NameWithoutPasswordProblem(name);
    }

    // Said once the whole file is read, when the admin's password is known.
    void CheckName(const Building& b)
    {
        if (b.admin.method != AuthMethod::Name || b.identityProblem)
            return;
        if (const auto text = NameProblem(b.admin.identity, b.admin.hasPassword))
            Problem(b.admin.lines.front(), *text);
    }

    static std::string Outcome(const Building& admin)
    {
        return AdminOutcomeText(admin.admin);
    }

    SimpleFileReading Finish()
    {
        // The name checks add problems for lines long past, so they have to run before the sort.
        // The sort is stable and keeps problems of one line in the order they were found.
        for (const Building& b : admins_) {
            CheckName(b);
            reading_.admins.push_back(b.admin);
        }
        std::stable_sort(reading_.problems.begin(), reading_.problems.end(),
                         [](const ReadProblem& a, const ReadProblem& b) { return a.line < b.line; });
        return std::move(reading_);
    }

public:

private:
    std::string_view original_;
    const ReadContext& context_;
    SimpleFileReading reading_;
    std::vector<Building> admins_;
    // Holds indexes rather than pointers, since admins_ may move its elements as it grows.
    std::map<std::pair<AuthMethod, std::string>, std::size_t> known_;
};

std::string AdminLineText(const ServerAdmin& admin)
{
    std::string who;
    switch (admin.method) {
    case AuthMethod::Steam:
        who = admin.written + " — " + BySteamIdText + Quoted(admin.identity);
        break;
    case AuthMethod::Ip:
        who = std::string(ByAddressText) + admin.identity;
        break;
    case AuthMethod::Name:
        who = std::string(ByNameText) + Quoted(admin.identity);
        break;
    }
    return who + ": " + AdminOutcomeText(admin);
}

}  // namespace

SimpleFileReading ReadSimpleFile(std::string_view bytes, const ReadContext& context)
{
    return Reader(bytes, context).Read();
}

SimpleFileReading ReadSimpleFileForBoth(std::string_view bytes, const std::optional<ServerGroups>& groups)
{
    // The context is a temporary that lasts until the call returns, long enough for the Reader
    // that refers to it.
    SimpleFileReading linux = ReadSimpleFile(bytes, {ServerSystem::Linux, groups});
    const SimpleFileReading windows = ReadSimpleFile(bytes, {ServerSystem::Windows, groups});
    auto in = [](const std::vector<ReadProblem>& list, const ReadProblem& p) {
        // Problems are equal when line, text and log mark all agree. The same line described
        // differently on each system therefore appears twice, once marked for each.
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    std::vector<ReadProblem> problems;
    for (const ReadProblem& p : linux.problems) {
        problems.push_back(p);
        // The search uses the unmarked problem; the mark goes on the copy in the new list, so it
        // cannot disturb the comparison.
        if (!in(windows.problems, p))
            problems.back().text = OnLinuxOnly + p.text;
    }
    for (const ReadProblem& p : windows.problems) {
        if (!in(linux.problems, p)) {
            problems.push_back(p);
            problems.back().text = OnWindowsOnly + p.text;
        }
    }
    // Stable, so where both systems have a problem of their own on one line, the Linux one comes
    // first.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const ReadProblem& a, const ReadProblem& b) { return a.line < b.line; });
    linux.problems = std::move(problems);
    return linux;
}

std::string AdminOutcomeText(const ServerAdmin& admin)
{
    std::string text = std::string(ImmunityText) + std::to_string(admin.immunity) + ", ";
    // The order here is fixed: immunity, flags, groups, password. The password itself is never put
    // in the text, only whether there is one.
    text += admin.flags.empty() ? std::string(NoFlagsText) : FlagsText + admin.flags;
    if (!admin.groups.empty()) {
        text += std::string(", ") + GroupsText;
        for (std::size_t i = 0; i < admin.groups.size(); ++i)
            text += (i ? ", " : "") + Quoted(admin.groups[i]);
    }
    text += std::string(", ") + (admin.hasPassword ? WithPasswordText : WithoutPasswordText);
    return text;
}

std::string ReportText(const SimpleFileReading& reading)
{
    std::string text = AdminsKnownText(reading.admins.size()) + " " + ProblemsFoundText(reading.problems.size()) + "\n";
    for (const ReadProblem& p : reading.problems)
        text += ProblemLineText(p.line, p.text + (p.loggedBySourceMod ? LoggedBySourceModNote.c_str() : "")) + "\n";
    if (!reading.admins.empty())
        text += std::string("\n") + AdminsHeading + "\n";
    for (const ServerAdmin& admin : reading.admins)
        text += AdminLineText(admin) + "\n";
    return text;
}

}  // namespace velmarot
