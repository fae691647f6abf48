// The output file of a run. The first admin's line goes into a new file beside the old one,
// which replaces it only once it is complete on the disk (the old one kept as .bak); later
// admins add to it only while it is still the file this run wrote, as long as this run left it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/AdminLine.h"
#include "core/FileSystem.h"

namespace velmarot {

inline constexpr char AdminFileName[] = "admins_simple.ini";
inline constexpr char BackupSuffix[] = ".bak";
inline constexpr char ChangedByAnotherProgramMessage[] =
    "Не удалось записать файл admins_simple.ini: его изменила другая программа. "
    "Начните заново (меню «Заново!»).";

class AdminFile {
public:
    explicit AdminFile(std::string path, FileSystem& files = SystemFileSystem())
        : path_(std::move(path)), files_(files)
    {
    }

    // Writes the line with each line feed stored as CR LF, flushed to the disk. On failure
    // returns the whole message to show, and the file is as it was before the call.
    std::optional<std::string> Write(const AdminLine& line, bool firstOfRun);

    // Where the last written line went: absolute, symbolic links followed.
    const std::string& FullPath() const { return written_ ? written_->path : path_; }

private:
    struct Written {
        std::string path;
        FileIdentity identity;
    };

    FileOutcome ReplaceWith(const std::string& bytes);
    FileOutcome WriteInPlace(const std::string& path, const std::string& bytes);
    std::optional<std::string> Append(const std::string& bytes);
    void CutBack(const std::string& path, std::uint64_t length);

    std::string path_;
    FileSystem& files_;
    std::optional<Written> written_;
};

}  // namespace velmarot
