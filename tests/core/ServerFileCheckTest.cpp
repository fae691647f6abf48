// The file check with the server's other files beside admins_simple.ini: what core.cfg's
// PassInfoVar and admin_groups.cfg's groups change in the report, the key it hands on, and a file
// beside that cannot be read; real files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TempDirectory.h"
#include "core/FileCheck.h"
#include "core/FileSystem.h"

namespace velmarot {
namespace {

using testing::WriteFileBytes;

class ServerFileCheckTest : public ::testing::Test {
protected:
    ServerFileCheck Check() { return CheckServerFile(simple, SystemFileSystem()); }

    testing::TempDirectory folder;
    const std::string simple = folder.File("admins_simple.ini");
    const std::string coreCfg = folder.File("core.cfg");
    const std::string groups = folder.File("admin_groups.cfg");
};

constexpr char StockCore[] = "\"Core\"\n{\n\t\"PassInfoVar\"\t\t\"_password\"\n}\n";
constexpr char ChangedCore[] = "\"Core\"\n{\n\t\"PassInfoVar\"\t\t\"_pw\"\n}\n";

// core.cfg's key decides whether the list's password and name admins can work: said at the line
// of the first of them, and counted with the other problems.
TEST_F(ServerFileCheckTest, CoreCfgsPasswordKeyIsSaidAtTheFirstAdminThatNeedsIt)
{
    struct Row {
        const char* name;
        std::optional<std::string> core;
        const char* admins;
        bool warned;
        std::optional<std::string> key;
    };
    const Row rows[] = {
        {"stock key, password admin", StockCore, "\"STEAM_0:1:9\" \"z\"\n\"Brelk\" \"b\" \"secret\"\n", true, ""},
        {"changed key", ChangedCore, "\"STEAM_0:1:9\" \"z\"\n\"Brelk\" \"b\" \"secret\"\n", false, "_pw"},
        {"stock key, no password admin", StockCore, "\"STEAM_0:1:9\" \"z\"\n", false, ""},
        {"no core.cfg", std::nullopt, "\"Brelk\" \"b\" \"secret\"\n", false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(coreCfg);
        if (row.core)
            WriteFileBytes(coreCfg, *row.core);
        WriteFileBytes(simple, row.admins);
        const ServerFileCheck check = Check();
        const bool warned = check.report.find("PassInfoVar") != std::string::npos;
        EXPECT_EQ(warned, row.warned) << check.report;
        if (row.warned) {
            EXPECT_NE(check.report.find("К файлу 1 замечание:"), std::string::npos) << check.report;
            EXPECT_NE(check.report.find("Строка 2: В core.cfg у PassInfoVar осталось значение «_password»"),
                      std::string::npos) << check.report;
        }
        EXPECT_EQ(check.passInfoVar, row.key);
    }
}

// With admin_groups.cfg beside, a group the file does not define is a problem; without it, the
// groups are not checked at all.
TEST_F(ServerFileCheckTest, GroupsAreCheckedOnlyAgainstAnAdminGroupsCfgBeside)
{
    WriteFileBytes(simple, "\"STEAM_0:1:9\" \"@Full Admins\"\n\"STEAM_0:1:10\" \"@Moderators\"\n");
    const std::string without = Check().report;
    EXPECT_EQ(without.find("admin_groups.cfg"), std::string::npos) << without;

    WriteFileBytes(groups, "\"Groups\"\n{\n\t\"Full Admins\"\n\t{\n\t\t\"flags\" \"abcz\"\n\t}\n}\n");
    const std::string with = Check().report;
    EXPECT_NE(with.find("Строка 2: Группы «Moderators» нет в admin_groups.cfg"), std::string::npos) << with;
    EXPECT_EQ(with.find("Строка 1:"), std::string::npos) << with;
}

// A file beside that cannot be read, or stops at a syntax error, is named under the admins; the
// check of admins_simple.ini itself still stands.
TEST_F(ServerFileCheckTest, AFileBesideThatCannotBeReadIsNamedWithWhy)
{
    WriteFileBytes(simple, "\"STEAM_0:1:9\" \"z\"\n");
    std::filesystem::create_directory(coreCfg);  // stops root as well as anyone
    WriteFileBytes(groups, "\"Groups\"\n{\n\t\"Full Admins\"\n\t{\n\t\t\"flags\" \"abcz\"\n\t}\n}\n}\n");
    const ServerFileCheck check = Check();
    EXPECT_NE(check.report.find("SourceMod будет знать админов: 1."), std::string::npos) << check.report;
    EXPECT_NE(check.report.find("Файлы рядом:\nНе удалось прочитать файл core.cfg: это папка."), std::string::npos)
        << check.report;
    EXPECT_NE(check.report.find("В файле admin_groups.cfg ошибка в строке 8"), std::string::npos) << check.report;
    EXPECT_EQ(check.passInfoVar, std::nullopt);
}

}  // namespace
}  // namespace velmarot
