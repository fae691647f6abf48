// The few file operations the output file needs, as one seam over the platform: POSIX calls on
// Linux, the Win32 API on Windows (core/posix, core/windows). Tests put a wrapper around the real
// one that fails a chosen step, so every failure path runs against real files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/FileFailure.h"

namespace velmarot {

// Nothing on success.
using FileOutcome = std::optional<FileError>;

// A value, or why there is none.
template <typename T>
struct FileResult {
    std::optional<T> value;
    FileError error;

    static FileResult Failed(FileError e) { return {std::nullopt, e}; }
    explicit operator bool() const { return value.has_value(); }
};

enum class FileKind { Missing, Regular, Folder, Other };

// Which file, and how long: a file another program replaced or wrote to differs in one of these.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;  // the inode, or Windows' file index
    std::uint64_t size = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct FileInfo {
    FileKind kind = FileKind::Missing;
    FileIdentity identity;
    std::uint32_t permissions = 0;          // POSIX mode bits of a regular file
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

    // A new file beside `target`, under a name no user file has, made exclusively, with the
    // permissions of `like` (a new file's usual ones when it is missing). Sets `madePath`.
    virtual FileResult<FileHandle> CreateBeside(const std::string& target, const FileInfo& like,
                                                std::string& madePath) = 0;
    // An existing regular file, for writing at its end; anything else is refused without
    // blocking. Another writer of ours waits for the handle to be closed, or is refused.
    virtual FileResult<FileHandle> OpenExisting(const std::string& path) = 0;
    virtual FileResult<FileIdentity> IdentityOf(FileHandle file) = 0;
    // All of `bytes`, at the end of the file.
    virtual FileOutcome Write(FileHandle file, std::string_view bytes) = 0;
    virtual FileOutcome Truncate(FileHandle file, std::uint64_t length) = 0;
    // To the disk, not only to the system's cache.
    virtual FileOutcome Flush(FileHandle file) = 0;
    virtual FileOutcome Close(FileHandle file) = 0;

    // Puts `replacement` in `target`'s place in one step. An existing target is kept as
    // `backup` first (one generation), so that at every moment the old content has a name.
    virtual FileOutcome Replace(const std::string& replacement, const std::string& target,
                                const std::string& backup, bool targetExists) = 0;
    virtual void Remove(const std::string& path) = 0;
};

// The platform's own file system.
FileSystem& SystemFileSystem();

}  // namespace velmarot
