// Reading the whole file, only when it is a regular file.
#include "cli/ServerFile.h"

#include "core/CliTexts.h"
#include "core/FileFailure.h"

namespace velmarot::cli {

// Looks at the path's kind before opening it, and each way out fills one half of the result: the
// bytes with an empty failure, or no bytes and the whole message.
FileBytes ReadServerFile(const std::string& path, FileSystem& files)
{
    // For kinds refused after Inspect itself succeeded, when there is no error of its to pass on.
    const auto failed = [&](FileFailure failure) { return FileBytes{std::nullopt, CouldNotReadMessage(path, {failure, 0})}; };
    const FileResult<FileInfo> info = files.Inspect(path);
    if (!info)
        return {std::nullopt, CouldNotReadMessage(path, info.error)};
    switch (info.value->kind) {
    // Inspect reports a missing file as a kind, not as an error.
    case FileKind::Missing:
        return {std::nullopt, CouldNotReadText(path, NoSuchFileReason)};
    case FileKind::Folder:
        return failed(FileFailure::Folder);
    case FileKind::Other:
        return failed(FileFailure::NotRegularFile);
    case FileKind::Regular:
        break;
    }
    // The file may have changed since Inspect, so this read can still fail.
    FileResult<std::string> content = files.ReadAll(path);
    if (!content)
        return {std::nullopt, CouldNotReadMessage(path, content.error)};
    return {std::move(content.value), {}};
}

}  // namespace velmarot::cli
