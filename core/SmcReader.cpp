// The SMC reader: one pass over the bytes, holding at most a key and a value pending, as the
// server's parser does, with its whitespace, comment and brace rules.
#include "core/SmcReader.h"

#include <algorithm>
#include <iterator>

namespace velmarot {
namespace {

constexpr const char* ErrorMessages[] = {
    "Stream failed to open",
    "Section declared without header",
    "Un-quoted section has invalid tokens",
    "Section declared with unknown tokens",
    "Section ending without a matching section beginning",
    "Section beginning without a matching ending",
    "Line contained too many invalid tokens",
    "Token buffer overflowed",
    "A property was declared outside of a section",
};
static_assert(std::size(ErrorMessages) == static_cast<std::size_t>(SmcErrorKind::Count));

// The server reads into a 4096-byte buffer and keeps one byte for the NUL it adds: what it must hold
// at once (the line, and any string still pending from an earlier line) cannot be longer.
constexpr std::size_t HeldBytesLimit = 4095;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsWhitespace(char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

// What the C run-time's fopen "rt" hands the parser: on Windows CR LF becomes LF and Ctrl-Z ends
// the file.
std::string AsTheServerReadsIt(std::string_view bytes, ServerSystem system)
{
    if (system == ServerSystem::Linux)
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\x1A')
            break;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

// \n, \t, \r, \\ and \" stand for their bytes; any other backslash stays as it is.
std::string Unescaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[i + 1]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        default: out += '\\'; continue;
        }
        ++i;
    }
    return out;
}

struct Token {
    std::size_t start = 0;               // at the opening quote of a quoted string
    std::optional<std::size_t> end;      // none: never ended, the brace bug
    bool quoted = false;                 // ended by its closing quote
    bool hasBackslash = false;
};

Token TokenAt(std::size_t start)
{
    Token token;
    token.start = start;
    return token;
}

class Parser {
public:
    Parser(std::string_view bytes, ServerSystem system) : text_(AsTheServerReadsIt(bytes, system))
    {
        if (std::string_view(text_).starts_with(ByteOrderMark))
            text_.erase(0, ByteOrderMark.size());
    }

    SmcReading Run()
    {
        for (pos_ = 0; pos_ < text_.size() && !reading_.error; ++pos_) {
            if (HoldsTooMuch())
                Fail(SmcErrorKind::TokenBufferOverflowed);
            else
                Read(text_[pos_]);
        }
        if (!reading_.error)
            AtEnd();
        return std::move(reading_);
    }

private:
    enum class Mode { Tokens, Quoted, LineComment, BlockComment };

    bool HoldsTooMuch() const
    {
        std::size_t held = lineStart_;
        for (const Token& token : pending_)
            held = std::min(held, token.start);
        if (current_)
            held = std::min(held, current_->start);
        return pos_ - held >= HeldBytesLimit;
    }

    void Read(char c)
    {
        if (c == '\n')
            EndOfLine();
        else if (mode_ == Mode::Quoted)
            InQuotes(c);
        else if (mode_ == Mode::BlockComment)
            InBlockComment(c);
        else if (mode_ == Mode::Tokens)
            BetweenTokens(c);
    }

    void EndOfLine()
    {
        if (current_ && !EndCurrentAt(pos_))
            return Fail(SmcErrorKind::TooManyTokens);
        if (mode_ != Mode::BlockComment)
            mode_ = Mode::Tokens;
        ++linesPassed_;  // the server's plugins count the line here, before the pair is delivered
        if (pending_.size() == 2) {
            if (depth_ == 0)
                return Fail(SmcErrorKind::PropertyOutsideSection);
            DeliverPair();
        }
        ++line_;
        lineStart_ = pos_ + 1;
    }

    // The closing quote is the first one whose raw previous byte is not a backslash.
    void InQuotes(char c)
    {
        if (c == '"' && text_[pos_ - 1] != '\\') {
            mode_ = Mode::Tokens;
            current_->quoted = true;
            if (!EndCurrentAt(pos_))
                Fail(SmcErrorKind::TooManyTokens);
        } else if (c == '\\') {
            current_->hasBackslash = true;
        }
    }

    void InBlockComment(char c)
    {
        if (c == '*' && Next() == '/') {
            mode_ = Mode::Tokens;
            ++pos_;
        }
    }

    void BetweenTokens(char c)
    {
        if (IsWhitespace(c))
            return AfterWhitespace();
        switch (c) {
        case ';': return StartComment(Mode::LineComment);
        case '/': return AtSlash();
        case '{': return OpenSection();
        case '}': return CloseSection();
        case '"': return OpenQuote();
        default:
            if (!current_)
                current_ = TokenAt(pos_);
        }
    }

    // With nothing pending the whitespace ends the token; after a quoted key it belongs to the
    // value; after an unquoted key the server gives up.
    void AfterWhitespace()
    {
        if (!current_)
            return;
        if (pending_.empty())
            EndCurrentAt(pos_);
        else if (!pending_.back().quoted)
            Fail(SmcErrorKind::TooManyTokens);
    }

    // A slash that starts no comment is dropped, or kept inside a token already begun.
    void AtSlash()
    {
        if (Next() == '/')
            StartComment(Mode::LineComment);
        else if (Next() == '*')
            StartComment(Mode::BlockComment);
    }

    void StartComment(Mode mode)
    {
        mode_ = mode;
        if (current_ && !EndCurrentAt(pos_))
            Fail(SmcErrorKind::TooManyTokens);
    }

    void OpenQuote()
    {
        if (current_ && !EndCurrentAt(pos_))
            return Fail(SmcErrorKind::TooManyTokens);
        current_ = TokenAt(pos_);
        mode_ = Mode::Quoted;
    }

    // A token running into the brace is staged without an end: the brace bug.
    void OpenSection()
    {
        if (current_ && !Stage())
            return Fail(SmcErrorKind::UnquotedSectionInvalidTokens);
        if (pending_.size() == 2)
            return Fail(SmcErrorKind::UnquotedSectionInvalidTokens);
        if (pending_.empty())
            return Fail(SmcErrorKind::SectionWithoutHeader);
        Deliver(SmcEvent::Type::SectionStart, TextOf(pending_.front()), {});
        pending_.clear();
        ++depth_;
    }

    void CloseSection()
    {
        if (!Stage())
            return Fail(SmcErrorKind::SectionWithUnknownTokens);
        if (pending_.size() == 2) {
            if (depth_ == 0)
                return Fail(SmcErrorKind::PropertyOutsideSection);
            DeliverPair();
        } else if (pending_.size() == 1) {
            return Fail(SmcErrorKind::SectionWithUnknownTokens);
        } else if (depth_ == 0) {
            return Fail(SmcErrorKind::EndingWithoutBeginning);
        }
        Deliver(SmcEvent::Type::SectionEnd, {}, {});
        --depth_;
    }

    void AtEnd()
    {
        if (depth_ > 0)
            FailAtEnd(SmcErrorKind::BeginningWithoutEnding);
        else if (current_ || !pending_.empty())
            FailAtEnd(SmcErrorKind::TooManyTokens);
    }

    // Moves the token begun into the pending ones; false when a key and a value already wait.
    bool Stage()
    {
        if (pending_.size() == 2)
            return false;
        if (current_) {
            pending_.push_back(*current_);
            current_.reset();
        }
        return true;
    }

    bool EndCurrentAt(std::size_t end)
    {
        current_->end = end;
        return Stage();
    }

    void DeliverPair()
    {
        Deliver(SmcEvent::Type::KeyValue, TextOf(pending_[0]), TextOf(pending_[1]));
        pending_.clear();
    }

    void Deliver(SmcEvent::Type type, std::string name, std::string value)
    {
        reading_.events.push_back({type, std::move(name), std::move(value), line_, linesPassed_});
    }

    // What the server's consumer sees: quotes off a closed string, escapes resolved where there
    // was a backslash, and everything from a NUL on cut off, as a C string is.
    std::string TextOf(const Token& token) const
    {
        const std::size_t start = token.start + (token.quoted ? 1 : 0);
        const std::size_t end = token.end.value_or(text_.size());
        std::string text = text_.substr(start, end - start);
        if (token.hasBackslash && text.size() >= 2)
            text = Unescaped(text);
        return text.substr(0, text.find('\0'));
    }

    char Next() const { return pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0'; }

    void Fail(SmcErrorKind kind) { reading_.error = SmcError{kind, line_, linesPassed_, false}; }
    void FailAtEnd(SmcErrorKind kind) { reading_.error = SmcError{kind, line_, linesPassed_, true}; }

    std::string text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t linesPassed_ = 0;
    std::size_t lineStart_ = 0;
    std::size_t depth_ = 0;
    Mode mode_ = Mode::Tokens;
    std::optional<Token> current_;
    std::vector<Token> pending_;  // the key, then the value
    SmcReading reading_;
};

}  // namespace

const char* SmcErrorMessage(SmcErrorKind kind)
{
    return ErrorMessages[static_cast<std::size_t>(kind)];
}

SmcReading ReadSmc(std::string_view bytes, ServerSystem system)
{
    return Parser(bytes, system).Run();
}

std::string SmcEscaped(std::string_view value)
{
    std::string out;
    for (const char c : value) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace velmarot
