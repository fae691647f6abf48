// Writing admins_simple.ini so that a failure at any step, or the program killed at any moment,
// leaves the old file whole: a complete new file renamed over it, one line added to the file
// this run wrote, or, where the file must be written in place, its old content kept aside first.
// Every press holds the folder's lock, so two copies of the program take turns. A new file's line
// feeds are stored as CR LF on every platform; a file added to keeps its own line ending. A press
// that gives the whole new content replaces the file the same way, every time.
#include "core/AdminFile.h"

#include <string_view>
#include <utility>

#include "core/AdminsCfgReader.h"
#include "core/Paths.h"

namespace velmarot {
namespace {

constexpr char CrLf[] = "\r\n";

std::string WithEnding(const AdminLine& line, const std::string& ending)
{
    std::string bytes;
    bytes.reserve(line.size() + ending.size());
    for (char c : line) {
        if (c == '\n')
            bytes += ending;
        else
            bytes += c;
    }
    return bytes;
}

// As the file's first line ends; a file with no line feed yet gets what a new file has.
std::string LineEndingOf(std::string_view content)
{
    const std::size_t feed = content.find('\n');
    if (feed == std::string_view::npos || (feed > 0 && content[feed - 1] == '\r'))
        return CrLf;
    return "\n";
}

// The old bytes, each kept, then the line on a line of its own.
std::string AddedTo(const std::string& old, const AdminLine& line, const std::string& ending)
{
    std::string bytes = old;
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += ending;
    return bytes + WithEnding(line, ending);
}


// The kept copy of one file is named after its whole path, its separators turned into '%' as
// an editor's backup folder does, so the copies of two servers' files never take each other's
// place. A path too long for one name keeps its end, after a digest of the whole.
std::string KeptCopyName(const std::string& fullPath)
{
    std::string name;
    for (char c : fullPath)
        name += c == '/' || c == '\\' || c == ':' ? '%' : c;
    name += BackupSuffix;
    constexpr std::size_t Longest = 200;
    if (name.size() <= Longest)
        return name;
    const std::uint64_t digest = DigestOf(fullPath);
    constexpr char Hex[] = "0123456789abcdef";
    std::string prefix;
    for (int shift = 60; shift >= 0; shift -= 4)
        prefix += Hex[(digest >> shift) & 0xF];
    return prefix + name.substr(name.size() - (Longest - prefix.size()));
}

// Messages name the file as its folder shows it: the user may have chosen one of another name.
std::string FailureMessage(const std::string& name, const FileError& error)
{
    std::string message(CouldNotWriteFile);
    message.append(error.ofBackup ? name + BackupSuffix : name);
    return message.append(": ").append(ReasonText(error));
}

std::string NoKeptCopyMessage(const std::string& name, const FileError& error)
{
    std::string message(CouldNotWriteFile);
    message.append(name);
    message.append(NoKeptCopyReason);
    return message.append(ReasonText(error));
}

std::string KeptCopyText(const std::string& path)
{
    return std::string(KeptCopyAt).append(path);
}

// The failure, and where the old content is when it could not be written back.
std::string FailureWithKeptCopy(const std::string& name, const FileError& error, bool putBack,
                                const std::string& kept)
{
    std::string message = FailureMessage(name, error);
    if (!putBack)
        message.append("\n").append(KeptCopyText(kept));
    return message;
}

// Only a regular file, or none, is ever written.
FileOutcome RefusalOfKind(const FileInfo& info)
{
    if (info.kind == FileKind::Folder)
        return FileError{FileFailure::Folder, 0};
    if (info.kind == FileKind::Other)
        return FileError{FileFailure::NotRegularFile, 0};
    if (info.kind == FileKind::Regular && info.notWritable)
        return info.notWritable;
    return std::nullopt;
}

// The backup is renamed over, never written: only what is in its place matters.
FileOutcome RefusalOfBackupKind(const FileInfo& info)
{
    FileInfo kind = info;
    kind.notWritable.reset();
    return RefusalOfKind(kind);
}

// The folder's lock for the length of one press.
class PressLock {
public:
    PressLock(FileSystem& files, const std::string& target) : files_(files), lock_(files.Lock(target)) {}
    ~PressLock()
    {
        if (lock_)
            files_.Unlock(*lock_.value);
    }
    PressLock(const PressLock&) = delete;
    PressLock& operator=(const PressLock&) = delete;

    std::optional<FileError> Refusal() const { return lock_ ? std::nullopt : std::optional(lock_.error); }

private:
    FileSystem& files_;
    FileResult<FileHandle> lock_;
};

}  // namespace

AdminFormat FormatByName(const std::string& path)
{
    return FileNameOf(path) == AdminsCfgName ? AdminFormat::AdminsCfg
                                                                    : AdminFormat::SimpleList;
}

std::optional<std::string> AdminFile::KeptCopyNote() const
{
    if (!keptCopy_)
        return std::nullopt;
    return KeptCopyText(*keptCopy_);
}

AdminFile::Held AdminFile::Content()
{
    const FileResult<FileInfo> info = files_.Inspect(path_);
    if (!info)
        return {"", FailureMessage(FileName(), info.error)};
    if (info.value->kind != FileKind::Regular)
        return {};
    FileResult<std::string> content = files_.ReadAll(path_);
    if (!content)
        return {"", FailureMessage(FileName(), content.error)};
    return {std::move(*content.value), std::nullopt};
}

std::string AdminFile::FileName() const
{
    return FileNameOf(path_);
}

void AdminFile::Retarget(std::string path, AdminFormat format)
{
    path_ = std::move(path);
    format_ = format;
    written_.reset();
    keptCopy_.reset();
}

// A run's first press names the file afresh; a later one writes where the first one did.
FileResult<std::string> AdminFile::TargetOf(bool firstOfRun)
{
    if (firstOfRun)
        return files_.FullPath(path_);
    return {written_->path, {}};
}

AdminFile::Refusal AdminFile::Press(bool firstOfRun, const std::function<Refusal(const std::string& target)>& write)
{
    if (!firstOfRun && !written_)
        return ChangedByAnotherProgramMessage(FileName());
    const FileResult<std::string> full = TargetOf(firstOfRun);
    if (!full)
        return FailureMessage(FileName(), full.error);
    const std::string& target = *full.value;
    const PressLock lock(files_, target);
    if (std::optional<FileError> refusal = lock.Refusal())
        return FailureMessage(FileName(), *refusal);
    RemoveStrayTemporaries(target);
    return write(target);
}

std::optional<std::string> AdminFile::Write(const AdminLine& line, bool firstOfRun, OldAdmins old)
{
    return Press(firstOfRun, [&](const std::string& target) -> Refusal {
        if (!firstOfRun)
            return Append(WithEnding(line, lineEnding_));
        keptCopy_.reset();
        if (old == OldAdmins::Keep)
            return AddTo(target, line);
        Refusal refusal = ReplaceWith(target, WithEnding(line, CrLf));
        if (!refusal)
            lineEnding_ = CrLf;
        return refusal;
    });
}

std::optional<std::string> AdminFile::WriteWhole(const ContentMaker& make, bool firstOfRun)
{
    return Press(firstOfRun, [&](const std::string& target) { return WriteWholeTo(target, make, firstOfRun); });
}

AdminFile::Refusal AdminFile::WriteWholeTo(const std::string& target, const ContentMaker& make, bool firstOfRun)
{
    if (firstOfRun)
        keptCopy_.reset();
    else if (Refusal changed = ChangedSinceWritten())
        return changed;

    const FileResult<FileInfo> info = files_.Inspect(target);
    if (!info)
        return FailureMessage(FileName(), info.error);
    if (FileOutcome refusal = RefusalOfKind(*info.value))
        return FailureMessage(FileName(), *refusal);
    std::optional<std::string> current;
    if (info.value->kind == FileKind::Regular) {
        FileResult<std::string> read = files_.ReadAll(target);
        if (!read)
            return FailureMessage(FileName(), read.error);
        current = std::move(read.value);
    }
    const WholeContent made = make(current);
    if (!made.bytes)
        return made.refusal;
    if (firstOfRun)
        return ReplaceWith(target, *made.bytes);
    // A file the run's first press had to write in place is written in place again, its
    // content from before the run still kept where the first press put it.
    if (keptCopy_)
        return WriteInPlace(target, *made.bytes, KeptCopy::Made);
    return ReplaceWith(target, *made.bytes, Backup::None);
}

// The file as this run's last press left it, or else another program's.
AdminFile::Refusal AdminFile::ChangedSinceWritten()
{
    const FileResult<FileInfo> now = files_.Inspect(written_->path);
    if (!now)
        return FailureMessage(FileName(), now.error);
    if (now.value->kind != FileKind::Regular || now.value->identity != written_->identity)
        return ChangedByAnotherProgramMessage(FileName());
    return std::nullopt;
}

// The whole new content, the old bytes and the line, takes the old file's place as a replace
// would, so adding is just as safe.
AdminFile::Refusal AdminFile::AddTo(const std::string& target, const AdminLine& line)
{
    const FileResult<FileInfo> info = files_.Inspect(target);
    if (!info)
        return FailureMessage(FileName(), info.error);
    std::string old;
    if (info.value->kind == FileKind::Regular) {
        FileResult<std::string> read = files_.ReadAll(target);
        if (!read)
            return FailureMessage(FileName(), read.error);
        old = std::move(*read.value);
    }
    const std::string ending = LineEndingOf(old);
    Refusal refusal = ReplaceWith(target, AddedTo(old, line, ending));
    if (!refusal)
        lineEnding_ = ending;
    return refusal;
}

AdminFile::Refusal AdminFile::ReplaceWith(const std::string& target, const std::string& bytes, Backup keep)
{
    const FileResult<FileInfo> old = files_.Inspect(target);
    if (!old)
        return FailureMessage(FileName(), old.error);
    if (FileOutcome refusal = RefusalOfKind(*old.value))
        return FailureMessage(FileName(), *refusal);
    std::string backup = target + BackupSuffix;
    if (keep == Backup::OfOld) {
        const FileResult<FileInfo> previousBackup = files_.Inspect(backup);
        if (!previousBackup)
            return FailureMessage(FileName(), OfBackup(previousBackup.error));
        if (FileOutcome refusal = RefusalOfBackupKind(*previousBackup.value))
            return FailureMessage(FileName(), OfBackup(*refusal));
    }
    const bool oldExists = old.value->kind == FileKind::Regular;
    // Every name of the file goes on showing the same list.
    if (oldExists && old.value->names > 1)
        return WriteInPlace(target, bytes);

    std::string temporary;
    const FileResult<FileHandle> made = files_.CreateBeside(target, *old.value, temporary);
    if (!made) {
        // A folder that takes no new file may still hold a file that can be written.
        if (oldExists && made.error.failure == FileFailure::PermissionDenied)
            return WriteInPlace(target, bytes);
        return FailureMessage(FileName(), made.error);
    }
    const FileHandle file = *made.value;
    auto abandon = [&](FileError error, bool closed) -> Refusal {
        if (!closed)
            files_.Close(file);
        files_.Remove(temporary);
        return FailureMessage(FileName(), error);
    };
    // A new file that could not be the old one's in all but content would lock the server out.
    if (oldExists && files_.TakeOwnerAndAttributes(target, file)) {
        files_.Close(file);
        files_.Remove(temporary);
        return WriteInPlace(target, bytes);
    }
    if (FileOutcome failure = files_.Write(file, bytes))
        return abandon(*failure, false);
    if (FileOutcome failure = files_.Flush(file))
        return abandon(*failure, false);
    const FileResult<FileIdentity> identity = files_.IdentityOf(file);
    if (FileOutcome failure = files_.Close(file))
        return abandon(*failure, true);
    // The replaced file still gets a name while the new one moves in, one of ours that is gone
    // afterwards, so the run's .bak stays the file from before the run.
    if (keep == Backup::None) {
        FileInfo none;
        const FileResult<FileHandle> placeholder = files_.CreateBeside(target, none, backup);
        if (!placeholder)
            return abandon(placeholder.error, true);
        files_.Close(*placeholder.value);
    }
    const FileOutcome replaced = files_.Replace(temporary, target, backup, oldExists);
    if (keep == Backup::None)
        files_.Remove(backup);
    if (replaced) {
        FileError error = *replaced;
        error.ofBackup = error.ofBackup && keep == Backup::OfOld;  // no .bak was touched
        return abandon(error, true);
    }

    // Some platforms give the file that took the old one's place the old one's index.
    const FileResult<FileInfo> now = files_.Inspect(target);
    FileIdentity written = identity ? *identity.value : FileIdentity{};
    if (now && now.value->kind == FileKind::Regular)
        written = now.value->identity;
    written_ = Written{target, written};
    return std::nullopt;
}

AdminFile::Refusal AdminFile::WriteInPlace(const std::string& path, const std::string& bytes, KeptCopy keep)
{
    const FileResult<std::string> old = files_.ReadAll(path);
    if (!old)
        return FailureMessage(FileName(), old.error);
    const FileResult<std::string> kept =
        keep == KeptCopy::Make ? KeepOldContent(path, *old.value) : FileResult<std::string>{keptCopy_, {}};
    if (!kept)
        return NoKeptCopyMessage(FileName(), kept.error);

    const FileResult<FileHandle> opened = files_.OpenExisting(path);
    if (!opened)
        return FailureMessage(FileName(), opened.error);
    const FileHandle file = *opened.value;
    // A later press checks again on the open file: it may have been swapped since the look.
    if (keep == KeptCopy::Made) {
        const FileResult<FileIdentity> now = files_.IdentityOf(file);
        if (!now || *now.value != written_->identity) {
            files_.Close(file);
            return now ? Refusal(ChangedByAnotherProgramMessage(FileName())) : FailureMessage(FileName(), now.error);
        }
    }
    FileOutcome failure = files_.Truncate(file, 0);
    if (!failure)
        failure = files_.Write(file, bytes);
    if (!failure)
        failure = files_.Flush(file);
    const FileResult<FileIdentity> identity = files_.IdentityOf(file);
    if (!failure && !identity)
        failure = identity.error;
    // Put back, the file is again what this run wrote, only with new times: a later press may
    // still write it.
    auto putBack = [&](FileHandle into) {
        const bool done = !PutBack(into, *old.value);
        if (done && keep == KeptCopy::Made)
            if (const FileResult<FileIdentity> back = files_.IdentityOf(into))
                written_->identity = *back.value;
        return done;
    };
    if (failure) {
        const bool back = putBack(file);
        files_.Close(file);
        return FailureWithKeptCopy(FileName(), *failure, back, *kept.value);
    }
    if (FileOutcome closeFailure = files_.Close(file)) {
        const FileResult<FileHandle> again = files_.OpenExisting(path);
        const bool back = again && putBack(*again.value);
        if (again)
            files_.Close(*again.value);
        return FailureWithKeptCopy(FileName(), *closeFailure, back, *kept.value);
    }
    written_ = Written{path, *identity.value};
    keptCopy_ = *kept.value;
    return std::nullopt;
}

// The old content, whole on the disk, in the user's state folder; the copy of an earlier press
// gives way only once this one is complete.
FileResult<std::string> AdminFile::KeepOldContent(const std::string& path, const std::string& content)
{
    const FileResult<std::string> place = files_.StatePath(KeptCopyName(path));
    if (!place)
        return place;
    RemoveStrayTemporaries(*place.value);
    FileInfo ownerOnly;
    ownerOnly.kind = FileKind::Regular;
    ownerOnly.permissions = 0600;
    std::string temporary;
    const FileResult<FileHandle> made = files_.CreateBeside(*place.value, ownerOnly, temporary);
    if (!made)
        return FileResult<std::string>::Failed(made.error);
    FileOutcome failure = files_.Write(*made.value, content);
    if (!failure)
        failure = files_.Flush(*made.value);
    const FileOutcome closed = files_.Close(*made.value);
    if (!failure)
        failure = closed;
    if (!failure)
        failure = files_.Replace(temporary, *place.value, *place.value + BackupSuffix, false);
    if (failure) {
        files_.Remove(temporary);
        return FileResult<std::string>::Failed(*failure);
    }
    return place;
}

FileOutcome AdminFile::PutBack(FileHandle file, const std::string& content)
{
    FileOutcome failure = files_.Truncate(file, 0);
    if (!failure)
        failure = files_.Write(file, content);
    if (!failure)
        failure = files_.Flush(file);
    return failure;
}

// What a killed press of ours left: a new file that may hold a password, a backup link.
void AdminFile::RemoveStrayTemporaries(const std::string& target)
{
    for (const std::string& stray : files_.StrayTemporariesBeside(target))
        files_.Remove(stray);
}

AdminFile::Refusal AdminFile::Append(const std::string& bytes)
{
    if (Refusal changed = ChangedSinceWritten())
        return changed;

    const FileResult<FileHandle> opened = files_.OpenExisting(written_->path);
    if (!opened)
        return FailureMessage(FileName(), opened.error);
    const FileHandle file = *opened.value;
    // Checked again on the open file: it may have been swapped between the look and the open.
    const FileResult<FileIdentity> identity = files_.IdentityOf(file);
    if (!identity || *identity.value != written_->identity) {
        files_.Close(file);
        return identity ? Refusal(ChangedByAnotherProgramMessage(FileName())) : FailureMessage(FileName(), identity.error);
    }
    FileOutcome failure = files_.Write(file, bytes);
    if (!failure)
        failure = files_.Flush(file);
    // What the next press compares with: the length and times this write gave the file.
    const FileResult<FileIdentity> after = files_.IdentityOf(file);
    if (!failure && !after)
        failure = after.error;
    if (failure) {
        CutBack(file);
        files_.Close(file);
        return FailureMessage(FileName(), *failure);
    }
    if (FileOutcome closeFailure = files_.Close(file)) {
        const FileResult<FileHandle> again = files_.OpenExisting(written_->path);
        if (again) {
            CutBack(*again.value);
            files_.Close(*again.value);
        }
        return FailureMessage(FileName(), *closeFailure);
    }
    written_->identity = *after.value;
    return std::nullopt;
}

// No half line stays behind. The cut gave the file new times: what this run wrote is the file
// as the cut left it, so the next press can still add to it.
void AdminFile::CutBack(FileHandle file)
{
    if (files_.Truncate(file, written_->identity.size))
        return;
    const FileResult<FileIdentity> cut = files_.IdentityOf(file);
    if (cut && cut.value->size == written_->identity.size)
        written_->identity = *cut.value;
}

}  // namespace velmarot
