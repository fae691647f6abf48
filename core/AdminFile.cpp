// Writing admins_simple.ini so that a failure at any step, or the program killed at any moment,
// leaves the old file whole: a complete new file renamed over it, or one line added to the file
// this run wrote. Line feeds are stored as CR LF on every platform.
#include "core/AdminFile.h"

#include <utility>

namespace velmarot {
namespace {

std::string WithCrLf(const AdminLine& line)
{
    std::string bytes;
    bytes.reserve(line.size() + 2);
    for (char c : line) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

std::string FailureMessage(const FileError& error)
{
    return std::string("Не удалось записать файл ") + AdminFileName + ": " + ReasonText(error);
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

}  // namespace

std::optional<std::string> AdminFile::Write(const AdminLine& line, bool firstOfRun)
{
    const std::string bytes = WithCrLf(line);
    if (!firstOfRun)
        return Append(bytes);
    if (FileOutcome failure = ReplaceWith(bytes))
        return FailureMessage(*failure);
    return std::nullopt;
}

FileOutcome AdminFile::ReplaceWith(const std::string& bytes)
{
    const FileResult<std::string> full = files_.FullPath(path_);
    if (!full)
        return full.error;
    const FileResult<FileInfo> old = files_.Inspect(*full.value);
    if (!old)
        return old.error;
    if (FileOutcome refusal = RefusalOfKind(*old.value))
        return refusal;
    const bool oldExists = old.value->kind == FileKind::Regular;

    std::string temporary;
    const FileResult<FileHandle> made = files_.CreateBeside(*full.value, *old.value, temporary);
    if (!made) {
        // A folder that takes no new file may still hold a file that can be written.
        if (oldExists && made.error.failure == FileFailure::PermissionDenied)
            return WriteInPlace(*full.value, bytes);
        return made.error;
    }
    const FileHandle file = *made.value;
    auto abandon = [&](FileError error, bool closed) -> FileOutcome {
        if (!closed)
            files_.Close(file);
        files_.Remove(temporary);
        return error;
    };
    if (FileOutcome failure = files_.Write(file, bytes))
        return abandon(*failure, false);
    if (FileOutcome failure = files_.Flush(file))
        return abandon(*failure, false);
    const FileResult<FileIdentity> identity = files_.IdentityOf(file);
    if (FileOutcome failure = files_.Close(file))
        return abandon(*failure, true);
    if (FileOutcome failure =
            files_.Replace(temporary, *full.value, *full.value + BackupSuffix, oldExists))
        return abandon(*failure, true);

    // Some platforms give the file that took the old one's place the old one's index.
    const FileResult<FileInfo> now = files_.Inspect(*full.value);
    FileIdentity written = identity ? *identity.value : FileIdentity{};
    if (now && now.value->kind == FileKind::Regular)
        written = now.value->identity;
    written_ = Written{*full.value, written};
    return std::nullopt;
}

FileOutcome AdminFile::WriteInPlace(const std::string& path, const std::string& bytes)
{
    const FileResult<FileHandle> opened = files_.OpenExisting(path);
    if (!opened)
        return opened.error;
    const FileHandle file = *opened.value;
    FileOutcome failure = files_.Truncate(file, 0);
    if (!failure)
        failure = files_.Write(file, bytes);
    if (!failure)
        failure = files_.Flush(file);
    const FileResult<FileIdentity> identity = files_.IdentityOf(file);
    if (failure) {
        files_.Truncate(file, 0);  // no half line stays behind
        files_.Close(file);
        return failure;
    }
    if (FileOutcome closeFailure = files_.Close(file))
        return closeFailure;
    written_ = Written{path, identity ? *identity.value : FileIdentity{0, 0, bytes.size()}};
    return std::nullopt;
}

void AdminFile::CutBack(const std::string& path, std::uint64_t length)
{
    const FileResult<FileHandle> opened = files_.OpenExisting(path);
    if (!opened)
        return;  // the failure already reported is the one worth saying
    files_.Truncate(*opened.value, length);
    files_.Close(*opened.value);
}

std::optional<std::string> AdminFile::Append(const std::string& bytes)
{
    if (!written_)
        return ChangedByAnotherProgramMessage;
    const FileResult<FileInfo> now = files_.Inspect(written_->path);
    if (!now)
        return FailureMessage(now.error);
    if (now.value->kind != FileKind::Regular || now.value->identity != written_->identity)
        return ChangedByAnotherProgramMessage;

    const FileResult<FileHandle> opened = files_.OpenExisting(written_->path);
    if (!opened)
        return FailureMessage(opened.error);
    const FileHandle file = *opened.value;
    // Checked again on the open file: it may have been swapped between the look and the open.
    const FileResult<FileIdentity> identity = files_.IdentityOf(file);
    if (!identity || *identity.value != written_->identity) {
        files_.Close(file);
        return identity ? std::optional<std::string>(ChangedByAnotherProgramMessage)
                        : FailureMessage(identity.error);
    }
    FileOutcome failure = files_.Write(file, bytes);
    if (!failure)
        failure = files_.Flush(file);
    if (failure) {
        files_.Truncate(file, written_->identity.size);  // no half line stays behind
        files_.Close(file);
        return FailureMessage(*failure);
    }
    if (FileOutcome closeFailure = files_.Close(file)) {
        CutBack(written_->path, written_->identity.size);
        return FailureMessage(*closeFailure);
    }
    written_->identity.size += bytes.size();
    return std::nullopt;
}

}  // namespace velmarot
