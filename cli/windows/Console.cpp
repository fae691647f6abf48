// The terminal on Windows: a console gets UTF-16 through WriteConsoleW, which shows Russian
// whatever the console's code page; a file or a pipe gets the UTF-8 bytes. The echo of a console
// is off while a secret line is typed, and back on however the reading ends.
#include "cli/Console.h"

#include "platform/Utf16.h"
#include "platform/Windows.h"

#include <shellapi.h>

namespace velmarot::cli {
namespace {

bool IsConsole(HANDLE handle, DWORD& mode)
{
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

void WriteTo(DWORD which, std::string_view text)
{
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (IsConsole(handle, mode)) {
        const std::wstring wide = Wide(std::string(text));
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    while (!text.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written == 0)
            return;  // a closed pipe: nothing more can be said
        text.remove_prefix(written);
    }
}

// The console's input mode while the echo is off, for Ctrl+C then.
HANDLE consoleInput = nullptr;
DWORD savedMode = 0;

BOOL WINAPI RestoreEcho(DWORD)
{
    SetConsoleMode(consoleInput, savedMode);
    return FALSE;  // the default handler ends the program
}

std::optional<std::string> ReadConsoleLine(HANDLE input)
{
    std::wstring line;
    bool any = false;
    for (;;) {
        wchar_t c = 0;
        DWORD got = 0;
        if (!ReadConsoleW(input, &c, 1, &got, nullptr) || got == 0)
            break;
        any = true;
        if (c == L'\n')
            break;
        if (c != L'\r')
            line += c;
    }
    if (!any)
        return std::nullopt;
    return Narrow(line);
}

std::optional<std::string> ReadBytesLine(HANDLE input)
{
    return ReadLineBy([input](char& c) {
        DWORD got = 0;
        return ReadFile(input, &c, 1, &got, nullptr) && got == 1;
    });
}

}  // namespace

void WriteOut(std::string_view text)
{
    WriteTo(STD_OUTPUT_HANDLE, text);
}

void WriteError(std::string_view text)
{
    WriteTo(STD_ERROR_HANDLE, text);
}

std::optional<std::string> ReadSecretLine(const std::string& prompt)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!IsConsole(input, mode))
        return ReadBytesLine(input);
    consoleInput = input;
    savedMode = mode;
    SetConsoleCtrlHandler(RestoreEcho, TRUE);
    SetConsoleMode(input, (mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT);
    WriteError(prompt);  // only once nothing typed is shown
    std::optional<std::string> line = ReadConsoleLine(input);
    SetConsoleMode(input, mode);
    SetConsoleCtrlHandler(RestoreEcho, FALSE);
    WriteError("\n");
    return line;
}

std::vector<std::string> Arguments(int, char**)
{
    // The command line as Windows keeps it, in UTF-16: main's own arguments are in the ANSI code
    // page, where a Cyrillic nick is lost.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace velmarot::cli
