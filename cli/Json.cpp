// The check's JSON: the admins in the order SourceMod first binds them, then the problems by
// file and line. A file may hold any bytes, and JSON is UTF-8, so a byte that starts no valid UTF-8
// character is written as U+FFFD.
#include "cli/Json.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace velmarot::cli {
namespace {

constexpr char Replacement[] = "\xEF\xBF\xBD";

// The length of the valid UTF-8 character at the start of `text`, or 0.
std::size_t ValidCharacterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t low = 0;  // the smallest code point of that length, against overlong forms
    std::uint32_t code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, low = 0x80, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = 0x800, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = 0x10000, code = lead & 0x07u;
    else
        return 0;
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < low || code > 0x10FFFF || surrogate ? 0 : length;
}

std::string Escaped(unsigned char byte)
{
    switch (byte) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (byte < 0x20 || byte == 0x7F) {
        char code[8];
        std::snprintf(code, sizeof code, "\\u%04x", byte);
        return code;
    }
    return std::string(1, static_cast<char>(byte));
}

const char* AuthName(AuthMethod method)
{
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

template <typename T, typename Write>
std::string List(const std::vector<T>& items, Write write)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + write(items[i]);
    return text + "]";
}

std::string LinesJson(const std::vector<int>& lines)
{
    return List(lines, [](int line) { return std::to_string(line); });
}

// `simpleFileLines` are admins_simple.ini's lines, the key scripts knew first; admins.cfg's come
// under a key of their own.
std::string AdminJson(const ServerAdmin& admin, const std::vector<int>& simpleFileLines,
                      const std::vector<int>& adminsCfgLines)
{
    // An address is written with the ! that marks it, which is not part of it.
    std::string identity = admin.written;
    if (admin.method == AuthMethod::Ip && !identity.empty() && identity[0] == '!')
        identity.erase(0, 1);
    return "{\"auth\": " + JsonString(AuthName(admin.method)) + ", \"identity\": " + JsonString(identity)
           + ", \"key\": " + JsonString(admin.identity) + ", \"immunity\": " + std::to_string(admin.immunity)
           + ", \"flags\": " + JsonString(admin.flags)
           + ", \"groups\": " + List(admin.groups, JsonString)
           + ", \"password\": " + (admin.hasPassword ? "true" : "false")
           + ", \"lines\": " + LinesJson(simpleFileLines) + ", \"admins_cfg_lines\": " + LinesJson(adminsCfgLines)
           + "}";
}

std::string ProblemJson(const std::string& fileName, const ReadProblem& problem)
{
    return "{\"file\": " + JsonString(fileName) + ", \"line\": " + std::to_string(problem.line) + ", \"logged\": "
           + (problem.loggedBySourceMod ? "true" : "false") + ", \"text\": " + JsonString(problem.text) + "}";
}

}  // namespace

std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t length = ValidCharacterLength(rest);
        if (length == 0) {
            json += Replacement;
            rest.remove_prefix(1);
        } else if (length == 1) {
            json += Escaped(static_cast<unsigned char>(rest[0]));
            rest.remove_prefix(1);
        } else {
            json += rest.substr(0, length);
            rest.remove_prefix(length);
        }
    }
    return json + "\"";
}

std::string ReadingAsJson(const std::string& fullPath, const std::string& fileName, const SimpleFileReading& reading)
{
    const auto admin = [](const ServerAdmin& a) { return AdminJson(a, a.lines, {}); };
    const auto problem = [&](const ReadProblem& p) { return ProblemJson(fileName, p); };
    return "{\"file\": " + JsonString(fullPath) + ", \"admins\": " + List(reading.admins, admin)
           + ", \"problems\": " + List(reading.problems, problem) + "}\n";
}

std::string FolderAsJson(const std::string& fullPath, const FolderCheck& check,
                         const std::function<std::string(ServerFile)>& nameOf)
{
    const auto admin = [](const FolderAdmin& a) { return AdminJson(a.admin, a.simpleFileLines, a.adminsCfgLines); };
    const auto problem = [&](const FolderProblem& p) { return ProblemJson(nameOf(p.file), p.problem); };
    return "{\"file\": " + JsonString(fullPath) + ", \"admins\": " + List(check.admins, admin)
           + ", \"problems\": " + List(check.problems, problem) + "}\n";
}

}  // namespace velmarot::cli
