// The output file of a run. The first admin's line goes into a new file beside the old one,
// alone or after the old one's bytes when the run adds to it, which replaces it only once it is
// complete on the disk (the old one kept as .bak); later
// admins add to it only while it is still the file this run wrote, as long as this run left it.
// A file that cannot be replaced whole (its folder takes no new file, it has more than one name,
// or a new file could not get its owner and attributes) is written in place, its old content
// first kept in the user's state folder and written back on any failure. A file of the nested
// format gets its whole new content on every press, with the same safety.
#pragma once

#include <cstdint>
#include <functional>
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

// How the file lists its admins: a line each (admins_simple.ini) or a section each (admins.cfg).
enum class AdminFormat { SimpleList, AdminsCfg };

// The format a file's name alone tells: admins.cfg's, or else the simple list's.
AdminFormat FormatByName(const std::string& path);

// A press's whole new content of the file, made from what the file holds now; or why the press
// writes nothing, the whole message to show.
struct WholeContent {
    std::optional<std::string> bytes;
    std::string refusal;
};
// Given the file's bytes now, or nothing when there is no file yet.
using ContentMaker = std::function<WholeContent(const std::optional<std::string>& current)>;

class AdminFile {
public:
    explicit AdminFile(std::string path, FileSystem& files = SystemFileSystem())
        : path_(std::move(path)), files_(files), format_(FormatByName(path_))
    {
    }

    // Writes the line, flushed to the disk. A run that replaces the file stores each line feed
    // as CR LF; one that keeps the old admins adds to every byte of them, with the file's own
    // line ending. On failure returns the whole message to show, and the file is as it was
    // before the call.
    std::optional<std::string> Write(const AdminLine& line, bool firstOfRun,
                                     OldAdmins old = OldAdmins::Replace);

    // Replaces the file with the content `make` gives from its bytes as they are now, read while
    // the press holds the folder's lock. The first press of a run keeps the old file as .bak;
    // a later one writes only while the file is still the one this run wrote, and the .bak stays
    // the file as it was before the run. Nothing on success; otherwise the refusal `make` gave or
    // the whole message to show, and the file is as it was before the call.
    std::optional<std::string> WriteWhole(const ContentMaker& make, bool firstOfRun);

    // What the file holds now: nothing when there is none or it is no regular file (a write
    // refuses those itself with their reason); the whole message to show when it cannot be read.
    struct Held {
        std::string bytes;
        std::optional<std::string> failure;
    };
    Held Content();
    // The next run writes to `path`; what this run wrote is no longer its business.
    void Retarget(std::string path, AdminFormat format);
    void Retarget(std::string path) { Retarget(path, FormatByName(path)); }
    AdminFormat Format() const { return format_; }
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

    // Whether a replace keeps the file it replaces as .bak, or only until the new one is in place.
    enum class Backup { OfOld, None };
    // Whether an in-place write keeps the old content in the user's state folder first, or the
    // run's first press already has.
    enum class KeptCopy { Make, Made };

    FileResult<std::string> TargetOf(bool firstOfRun);
    // What every press does first: the run's file still the one it wrote, its full path found,
    // the press's lock on it taken, and no temporary file of an earlier press left beside it;
    // then `write`, under the lock, with that path.
    Refusal Press(bool firstOfRun, const std::function<Refusal(const std::string& target)>& write);
    Refusal WriteWholeTo(const std::string& target, const ContentMaker& make, bool firstOfRun);
    Refusal ChangedSinceWritten();
    Refusal AddTo(const std::string& target, const AdminLine& line);
    Refusal ReplaceWith(const std::string& target, const std::string& bytes, Backup backup = Backup::OfOld);
    Refusal WriteInPlace(const std::string& path, const std::string& bytes, KeptCopy kept = KeptCopy::Make);
    FileResult<std::string> KeepOldContent(const std::string& path, const std::string& content);
    FileOutcome PutBack(FileHandle file, const std::string& content);
    Refusal Append(const std::string& bytes);
    void CutBack(FileHandle file);
    void RemoveStrayTemporaries(const std::string& target);

    std::string path_;
    FileSystem& files_;
    AdminFormat format_;
    std::optional<Written> written_;
    std::optional<std::string> keptCopy_;
    std::string lineEnding_ = "\r\n";  // what this run's later lines end with
};

}  // namespace velmarot
