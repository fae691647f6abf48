// The question box and the open dialog, handed to the face.
#include "toolkit/Dialogs.h"

#include <stdexcept>

#include "toolkit/Peer.h"

namespace velmarot {
namespace {

// Both dialogs check what the caller passed, throwing std::invalid_argument before the face is
// asked to show anything, then return or store the user's choice; a filter string is split at its
// bars and paired up on the way.
std::vector<std::string> SplitAtBars(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    // The start may equal the size, so a closing bar yields a last empty part: "a|" gives "a" and
    // "", while empty text gives no parts.
    while (from <= text.size() && !text.empty()) {
        const std::size_t bar = text.find('|', from);
        parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    return parts;
}

std::vector<face::FileFilter> ParsedFilter(const std::string& filter)
{
    const std::vector<std::string> parts = SplitAtBars(filter);
    // An odd count would send parts[at + 1] past the end below; "INI|*.ini|" makes three parts and
    // throws.
    if (parts.size() % 2 != 0)
        throw std::invalid_argument("a file filter pairs each name with its patterns");
    std::vector<face::FileFilter> filters;
    for (std::size_t at = 0; at < parts.size(); at += 2)
        filters.push_back({parts[at], parts[at + 1]});
    return filters;
}

}  // namespace

std::optional<std::size_t> AskQuestion(const std::string& text, const std::string& caption,
                                       const std::vector<std::string>& answers, std::size_t defaultAnswer)
{
    if (answers.empty() || defaultAnswer >= answers.size())
        throw std::invalid_argument("a question needs its answers and a default among them");
    return face::AskQuestion(caption, text, answers, defaultAnswer);
}

bool TOpenDialog::Execute()
{
    const auto chosen = face::ChooseFileToOpen(Title, InitialDir, FileName, ParsedFilter(Filter));
    // Cancelling leaves FileName as it was, to be offered again next time.
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

}  // namespace velmarot
