// The few file operations the output file needs, as one seam over the platform: POSIX calls on
// Linux, the Win32 API on Windows (core/posix, core/windows). Tests put a wrapper around the real
// one that fails a chosen step, so every failure path runs against real files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileFailure.h"

namespace velmarot {

// Nothing on success.
using FileOutcome = std::optional<FileError>;

// The same failure, said of the backup.
inline FileError OfBackup(FileError error)
{
    error.ofBackup = true;
    return error;
}

// A value, or why there is none.
template <typename T>
struct FileResult {
    std::optional<T> value;
    FileError error;

    static FileResult Failed(FileError e) { return {std::nullopt, e}; }
    explicit operator bool() const { return value.has_value(); }
};

enum class FileKind { Missing, Regular, Folder, Other };

// Which file, how long and when last changed: a file another program replaced or wrote to
// differs in one of these, even an edit that kept the length or a new file that got the old index.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;  // the inode, or Windows' file index
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // the platform's finest clock: nanoseconds, or Windows' 100-ns ticks
    std::int64_t changed = 0;   // the status change, where the platform has one
    bool operator==(const FileIdentity&) const = default;
};

struct FileInfo {
    FileKind kind = FileKind::Missing;
    FileIdentity identity;
    std::uint32_t permissions = 0;          // POSIX mode bits of a regular file
    std::uint64_t names = 1;                // hard links: more than one name shares the content
    std::optional<FileError> notWritable;   // why this process may not write the file, if so
};

// An open file; a plain number, whatever the platform keeps behind it.
struct FileHandle {
    std::intptr_t value = -1;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The absolute path, every symbolic link followed, as the platform writes it; the file
    // itself need not exist.
    virtual FileResult<std::string> FullPath(const std::string& path) = 0;
    // What is at `path` now, read without opening it for writing and without blocking.
    virtual FileResult<FileInfo> Inspect(const std::string& path) = 0;

    // A new file beside `target`, under a name no user file has, made exclusively, open to its
    // owner alone when `like` is a file (its whole mode comes with TakeOwnerAndAttributes), with a
    // new file's usual permissions when `like` is missing. Sets `madePath`.
    virtual FileResult<FileHandle> CreateBeside(const std::string& target, const FileInfo& like,
                                                std::string& madePath) = 0;
    // An existing regular file, for writing at its end; anything else is refused without
    // blocking.
    virtual FileResult<FileHandle> OpenExisting(const std::string& path) = 0;
    virtual FileResult<FileIdentity> IdentityOf(FileHandle file) = 0;
    // All of `bytes`, at the end of the file.
    virtual FileOutcome Write(FileHandle file, std::string_view bytes) = 0;
    virtual FileOutcome Truncate(FileHandle file, std::uint64_t length) = 0;
    // To the disk, not only to the system's cache.
    virtual FileOutcome Flush(FileHandle file) = 0;
    virtual FileOutcome Close(FileHandle file) = 0;

    // Puts `replacement` in `target`'s place in one step. An existing target is kept as
    // `backup` (one generation), so that at every moment the old content has a name; a replace
    // that fails leaves the previous backup as it was.
    virtual FileOutcome Replace(const std::string& replacement, const std::string& target,
                                const std::string& backup, bool targetExists) = 0;
    virtual void Remove(const std::string& path) = 0;

    // Held while this process changes `target` or its backup, and kept across the replace:
    // another copy of the program waits for it a moment, or is refused. Where the platform has
    // no such lock, a handle that holds nothing.
    virtual FileResult<FileHandle> Lock(const std::string& target) = 0;
    virtual void Unlock(FileHandle lock) = 0;
    // Gives `file` what `original` has besides its content: owner, group, extended attributes
    // (the access list among them) and the exact mode. Fails where any of it cannot be given.
    virtual FileOutcome TakeOwnerAndAttributes(const std::string& original, FileHandle file) = 0;
    // The whole content of an existing regular file.
    virtual FileResult<std::string> ReadAll(const std::string& path) = 0;
    // A file named `name` in the user's own folder for the program's state, the folder made
    // if missing.
    virtual FileResult<std::string> StatePath(const std::string& name) = 0;
    // Temporary files of ours beside `target` whose writer has ended: left by a killed press.
    virtual std::vector<std::string> StrayTemporariesBeside(const std::string& target) = 0;
};

// The name of a temporary file of ours for the file named `fileName`: hidden, with a part no one
// would type, and the writing process's id, by which a stray one is known.
std::string TemporaryName(std::string_view fileName, std::string_view what, std::uint64_t writer,
                          std::uint64_t unique);
// The writer's process id when `name` is exactly such a name for `fileName`.
std::optional<std::uint64_t> WriterOfTemporary(std::string_view name, std::string_view fileName);

// A short, stable digest of `text` (FNV-1a), for names made from a path too long or too
// varied to stand in a name itself.
std::uint64_t DigestOf(std::string_view text);

// The platform's own file system.
FileSystem& SystemFileSystem();

}  // namespace velmarot
