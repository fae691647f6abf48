// Reading the whole file, only when it is a regular file.
#include "cli/ServerFile.h"

#include "core/CliTexts.h"
#include "core/FileFailure.h"

namespace velmarot::cli {

FileBytes ReadServerFile(const std::string& path, FileSystem& files)
{
    const FileResult<FileInfo> info = files.Inspect(path);
    if (!info)
        return {std::nullopt, false, ReasonText(info.error)};
    switch (info.value->kind) {
    case FileKind::Missing:
        return {std::nullopt, true, NoSuchFileReason};
    case FileKind::Folder:
        return {std::nullopt, false, ReasonText({FileFailure::Folder})};
    case FileKind::Other:
        return {std::nullopt, false, ReasonText({FileFailure::NotRegularFile})};
    case FileKind::Regular:
        break;
    }
    FileResult<std::string> content = files.ReadAll(path);
    if (!content)
        return {std::nullopt, false, ReasonText(content.error)};
    return {std::move(content.value), false, {}};
}

}  // namespace velmarot::cli
