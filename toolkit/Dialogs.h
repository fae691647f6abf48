// The classic form library's ready-made dialogs over the face's own: a question answered by one
// of its buttons, and the dialog that opens an existing file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmarot {

// A modal question with one button per answer, the default one taken by Enter. The answer's
// index, or nothing when the user closed it (Esc, the frame's close button).
std::optional<std::size_t> AskQuestion(const std::string& text, const std::string& caption,
                                       const std::vector<std::string>& answers, std::size_t defaultAnswer);

// The platform's dialog for opening an existing file.
class TOpenDialog {
public:
    std::string Title;
    // Where it opens; empty: wherever the platform chooses.
    std::string InitialDir;
    // Offered when it opens; the chosen path once Execute has returned true.
    std::string FileName;
    // Pairs of a name and its patterns, all separated by "|", patterns within a pair by ";":
    // "Файлы INI|*.ini|Все файлы|*.*".
    std::string Filter;

    // Modal; true when the user chose a file.
    bool Execute();
};

}  // namespace velmarot
