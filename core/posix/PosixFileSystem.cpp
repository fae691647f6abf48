// The file seam over POSIX calls: exclusive creation, the old file's owner, mode and extended
// attributes given to the new one, fsync of the file and of its folder, rename over the old file
// with a hard-linked (or, where links are not had, copied) backup named only once the new file is
// in place, the folder's lock, and nothing but a regular file ever opened for writing, checked
// without blocking. A file size limit makes a write fail rather than end the process.
#include "core/FileSystem.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/xattr.h>
#define VELMAROT_EXTENDED_ATTRIBUTES 1
#endif

namespace velmarot {
namespace {

struct ErrnoRow {
    int error;
    FileFailure failure;
};

// Searched from the top, so the first row with a given number wins. A table also allows two names
// for one number, which the case labels of a switch would not.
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
    {ELOOP, FileFailure::LinkLoop},
    {ESTALE, FileFailure::StaleHandle},
};

// The raw number travels with the reason: ENOSPC becomes {NoSpace, ENOSPC}, while EEXIST, which
// has no row, becomes {Other, EEXIST}.
FileError ErrorOf(int error)
{
    for (const ErrnoRow& row : ErrnoFailures) {
        if (row.error == error)
            return {row.failure, error};
    }
    return {FileFailure::Other, error};
}

// Must be called before any other system call, since a close or unlink in between may overwrite
// errno. A zero errno is turned into EIO, so a failure is not reported as error 0.
FileError LastError()
{
    return ErrorOf(errno != 0 ? errno : EIO);
}

int Descriptor(FileHandle file)
{
    return static_cast<int>(file.value);
}

// "/srv/admins.ini" gives "/srv", "/admins.ini" gives "/", and a bare "admins.ini" gives ".", so
// the result can be opened as a folder in each case.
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

// A name beside `target` that no user file has, with this process's id in it.
std::string UniqueNameBeside(const std::string& target, const char* what)
{
    // The counter keeps two names apart when the clock has not moved between calls. The name is
    // still only likely to be free: the callers rely on O_EXCL or link to refuse one that is
    // taken.
    static unsigned counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const unsigned long mixed = static_cast<unsigned long>(now.tv_nsec) ^ (++counter * 2654435761UL);
    return FolderOf(target) + "/"
           + TemporaryName(NameOf(target), what, static_cast<std::uint64_t>(getpid()), mixed % 1000000007UL);
}

// Seconds and the rest in one number that compares directly: 2 s and 5 ns give 2000000005.
std::int64_t Nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileKind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return FileKind::Other;
}

// Device and inode say which file it is; size and the two times say whether it was touched. The
// change time also moves when the mode, the owner or the number of links changes, so giving a file
// a second link alters its identity.
FileIdentity IdentityFrom(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
            Nanoseconds(status.st_ctim)};
}

// The kernel may take fewer bytes than asked: of 10 bytes it may take 4, and the next turn offers
// the other 6. On failure the bytes already taken stay in the file, and undoing that is left to
// the caller. Empty input succeeds without a write.
FileOutcome WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // Cleared so that a write returning 0 without setting an error is not explained by a stale
        // errno; LastError then makes it EIO.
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
    // Only a taken name is worth another try; any other error would meet the next name too and is
    // returned at once. After 100 taken names the answer is EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = UniqueNameBeside(target, what);
        // O_CREAT with O_EXCL makes the check and the creation one step, so two programs cannot
        // both get the same name. The process's umask still narrows the mode.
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

// These errors from link mean that a second name cannot be made here, though the content may still
// be copied. EPERM is among them because Linux gives it for file systems without hard links.
bool LinksAreNotHadHere(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK || error == ENOSYS;
}

// The old file's content under a temporary name, by a second link or, on FAT and the like, a copy.
FileOutcome KeepCopy(const std::string& target, std::string& keptPath)
{
    // A link costs no copying and cannot be left half made. It goes on holding the old content
    // because Replace renames a new file over the target and does not write into the old one.
    for (int attempt = 0;; ++attempt) {
        keptPath = UniqueNameBeside(target, "bak");
        if (::link(target.c_str(), keptPath.c_str()) == 0)
            return std::nullopt;
        if (errno != EEXIST || attempt == 100)
            break;
    }
    // errno is still that of the last link, as nothing ran in between. When all the names were
    // taken it is EEXIST, which is not in the list, so the loop's end is reported as a failure and
    // not followed by a copy.
    if (!LinksAreNotHadHere(errno))
        return LastError();

    // Without O_NONBLOCK, opening a named pipe put in the file's place would wait for a writer.
    const int source = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (source < 0)
        return LastError();
    struct stat status {};
    if (::fstat(source, &status) != 0) {
        // Taken before the close, which could change errno.
        const FileError error = LastError();
        ::close(source);
        return error;
    }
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
        // Three ways out: the end of the file, a read error, whose reason is already set and is
        // not overwritten because the write is skipped, and a failed write. A file of 20000 bytes
        // goes as 16384, then 3616, then a read of 0 ends the loop.
        if (got <= 0 || (failure = WriteAll(*copy.value, {buffer, static_cast<std::size_t>(got)})))
            break;
    }
    // The copy is to become the backup, so its bytes must reach the disk before Replace gives it
    // that name.
    if (!failure && ::fsync(*copy.value) != 0)
        failure = LastError();
    ::close(source);
    // Some file systems report a failed write only at close. An earlier failure keeps its place as
    // the reason.
    if (::close(*copy.value) != 0 && !failure)
        failure = LastError();
    // A partial copy must not stay behind looking like a backup.
    if (failure)
        ::unlink(keptPath.c_str());
    return failure;
}

// A rename is only on the disk once the folder that records it is.
FileOutcome FlushFolder(const std::string& path)
{
    // A folder is opened for reading just to have a descriptor that fsync accepts.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder can allow renames in it and still refuse reading, so EACCES counts as success: the
    // rename was done and there is no way to flush it from here.
    if (folder < 0)
        return errno == EACCES ? std::nullopt : std::optional(LastError());  // a folder we may not read
    FileOutcome failure;
    if (::fsync(folder) != 0 && errno != EINVAL)  // EINVAL: a file system that cannot
        failure = LastError();
    ::close(folder);
    return failure;
}

#ifdef VELMAROT_EXTENDED_ATTRIBUTES
// The names of a file's extended attributes, each ended by a zero byte; empty where it has none
// or its file system keeps none.
FileResult<std::string> AttributeNames(const std::string& path, int fd)
{
    // Asked twice, for the length and then for the names. If the list grows in between, the second
    // call fails with ERANGE and both are repeated. A descriptor of 0 or more is asked in place of
    // the path.
    for (;;) {
        const ssize_t length = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(path.c_str(), nullptr, 0);
        // A file system without attributes is the same to the caller as a file that has none.
        if (length < 0)
            return errno == ENOTSUP ? FileResult<std::string>{std::string(), {}}
                                    : FileResult<std::string>::Failed(LastError());
        std::string names(static_cast<std::size_t>(length), '\0');
        const ssize_t got = fd >= 0 ? ::flistxattr(fd, names.data(), names.size())
                                    : ::listxattr(path.c_str(), names.data(), names.size());
        if (got >= 0) {
            // The list may also have shrunk since its length was asked.
            names.resize(static_cast<std::size_t>(got));
            return {names, {}};
        }
        if (errno != ERANGE)
            return FileResult<std::string>::Failed(LastError());
    }
}

// "user.a", zero, "user.b", zero is 14 bytes: the zeros at 6 and 13 give two names, and the next
// start, 14, ends the loop. A last name without its zero is taken up to the end.
std::vector<std::string> Split(const std::string& names)
{
    std::vector<std::string> list;
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = names.find('\0', at);
        list.push_back(names.substr(at, end - at));
        at = end == std::string::npos ? names.size() : end + 1;
    }
    return list;
}

// The same two-step reading as in AttributeNames. An attribute removed after it was listed makes
// this fail, and with it the whole copying.
FileResult<std::string> AttributeValue(const std::string& path, const std::string& name)
{
    for (;;) {
        const ssize_t length = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (length < 0)
            return FileResult<std::string>::Failed(LastError());
        std::string value(static_cast<std::size_t>(length), '\0');
        const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return {value, {}};
        }
        if (errno != ERANGE)
            return FileResult<std::string>::Failed(LastError());
    }
}

// Every extended attribute of `original` on `fd`, and none it lacks (an access list inherited
// from the folder would widen who may read the file).
FileOutcome CopyExtendedAttributes(const std::string& original, int fd)
{
    // Both lists are read before anything is changed, so a failure to read either leaves the new
    // file as it was. A later failure leaves it with part of the changes.
    const FileResult<std::string> wanted = AttributeNames(original, -1);
    if (!wanted)
        return wanted.error;
    // With a descriptor given, the path is ignored: this is the new file's own list.
    const FileResult<std::string> present = AttributeNames(original, fd);
    if (!present)
        return present.error;
    const std::vector<std::string> names = Split(*wanted.value);
    for (const std::string& name : Split(*present.value)) {
        bool kept = false;
        for (const std::string& other : names)
            kept = kept || other == name;
        // ENODATA means the attribute is already gone, which is what was wanted.
        if (!kept && ::fremovexattr(fd, name.c_str()) != 0 && errno != ENODATA)
            return LastError();
    }
    for (const std::string& name : names) {
        const FileResult<std::string> value = AttributeValue(original, name);
        if (!value)
            return value.error;
        // The 0 at the end lets the call both create an attribute and replace one that is there.
        if (::fsetxattr(fd, name.c_str(), value.value->data(), value.value->size(), 0) != 0)
            return LastError();
    }
    return std::nullopt;
}
#else
FileOutcome CopyExtendedAttributes(const std::string&, int)
{
    return std::nullopt;
}
#endif

bool ProcessHasEnded(std::uint64_t id)
{
    // To kill, 0 means the caller's own process group, and a number past INT_MAX would not survive
    // the cast to pid_t. Neither names one process, so nothing is said to have ended.
    if (id == 0 || id > static_cast<std::uint64_t>(INT_MAX))
        return false;
    // Signal 0 delivers nothing and only checks. EPERM means the process lives under another user,
    // so just ESRCH counts as ended. If the number has since gone to a new process, the answer is
    // that it still runs.
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

// A write past the file size limit fails with EFBIG instead of ending the process.
void KeepFileSizeLimitFromEndingTheProcess()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

class PosixFileSystem final : public FileSystem {
public:
    // The setting holds for the whole process, from the moment the first object is built.
    PosixFileSystem() { KeepFileSizeLimitFromEndingTheProcess(); }

    // Works for a file that does not exist yet: only its folder has to exist. The result is
    // absolute, so a later change of the current folder does not affect it.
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
            // A missing file ends the walk without an error, leaving its name to be created. A
            // circle of links ends after 40 hops with a link still in hand, which stat in Inspect
            // then refuses with ELOOP.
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
        // The root already ends in a slash; adding another would give "//name".
        return {(base == "/" ? base : base + "/") + NameOf(current), {}};
    }

    FileResult<FileInfo> Inspect(const std::string& path) override
    {
        struct stat status {};
        FileInfo info;
        if (::stat(path.c_str(), &status) != 0) {
            // A missing file is an answer, not a failure: the info goes back as it was built, with
            // nothing filled in.
            if (errno == ENOENT)
                return {info, {}};
            return FileResult<FileInfo>::Failed(LastError());
        }
        info.kind = KindOf(status.st_mode);
        info.identity = IdentityFrom(status);
        info.permissions = static_cast<std::uint32_t>(status.st_mode & 07777);
        info.names = static_cast<std::uint64_t>(status.st_nlink);
        // Lack of write permission does not fail the call; the reason is put in the info for the
        // caller to judge.
        if (info.kind == FileKind::Regular && ::access(path.c_str(), W_OK) != 0)
            info.notWritable = LastError();
        return {info, {}};
    }

    // An old mode of 0644 gives 0600 here, and TakeOwnerAndAttributes gives the other bits back
    // later. With no old regular file it is 0666 less the umask, so 0644 under a umask of 022.
    FileResult<FileHandle> CreateBeside(const std::string& target, const FileInfo& like,
                                        std::string& madePath) override
    {
        // Until it has the old file's group, no one but its owner may read it.
        const mode_t mode = like.kind == FileKind::Regular ? static_cast<mode_t>(like.permissions & 0700) : 0666;
        const FileResult<int> made = CreateExclusive(target, "new", mode, madePath);
        if (!made)
            return FileResult<FileHandle>::Failed(made.error);
        return {FileHandle{*made.value}, {}};
    }

    FileResult<FileHandle> OpenExisting(const std::string& path) override
    {
        // Non-blocking, so a named pipe in the file's place answers at once.
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return FileResult<FileHandle>::Failed(LastError());
        struct stat status {};
        if (::fstat(fd, &status) != 0) {
            // Kept before the close for the same reason as in KeepCopy.
            const FileError error = LastError();
            ::close(fd);
            return FileResult<FileHandle>::Failed(error);
        }
        if (!S_ISREG(status.st_mode)) {
            ::close(fd);
            // The code is 0 because no system call failed: the kind of the file is the reason.
            return FileResult<FileHandle>::Failed(
                {S_ISDIR(status.st_mode) ? FileFailure::Folder : FileFailure::NotRegularFile, 0});
        }
        ::fcntl(fd, F_SETFL, O_APPEND);
        // The descriptor blocks again from here on. F_SETFL replaces the status flags as a whole,
        // so O_APPEND had to be named again, or writes would start at the beginning of the file.
        return {FileHandle{fd}, {}};
    }

    // Asks the open file and not its name, so it answers for the same file even after another was
    // renamed over it. Built by the same function as in Inspect, so the two can be compared.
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

    // Can take back a partial Write, given the length from before it. The position needs no care
    // on a descriptor from OpenExisting, since appending goes to the new end.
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
        // Linux has already freed the descriptor when close is interrupted. Trying again could
        // close one that another thread has just been given, so EINTR passes as success.
        if (::close(Descriptor(file)) != 0 && errno != EINTR)
            return LastError();
        return std::nullopt;
    }

    // The replacement must lie on the target's file system, as rename does not cross to another,
    // and must already be flushed. The order matters: the old content gets a second name first,
    // then the new file moves in, and the previous backup is overwritten last.
    FileOutcome Replace(const std::string& replacement, const std::string& target,
                        const std::string& backup, bool targetExists) override
    {
        std::string kept;
        if (targetExists) {
            if (FileOutcome failure = KeepCopy(target, kept))
                return failure;
        }
        // Rename swaps the name in one step, so a reader finds the whole old file or the whole new
        // one.
        if (::rename(replacement.c_str(), target.c_str()) != 0) {
            const FileError error = LastError();
            if (targetExists)
                ::unlink(kept.c_str());
            return error;
        }
        if (FileOutcome failure = FlushFolder(target)) {
            if (targetExists)
                PutBack(kept, target);
            return failure;
        }
        if (!targetExists)
            return std::nullopt;
        // Up to this point the previous backup is untouched, so a failure before it costs the user
        // no backup.
        if (::rename(kept.c_str(), backup.c_str()) != 0) {
            // The reason is taken before PutBack makes calls of its own, and is marked as being
            // about the backup and not the file.
            const FileError error = OfBackup(LastError());
            PutBack(kept, target);
            return error;
        }
        // Renaming one link over another of the same file does nothing and keeps both names.
        ::unlink(kept.c_str());
        return FlushFolder(target);
    }

    void Remove(const std::string& path) override { ::unlink(path.c_str()); }

    // The folder's lock: it outlives the rename of any file in it.
    FileResult<FileHandle> Lock(const std::string& target) override
    {
        // Each call opens the folder anew, and flock belongs to that opening, so two locks taken
        // within one process also exclude each other. The lock is advisory: it holds back only
        // programs that ask for it.
        const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return {FileHandle{}, {}};  // a folder we may not read: nothing to lock with
        // 50 tries with 20 ms between them wait about one second in all.
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (::flock(folder, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR))
                return {FileHandle{folder}, {}};  // locked, or a file system without locks
            const timespec pause{0, 20'000'000};
            ::nanosleep(&pause, nullptr);
        }
        ::close(folder);
        // EWOULDBLOCK is listed in the table, so the caller hears that another program holds the
        // file.
        return FileResult<FileHandle>::Failed(ErrorOf(EWOULDBLOCK));
    }

    // Closing the descriptor gives up the lock. A negative one stands for no lock and is passed
    // over.
    void Unlock(FileHandle lock) override
    {
        if (Descriptor(lock) >= 0)
            ::close(Descriptor(lock));
    }

    FileOutcome TakeOwnerAndAttributes(const std::string& original, FileHandle file) override
    {
        struct stat status {};
        if (::stat(original.c_str(), &status) != 0)
            return LastError();
        // Giving a file to another user needs privileges. Without them this fails and the
        // replacement is not passed off as having the old file's owner.
        if (::fchown(Descriptor(file), status.st_uid, status.st_gid) != 0)
            return LastError();
        if (FileOutcome failure = CopyExtendedAttributes(original, Descriptor(file)))
            return failure;
        // Last: the owner's change took the set-id bits, the access list set the group's.
        if (::fchmod(Descriptor(file), status.st_mode & 07777) != 0)
            return LastError();
        return std::nullopt;
    }

    // Opened without waiting, as in OpenExisting, but the kind of file is not checked here. A read
    // error drops what was read so far, so the caller gets the whole content or a failure.
    FileResult<std::string> ReadAll(const std::string& path) override
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return FileResult<std::string>::Failed(LastError());
        std::string content;
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                const FileError error = LastError();
                ::close(fd);
                return FileResult<std::string>::Failed(error);
            }
            if (got == 0)
                break;
            content.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fd);
        return {content, {}};
    }

    FileResult<std::string> StatePath(const std::string& name) override
    {
        const char* state = std::getenv("XDG_STATE_HOME");
        std::string folder;
        // A relative XDG_STATE_HOME is ignored, not resolved. With HOME=/home/u the folder becomes
        // /home/u/.local/state/velmarot.
        if (state != nullptr && state[0] == '/') {
            folder = state;
        } else {
            const char* home = std::getenv("HOME");
            if (home == nullptr || home[0] != '/')
                return FileResult<std::string>::Failed(ErrorOf(ENOENT));
            folder = std::string(home) + "/.local/state";
        }
        folder += "/velmarot";
        // The folder exists by the time its path is returned; the file itself is not created.
        if (FileOutcome failure = MakeFolders(folder))
            return FileResult<std::string>::Failed(*failure);
        return {folder + "/" + name, {}};
    }

    // Only lists the files; deleting them is left to the caller. A folder that cannot be read
    // gives an empty list.
    std::vector<std::string> StrayTemporariesBeside(const std::string& target) override
    {
        std::vector<std::string> strays;
        const std::string folder = FolderOf(target);
        DIR* listing = ::opendir(folder.c_str());
        if (listing == nullptr)
            return strays;
        while (const dirent* entry = ::readdir(listing)) {
            const std::optional<std::uint64_t> writer = WriterOfTemporary(entry->d_name, NameOf(target));
            // A temporary whose writer still runs may be in use, this process's own among them, so
            // it is left out.
            if (writer && ProcessHasEnded(*writer))
                strays.push_back(folder + "/" + entry->d_name);
        }
        ::closedir(listing);
        return strays;
    }

private:
    // The old file back in its place, the new one given up: the press is said to have failed.
    static void PutBack(const std::string& kept, const std::string& target)
    {
        // The rename takes the new file's place in one step. If it fails, the old content stays
        // under its temporary name. The flush's result is dropped because the caller is already
        // returning the first failure.
        if (::rename(kept.c_str(), target.c_str()) == 0)
            (void)FlushFolder(target);
    }

    // The folder and those above it, the new ones open to their owner alone.
    static FileOutcome MakeFolders(const std::string& folder)
    {
        // Starts past the leading slash: /home/u/.local is made as /home, /home/u and then the
        // whole, where no slash is found and the loop ends.
        for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
            const std::string part = folder.substr(0, slash);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                return LastError();
            if (slash == std::string::npos)
                break;
        }
        struct stat status {};
        // EEXIST is also what mkdir says of a plain file with that name, so the last part is
        // looked at once more.
        if (::stat(folder.c_str(), &status) != 0)
            return LastError();
        if (!S_ISDIR(status.st_mode))
            return ErrorOf(ENOTDIR);
        return std::nullopt;
    }
};

}  // namespace

FileSystem& SystemFileSystem()
{
    // Built on the first call and kept until the program ends. The class has no fields, so sharing
    // one object shares no state of its own.
    static PosixFileSystem files;
    return files;
}

}  // namespace velmarot
