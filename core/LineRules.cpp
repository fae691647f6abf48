// The tests behind RefusalOf, in the order their messages are reported.
#include "core/LineRules.h"

#include <algorithm>
#include <vector>

namespace velmarot {
namespace {

bool BreaksAField(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return c == '"' || byte < 0x20 || byte == 0x7F;
}

bool HasQuoteOrControl(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), BreaksAField);
}

bool AllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<std::string> RefusalOf(const AdminEntry& entry)
{
    std::vector<const std::string*> names{&entry.Identity};
    if (entry.Mode == AdminMode::NickPassword)
        names.push_back(&entry.Nick);

    auto texts = names;
    texts.push_back(&entry.Immunity);
    if (std::any_of(texts.begin(), texts.end(), [](auto* t) { return HasQuoteOrControl(*t); }))
        return QuoteOrControlMessage;
    if (std::any_of(names.begin(), names.end(), [](auto* t) { return t->size() > MaxFieldBytes; }))
        return FieldTooLongMessage;
    if (!AllDigits(entry.Immunity))
        return ImmunityNotNumberMessage;
    return std::nullopt;
}

}  // namespace velmarot
