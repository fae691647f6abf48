// The output file of a run. The first admin's line goes into a new file beside the old one,
// alone or after the old one's bytes when the run adds to it, which replaces it only once it is
// complete on the disk (the old one kept as .bak); later
// admins add to it only while it is still the file this run wrote, as long as this run left it.
// A file that cannot be replaced whole (its folder takes no new file, it has more than one name,
// or a new file could not get its owner and attributes) is written in place, its old content
// first kept in the user's state folder and written back on any failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/AdminLine.h"
#include "core/FileSystem.h"
#include "core/Texts.h"

namespace velmarot {

inline constexpr char AdminFileName[] = "admins_simple.ini";
inline constexpr char BackupSuffix[] = ".bak";

// What the first admin of a run does with the admins already in the file.
enum class OldAdmins { Replace, Keep };

class AdminFile {
public:
    explicit AdminFile(std::string path, FileSystem& files = SystemFileSystem())
        : path_(std::move(path)), files_(files)
    {
    }

    // Writes the line, flushed to the disk. A run that replaces the file stores each line feed
    // as CR LF; one that keeps the old admins adds to every byte of them, with the file's own
    // line ending. On failure returns the whole message to show, and the file is as it was
    // before the call.
    std::optional<std::string> Write(const AdminLine& line, bool firstOfRun,
                                     OldAdmins old = OldAdmins::Replace);

    // What the file holds now: nothing when there is none or it is no regular file (a write
    // refuses those itself with their reason); the whole message to show when it cannot be read.
    struct Held {
        std::string bytes;
        std::optional<std::string> failure;
    };
    Held Content();
    // The next run writes to `path`; what this run wrote is no longer its business.
    void Retarget(std::string path);
    // The path the file was named by, as given, and its last part: the name its folder shows.
    const std::string& Path() const { return path_; }
    std::string FileName() const;
    // The file system the file is read and written through; the check beside it uses the same.
    FileSystem& Files() const { return files_; }

    // Where the last written line went: absolute, symbolic links followed.
    const std::string& FullPath() const { return written_ ? written_->path : path_; }

    // Where this run's first admin kept the old content, when the file was written in place.
    const std::optional<std::string>& KeptCopyPath() const { return keptCopy_; }
    // The line the completion adds about it, when there is one.
    std::optional<std::string> KeptCopyNote() const;

private:
    struct Written {
        std::string path;
        FileIdentity identity;
    };
    using Refusal = std::optional<std::string>;  // the message to show, when the press failed

    Refusal AddTo(const std::string& target, const AdminLine& line);
    Refusal ReplaceWith(const std::string& target, const std::string& bytes);
    Refusal WriteInPlace(const std::string& path, const std::string& bytes);
    FileResult<std::string> KeepOldContent(const std::string& path, const std::string& content);
    FileOutcome PutBack(FileHandle file, const std::string& content);
    Refusal Append(const std::string& bytes);
    void CutBack(FileHandle file);
    void RemoveStrayTemporaries(const std::string& target);

    std::string path_;
    FileSystem& files_;
    std::optional<Written> written_;
    std::optional<std::string> keptCopy_;
    std::string lineEnding_ = "\r\n";  // what this run's later lines end with
};

}  // namespace velmarot
