// Why a file could not be written or read, in the program's own words: the platforms' error codes
// are sorted into these kinds, and each kind has one reason of the program's own in each language, so a Windows without the
// Russian language says the same as Linux.
#pragma once

#include <cstdint>
#include <string>

namespace velmarot {

enum class FileFailure {
    NoSpace,
    Quota,
    TooLarge,
    PermissionDenied,
    ReadOnlyFileSystem,
    ReadOnlyFile,
    Folder,
    NotRegularFile,
    HeldByAnotherProgram,
    NameTooLong,
    NoSuchFolder,
    InputOutput,
    LinkLoop,
    StaleHandle,
    NotReady,
    Other,  // named by its number
};

struct FileError {
    FileFailure failure = FileFailure::Other;
    std::int64_t code = 0;  // the system's number: errno, or GetLastError on Windows
    bool ofBackup = false;  // the backup beside the file failed, not the file itself
    bool operator==(const FileError&) const = default;
};

// What the program was doing with the file: a few reasons are said differently for each.
enum class FileAccess { Write, Read };

// The reason as the message box says it after "Не удалось записать файл admins_simple.ini: ", or
// after "Не удалось прочитать файл core.cfg: ".
std::string ReasonText(const FileError& error, FileAccess access = FileAccess::Write);

// "Не удалось прочитать файл <fileName>: <reason>".
std::string CouldNotReadMessage(const std::string& fileName, const FileError& error);

}  // namespace velmarot
