// The file seam over POSIX calls: exclusive creation, fsync of the file and of its folder,
// rename over the old file with a hard-linked (or, where links are not had, copied) backup, and
// nothing but a regular file ever opened for writing, checked without blocking.
#include "core/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmarot {
namespace {

struct ErrnoRow {
    int error;
    FileFailure failure;
};

constexpr ErrnoRow ErrnoFailures[] = {
    {ENOSPC, FileFailure::NoSpace},
    {EDQUOT, FileFailure::Quota},
    {EFBIG, FileFailure::TooLarge},
    {EACCES, FileFailure::PermissionDenied},
    {EPERM, FileFailure::PermissionDenied},
    {EROFS, FileFailure::ReadOnlyFileSystem},
    {EISDIR, FileFailure::Folder},
    {ENXIO, FileFailure::NotRegularFile},  // a named pipe nobody reads
    {ENODEV, FileFailure::NotRegularFile},
    {ETXTBSY, FileFailure::HeldByAnotherProgram},
    {EBUSY, FileFailure::HeldByAnotherProgram},
    {EWOULDBLOCK, FileFailure::HeldByAnotherProgram},
    {ENAMETOOLONG, FileFailure::NameTooLong},
    {ENOENT, FileFailure::NoSuchFolder},
    {ENOTDIR, FileFailure::NoSuchFolder},
    {EIO, FileFailure::InputOutput},
};

FileError ErrorOf(int error)
{
    for (const ErrnoRow& row : ErrnoFailures) {
        if (row.error == error)
            return {row.failure, error};
    }
    return {FileFailure::Other, error};
}

FileError LastError()
{
    return ErrorOf(errno != 0 ? errno : EIO);
}

int Descriptor(FileHandle file)
{
    return static_cast<int>(file.value);
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name beside `target` that no user file has: hidden, and with a part no one would type.
std::string UniqueNameBeside(const std::string& target, const char* what)
{
    static unsigned counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const unsigned long mixed = static_cast<unsigned long>(getpid()) * 2654435761UL
                                ^ static_cast<unsigned long>(now.tv_nsec) ^ (++counter * 40503UL);
    return FolderOf(target) + "/." + NameOf(target) + "." + what + "-" + std::to_string(mixed % 1000000007UL)
           + ".tmp";
}

FileKind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return FileKind::Other;
}

FileIdentity IdentityFrom(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size)};
}

FileOutcome WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        errno = 0;
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return LastError();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// Exclusively, retrying the few names someone else took first.
FileResult<int> CreateExclusive(const std::string& target, const char* what, mode_t mode,
                                std::string& madePath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = UniqueNameBeside(target, what);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            madePath = path;
            return {fd, {}};
        }
        if (errno != EEXIST)
            return FileResult<int>::Failed(LastError());
    }
    return FileResult<int>::Failed(ErrorOf(EEXIST));
}

bool LinksAreNotHadHere(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK || error == ENOSYS;
}

// The old file's content under a temporary name, by a second link or, on FAT and the like, a copy.
FileOutcome KeepCopy(const std::string& target, std::string& keptPath)
{
    keptPath = UniqueNameBeside(target, "bak");
    if (::link(target.c_str(), keptPath.c_str()) == 0)
        return std::nullopt;
    if (!LinksAreNotHadHere(errno))
        return LastError();

    const int source = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (source < 0)
        return LastError();
    struct stat status {};
    fstat(source, &status);
    const FileResult<int> copy = CreateExclusive(target, "bak", status.st_mode & 07777, keptPath);
    if (!copy) {
        ::close(source);
        return copy.error;
    }
    FileOutcome failure;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failure = LastError();
        if (got <= 0 || (failure = WriteAll(*copy.value, {buffer, static_cast<std::size_t>(got)})))
            break;
    }
    if (!failure && ::fsync(*copy.value) != 0)
        failure = LastError();
    ::close(source);
    if (::close(*copy.value) != 0 && !failure)
        failure = LastError();
    if (failure)
        ::unlink(keptPath.c_str());
    return failure;
}

// A rename is only on the disk once the folder that records it is.
void FlushFolder(const std::string& path)
{
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);  // some file systems cannot; the rename itself has happened
    ::close(folder);
}

class PosixFileSystem final : public FileSystem {
public:
    FileResult<std::string> FullPath(const std::string& path) override
    {
        std::string current = path;
        if (current.empty() || current[0] != '/') {
            char here[PATH_MAX];
            if (::getcwd(here, sizeof here) == nullptr)
                return FileResult<std::string>::Failed(LastError());
            current = std::string(here) + "/" + current;
        }
        // Follow the file's own links; the file a link names is the one replaced.
        for (int hops = 0; hops < 40; ++hops) {
            struct stat status {};
            if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
                break;
            char target[PATH_MAX];
            const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
            if (length < 0)
                return FileResult<std::string>::Failed(LastError());
            const std::string named(target, static_cast<std::size_t>(length));
            current = named[0] == '/' ? named : FolderOf(current) + "/" + named;
        }
        char folder[PATH_MAX];
        if (::realpath(FolderOf(current).c_str(), folder) == nullptr)
            return FileResult<std::string>::Failed(LastError());
        const std::string base = folder;
        return {(base == "/" ? base : base + "/") + NameOf(current), {}};
    }

    FileResult<FileInfo> Inspect(const std::string& path) override
    {
        struct stat status {};
        FileInfo info;
        if (::stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return {info, {}};
            return FileResult<FileInfo>::Failed(LastError());
        }
        info.kind = KindOf(status.st_mode);
        info.identity = IdentityFrom(status);
        info.permissions = static_cast<std::uint32_t>(status.st_mode & 07777);
        if (info.kind == FileKind::Regular && ::access(path.c_str(), W_OK) != 0)
            info.notWritable = LastError();
        return {info, {}};
    }

    FileResult<FileHandle> CreateBeside(const std::string& target, const FileInfo& like,
                                        std::string& madePath) override
    {
        const bool keepsMode = like.kind == FileKind::Regular;
        const mode_t mode = keepsMode ? static_cast<mode_t>(like.permissions) : 0666;
        const FileResult<int> made = CreateExclusive(target, "new", mode, madePath);
        if (!made)
            return FileResult<FileHandle>::Failed(made.error);
        if (keepsMode)
            ::fchmod(*made.value, mode);  // the umask took bits the old file had
        return {FileHandle{*made.value}, {}};
    }

    FileResult<FileHandle> OpenExisting(const std::string& path) override
    {
        // Non-blocking, so a named pipe in the file's place answers at once.
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return FileResult<FileHandle>::Failed(LastError());
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            return FileResult<FileHandle>::Failed(
                {S_ISDIR(status.st_mode) ? FileFailure::Folder : FileFailure::NotRegularFile, 0});
        }
        ::fcntl(fd, F_SETFL, O_APPEND);
        if (!LockAgainstOurOtherCopies(fd)) {
            ::close(fd);
            return FileResult<FileHandle>::Failed(ErrorOf(EWOULDBLOCK));
        }
        return {FileHandle{fd}, {}};
    }

    FileResult<FileIdentity> IdentityOf(FileHandle file) override
    {
        struct stat status {};
        if (::fstat(Descriptor(file), &status) != 0)
            return FileResult<FileIdentity>::Failed(LastError());
        return {IdentityFrom(status), {}};
    }

    FileOutcome Write(FileHandle file, std::string_view bytes) override
    {
        return WriteAll(Descriptor(file), bytes);
    }

    FileOutcome Truncate(FileHandle file, std::uint64_t length) override
    {
        if (::ftruncate(Descriptor(file), static_cast<off_t>(length)) != 0)
            return LastError();
        return std::nullopt;
    }

    FileOutcome Flush(FileHandle file) override
    {
        if (::fsync(Descriptor(file)) != 0 && errno != EINVAL)
            return LastError();
        return std::nullopt;
    }

    FileOutcome Close(FileHandle file) override
    {
        if (::close(Descriptor(file)) != 0 && errno != EINTR)
            return LastError();
        return std::nullopt;
    }

    FileOutcome Replace(const std::string& replacement, const std::string& target,
                        const std::string& backup, bool targetExists) override
    {
        if (targetExists) {
            std::string kept;
            if (FileOutcome failure = KeepCopy(target, kept))
                return failure;
            if (::rename(kept.c_str(), backup.c_str()) != 0) {
                const FileError error = LastError();
                ::unlink(kept.c_str());
                return error;
            }
        }
        if (::rename(replacement.c_str(), target.c_str()) != 0)
            return LastError();
        FlushFolder(target);
        return std::nullopt;
    }

    void Remove(const std::string& path) override { ::unlink(path.c_str()); }

private:
    // Two copies of the program adding to one file take turns; a lock held long is refused.
    static bool LockAgainstOurOtherCopies(int fd)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                return true;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return true;  // a file system without locks: nothing to wait for
            const timespec pause{0, 20'000'000};
            ::nanosleep(&pause, nullptr);
        }
        return false;
    }
};

}  // namespace

FileSystem& SystemFileSystem()
{
    static PosixFileSystem files;
    return files;
}

}  // namespace velmarot
