// The check command's report when the file cannot be read: the reason the system gave, said as
// a refusal to read, never to write.
#include <gtest/gtest.h>

#include <string>

#include "FailingFileSystem.h"
#include "TempDirectory.h"
#include "core/FileCheck.h"

namespace velmarot {
namespace {

TEST(FileCheckTest, AFileThatCannotBeReadSaysWhy)
{
    struct Row {
        const char* name;
        FileError error;
        const char* reason;
    };
    const Row rows[] = {
        {"no permission", {FileFailure::PermissionDenied, 0}, "нет прав на чтение"},
        {"disk", {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
        {"held", {FileFailure::HeldByAnotherProgram, 0}, "файл занят другой программой"},
        {"unknown", {FileFailure::Other, 5}, "системная ошибка 5"},
    };
    testing::TempDirectory directory;
    const std::string path = directory.File("admins_simple.ini");
    testing::WriteFileBytes(path, "\"STEAM_0:1:9\" \"z\"\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::FailingFileSystem files;
        files.FailAt(testing::FileStep::Read, row.error);
        EXPECT_EQ(CheckReport(path, files), "Не удалось прочитать файл " + path + ": " + row.reason);
    }
}

}  // namespace
}  // namespace velmarot
