// Writes the names of the hidden files in a folder to a file, one a line: run as a process of its
// own, because Wine decides when a process starts whether it shows every name that begins with a
// dot as hidden, whatever attributes the file was given.
//   HiddenNames.exe FOLDER OUTPUT
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::ofstream out(argv[2], std::ios::binary);
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((std::string(argv[1]) + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 1;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN)
            out << found.cFileName << '\n';
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return out ? 0 : 1;
}
