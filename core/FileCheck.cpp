// Telling the lines that may hold an admin from blank and comment lines, and the file check's
// report: for now what reading the file gave.
#include "core/FileCheck.h"

#include "core/FileFailure.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool MayHoldAnAdmin(std::string_view line)
{
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start]))
        ++start;
    const std::string_view rest = line.substr(start);
    return !rest.empty() && !rest.starts_with("//") && !rest.starts_with(';');
}

// The writing table's reasons, but a refusal to read is not one to write.
std::string CouldNotReadReport(const std::string& path, const FileError& error)
{
    const std::string reason = error.failure == FileFailure::PermissionDenied ? NoReadPermission : ReasonText(error);
    return std::string(CouldNotReadFile).append(path).append(": ").append(reason);
}

}  // namespace

std::size_t AdminLineCount(std::string_view content)
{
    std::size_t count = 0;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        count += MayHoldAnAdmin(content.substr(0, end)) ? 1 : 0;
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    }
    return count;
}

bool HoldsAdmins(std::string_view content)
{
    return AdminLineCount(content) != 0;
}

std::string CheckReport(const std::string& path, FileSystem& files)
{
    const FileResult<FileInfo> info = files.Inspect(path);
    if (info && info.value->kind == FileKind::Missing)
        return NoFileYetReport(path);
    if (!info)
        return CouldNotReadReport(path, info.error);
    if (info.value->kind == FileKind::Folder)
        return CouldNotReadReport(path, {FileFailure::Folder, 0});
    const FileResult<std::string> content = files.ReadAll(path);
    if (!content)
        return CouldNotReadReport(path, content.error);
    return FileReadReport(path, content.value->size());
}

}  // namespace velmarot
