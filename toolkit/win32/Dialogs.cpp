// The Win32 face's ready-made dialogs: the question as a task dialog of the answers' buttons, and
// the common dialog that opens a file. Both libraries are loaded when first used, so the
// program's start loads neither.
#include "toolkit/Exceptions.h"
#include "toolkit/Texts.h"
#include "toolkit/win32/Win32Face.h"

#include <commctrl.h>
#include <commdlg.h>

namespace velmarot::win32 {
namespace {

using TaskDialogIndirectEntry = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
using GetOpenFileNameEntry = BOOL(WINAPI*)(OPENFILENAMEW*);
using CommDlgExtendedErrorEntry = DWORD(WINAPI*)();

template <typename Entry>
Entry EntryOf(const wchar_t* library, const char* name)
{
    HMODULE module = LoadLibraryW(library);
    return module != nullptr ? reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Version 6 of the common controls has it; the program's manifest asks for that version.
TaskDialogIndirectEntry TaskDialogIndirectFunction()
{
    static const auto entry = EntryOf<TaskDialogIndirectEntry>(L"comctl32.dll", "TaskDialogIndirect");
    return entry;
}

GetOpenFileNameEntry GetOpenFileNameFunction()
{
    static const auto entry = EntryOf<GetOpenFileNameEntry>(L"comdlg32.dll", "GetOpenFileNameW");
    return entry;
}

CommDlgExtendedErrorEntry CommDlgExtendedErrorFunction()
{
    static const auto entry = EntryOf<CommDlgExtendedErrorEntry>(L"comdlg32.dll", "CommDlgExtendedError");
    return entry;
}

constexpr int FirstAnswerId = 100;

// "name\0patterns\0...\0\0", as the common dialog reads its filters.
std::wstring FilterPairs(const std::vector<face::FileFilter>& filters)
{
    std::wstring pairs;
    for (const face::FileFilter& filter : filters) {
        pairs += Wide(filter.name);
        pairs += L'\0';
        pairs += Wide(filter.patterns);
        pairs += L'\0';
    }
    pairs += L'\0';
    return pairs;
}

// Room for the longest path the system takes (with the \\?\ prefix).
constexpr std::size_t LongestPath = 32768;

}  // namespace
}  // namespace velmarot::win32

namespace velmarot::face {

std::optional<std::size_t> AskQuestion(const std::string& caption, const std::string& text,
                                       const std::vector<std::string>& answers, std::size_t defaultAnswer)
{
    const auto taskDialog = win32::TaskDialogIndirectFunction();
    if (taskDialog == nullptr)
        throw Exception(texts::QuestionNotShown + std::to_string(GetLastError()));
    std::vector<std::wstring> captions;
    for (const std::string& answer : answers)
        captions.push_back(win32::Wide(answer));
    std::vector<TASKDIALOG_BUTTON> buttons;
    for (std::size_t at = 0; at < captions.size(); ++at)
        buttons.push_back({win32::FirstAnswerId + static_cast<int>(at), captions[at].c_str()});
    const std::wstring title = win32::Wide(caption);
    const std::wstring content = win32::Wide(text);

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    // Owned by the window that asked, as the message boxes are: modal to it, and the focus back
    // where it was once the question closes.
    config.hwndParent = GetActiveWindow();
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;  // Esc and the close button: no answer
    config.pszWindowTitle = title.c_str();
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.data();
    config.nDefaultButton = win32::FirstAnswerId + static_cast<int>(defaultAnswer);
    int pressed = 0;
    const HRESULT shown = taskDialog(&config, &pressed, nullptr, nullptr);
    if (FAILED(shown))
        throw Exception(texts::QuestionNotShown + std::to_string(static_cast<unsigned long>(shown)));
    if (pressed < win32::FirstAnswerId || pressed >= win32::FirstAnswerId + static_cast<int>(answers.size()))
        return std::nullopt;
    return static_cast<std::size_t>(pressed - win32::FirstAnswerId);
}

std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& folder,
                                            const std::string& fileName, const std::vector<FileFilter>& filters)
{
    const auto open = win32::GetOpenFileNameFunction();
    if (open == nullptr)
        throw Exception(texts::OpenDialogFailed + std::to_string(GetLastError()));
    const std::wstring filter = win32::FilterPairs(filters);
    const std::wstring caption = win32::Wide(title);
    const std::wstring initialFolder = win32::Wide(folder);
    std::wstring path(win32::LongestPath, L'\0');
    const std::wstring offered = win32::Wide(fileName);
    path.replace(0, std::min(offered.size(), path.size() - 1), offered, 0, path.size() - 1);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow();
    request.lpstrFilter = filters.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path.data();
    request.nMaxFile = static_cast<DWORD>(path.size());
    request.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    request.lpstrTitle = caption.empty() ? nullptr : caption.c_str();
    // The working folder stays where the program started: the file it writes is found there.
    request.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (!open(&request)) {
        const auto extendedError = win32::CommDlgExtendedErrorFunction();
        const DWORD error = extendedError != nullptr ? extendedError() : 0;
        if (error != 0)
            throw Exception(texts::OpenDialogFailed + std::to_string(error));
        return std::nullopt;  // cancelled
    }
    path.resize(path.find(L'\0'));
    return win32::Narrow(path);
}

}  // namespace velmarot::face
