// A reader of SourceMod's SMC text format (admins.cfg, admin_groups.cfg, core.cfg), byte for byte
// as the server reads it, its quirks included: the sections and pairs it delivers, in file order,
// and the first syntax error, where it stops, with the line the server's own log would name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServerFacts.h"

namespace velmarot {

// The server's syntax errors, one for each of its messages.
enum class SmcErrorKind {
    StreamFailedToOpen,
    SectionWithoutHeader,            // `{` with nothing before it
    UnquotedSectionInvalidTokens,    // `{` after two strings
    SectionWithUnknownTokens,        // `}` after a string or a pair on its line
    EndingWithoutBeginning,          // `}` at the top level
    BeginningWithoutEnding,          // a section still open at the end of the file
    TooManyTokens,                   // a third string, or whitespace after an unquoted value
    TokenBufferOverflowed,           // a line longer than the server's buffer
    PropertyOutsideSection,          // a pair at the top level
    Count,
};

// The server's own English text for the error, as its log writes it.
const char* SmcErrorMessage(SmcErrorKind kind);

struct SmcError {
    SmcErrorKind kind = SmcErrorKind::TooManyTokens;
    std::size_t line = 1;        // 1 + the LF bytes before the offending byte (or before the end)
    std::size_t loggedLine = 0;  // the "(line N)" of the server's admin-file messages
    bool atEndOfFile = false;
    bool operator==(const SmcError&) const = default;
};

struct SmcEvent {
    enum class Type { SectionStart, KeyValue, SectionEnd };
    Type type = Type::KeyValue;
    std::string name;            // the section's name, or the pair's key
    std::string value;           // the pair's value
    std::size_t line = 1;        // where the server delivers it: the `{`, the pair's LF or `}`, the `}`
    std::size_t loggedLine = 0;  // the line the server's plugins believe they are on then
    bool operator==(const SmcEvent&) const = default;
};

struct SmcReading {
    std::vector<SmcEvent> events;  // everything delivered before the error, if any
    std::optional<SmcError> error;
};

// What the server makes of the file's bytes on `system` (Windows reads in text mode).
//
// The one thing not reproduced: an unquoted token directly followed by `{` or `}` is never ended
// (`Admins{`), and the server hands on its buffer from the token to the next NUL byte, the rest of
// the file and then memory left from earlier reads. Here such a token runs to the end of the file
// (or to a NUL): what matters is that it is not the name that was meant. And a line the server's
// 4 KiB buffer cannot hold is always its overflow error, where the server itself reports it only on
// the first line and elsewhere loses bytes in silence.
SmcReading ReadSmc(std::string_view bytes, ServerSystem system);

// The text as it is written inside a quoted string for the server to read it back exactly: a
// line break, tab, CR, backslash or quote by its escape.
std::string SmcEscaped(std::string_view value);

}  // namespace velmarot
