// The output file given a whole new content on every press, as admins.cfg is written: the same
// replace, .bak, in-place fallback and other-writer check as a line added, over real files in a
// temporary folder, each fault made to happen for real.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FailingFileSystem.h"
#include "ScopedStateHome.h"
#include "TempDirectory.h"
#include "core/AdminFile.h"

namespace velmarot {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileSystem;
using testing::FileStep;
using testing::ReadFileBytes;
using testing::ScopedStateHome;
using testing::TempDirectory;
using testing::WriteFileBytes;

const std::string Original = "\"Admins\"\n{\n}\n";

// What a press makes of the file: its bytes with a mark of the press added, each press's own.
ContentMaker Adding(const std::string& mark, std::vector<std::optional<std::string>>* seen = nullptr)
{
    return [mark, seen](const std::optional<std::string>& current) {
        if (seen)
            seen->push_back(current);
        return WholeContent{current.value_or("") + mark, {}};
    };
}

std::string Failure(const std::string& reason)
{
    return "Не удалось записать файл admins.cfg: " + reason;
}

class WholeWriteTest : public ::testing::Test {
protected:
    std::string Bytes() const { return ReadFileBytes(path); }
    std::string Backup() const { return ReadFileBytes(path + ".bak"); }
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    ScopedStateHome state;
    TempDirectory directory;
    const std::string path = directory.File("admins.cfg");
    FailingFileSystem files;
    AdminFile file{path, files};
};

TEST_F(WholeWriteTest, ItsFormatIsTheNamesUnlessChosen)
{
    EXPECT_EQ(file.Format(), AdminFormat::AdminsCfg);
    EXPECT_EQ(AdminFile(directory.File(AdminFileName)).Format(), AdminFormat::SimpleList);
    file.Retarget(directory.File("server.txt"), AdminFormat::AdminsCfg);
    EXPECT_EQ(file.Format(), AdminFormat::AdminsCfg);
    file.Retarget(directory.File("admins.cfg.txt"));
    EXPECT_EQ(file.Format(), AdminFormat::SimpleList);
}

// Each press is given what the file holds at that moment; the .bak stays the file from before
// the run however many presses follow, and no name of ours is left beside it.
TEST_F(WholeWriteTest, EachPressReplacesTheFileAndTheBackupStaysTheOneFromBeforeTheRun)
{
    WriteFileBytes(path, Original);
    std::vector<std::optional<std::string>> seen;
    EXPECT_EQ(file.WriteWhole(Adding("1", &seen), true), std::nullopt);
    EXPECT_EQ(file.WriteWhole(Adding("2", &seen), false), std::nullopt);
    EXPECT_EQ(file.WriteWhole(Adding("3", &seen), false), std::nullopt);
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{Original, Original + "1", Original + "12"}));
    EXPECT_EQ(Bytes(), Original + "123");
    EXPECT_EQ(Backup(), Original);
    EXPECT_EQ(Names(), (std::set<std::string>{"admins.cfg", "admins.cfg.bak"}));
    EXPECT_FALSE(file.KeptCopyPath());

    // The next run keeps what the last one wrote.
    EXPECT_EQ(file.WriteWhole(Adding("4"), true), std::nullopt);
    EXPECT_EQ(Backup(), Original + "123");
}

TEST_F(WholeWriteTest, NoFileYetIsSaidToTheMakerAndNoBackupIsMade)
{
    std::vector<std::optional<std::string>> seen;
    EXPECT_EQ(file.WriteWhole(Adding("new", &seen), true), std::nullopt);
    EXPECT_EQ(seen, std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_EQ(Bytes(), "new");
    EXPECT_EQ(Names(), std::set<std::string>{"admins.cfg"});
}

TEST_F(WholeWriteTest, TheMakersRefusalIsTheMessageAndNothingIsWritten)
{
    WriteFileBytes(path, Original);
    const ContentMaker refusing = [](const std::optional<std::string>&) { return WholeContent{std::nullopt, "нет"}; };
    EXPECT_EQ(file.WriteWhole(refusing, true), "нет");
    EXPECT_EQ(Bytes(), Original);
    EXPECT_EQ(Names(), std::set<std::string>{"admins.cfg"});

    ASSERT_EQ(file.WriteWhole(Adding("1"), true), std::nullopt);
    EXPECT_EQ(file.WriteWhole(refusing, false), "нет");
    EXPECT_EQ(Bytes(), Original + "1");
    EXPECT_EQ(Backup(), Original);
}

// A folder or a device is never read, let alone given to the maker.
TEST_F(WholeWriteTest, WhatIsNoRegularFileIsRefusedBeforeTheMakerSeesIt)
{
    fs::create_directory(path);
    std::vector<std::optional<std::string>> seen;
    EXPECT_EQ(file.WriteWhole(Adding("x", &seen), true), Failure("это папка"));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(WholeWriteTest, AFailureAtAnyStepLeavesTheFileAndItsBackupAsTheyWere)
{
    struct Row {
        const char* name;
        bool firstOfRun;
        FileStep step;
        int nth;
        FileError error;
        const char* reason;
    };
    const Row rows[] = {
        {"read", true, FileStep::Read, 1, {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
        {"new file not made", true, FileStep::Open, 1, {FileFailure::Quota, 0}, "превышена дисковая квота"},
        {"write", true, FileStep::Write, 1, {FileFailure::NoSpace, 0}, "на диске нет места"},
        {"flush", true, FileStep::Flush, 1, {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
        {"close", true, FileStep::Close, 1, {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
        {"rename", true, FileStep::Rename, 1, {FileFailure::HeldByAnotherProgram, 0}, "файл занят другой программой"},
        {"later read", false, FileStep::Read, 1, {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
        {"later new file", false, FileStep::Open, 1, {FileFailure::Quota, 0}, "превышена дисковая квота"},
        // The second file made is the name the replaced file has while the new one moves in.
        {"later placeholder", false, FileStep::Open, 2, {FileFailure::NoSpace, 0}, "на диске нет места"},
        {"later write", false, FileStep::Write, 1, {FileFailure::TooLarge, 0}, "файл слишком большой"},
        {"later flush", false, FileStep::Flush, 1, {FileFailure::Other, 1234}, "системная ошибка 1234"},
        {"later rename", false, FileStep::Rename, 1, {FileFailure::HeldByAnotherProgram, 0},
         "файл занят другой программой"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFileBytes(path, Original);
        fs::remove(path + ".bak");
        AdminFile run(path, files);
        if (!row.firstOfRun) {
            ASSERT_EQ(run.WriteWhole(Adding("1"), true), std::nullopt);
        }
        const std::string before = Bytes();
        const std::set<std::string> namesBefore = Names();

        files.FailAt(row.step, row.error, row.nth);
        EXPECT_EQ(run.WriteWhole(Adding("2"), row.firstOfRun), Failure(row.reason));
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(Names(), namesBefore);
        if (!row.firstOfRun) {
            EXPECT_EQ(Backup(), Original);
        }

        // Mended, the same press goes through: the run can still add to what it wrote.
        EXPECT_EQ(run.WriteWhole(Adding("2"), row.firstOfRun), std::nullopt);
        EXPECT_EQ(Bytes(), before + "2");
        EXPECT_EQ(Backup(), Original);
    }
}

TEST_F(WholeWriteTest, AnotherProgramsChangeBetweenTwoPressesStopsTheRun)
{
    const std::vector<std::pair<const char*, void (*)(const std::string&)>> changes = {
        {"a line added", [](const std::string& p) { WriteFileBytes(p, ReadFileBytes(p) + "x\n"); }},
        {"replaced", [](const std::string& p) {
             WriteFileBytes(p + ".other", ReadFileBytes(p));
             fs::rename(p + ".other", p);
         }},
        {"removed", [](const std::string& p) { fs::remove(p); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        WriteFileBytes(path, Original);
        AdminFile run(path, files);
        ASSERT_EQ(run.WriteWhole(Adding("1"), true), std::nullopt);
        change(path);
        const bool there = fs::exists(path);
        const std::string changed = there ? Bytes() : "";
        std::vector<std::optional<std::string>> seen;
        EXPECT_EQ(run.WriteWhole(Adding("2", &seen), false), ChangedByAnotherProgramMessage("admins.cfg"));
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(fs::exists(path), there);
        if (there) {
            EXPECT_EQ(Bytes(), changed);
        }
    }
}

// A file with a second name is written in place on every press, so both names show each admin;
// the copy kept in the state folder stays the content from before the run.
TEST_F(WholeWriteTest, AFileThatMustBeWrittenInPlaceIsWrittenThereOnEveryPress)
{
    const std::string other = directory.File("server-admins.cfg");
    WriteFileBytes(path, Original);
    fs::create_hard_link(path, other);

    ASSERT_EQ(file.WriteWhole(Adding("1"), true), std::nullopt);
    ASSERT_TRUE(file.KeptCopyPath());
    files.FailAt(FileStep::Write, {FileFailure::NoSpace, 0});
    EXPECT_EQ(file.WriteWhole(Adding("2"), false), Failure("на диске нет места"));
    EXPECT_EQ(ReadFileBytes(other), Original + "1");  // the old content written back

    EXPECT_EQ(file.WriteWhole(Adding("2"), false), std::nullopt);
    EXPECT_EQ(ReadFileBytes(other), Original + "12");
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), Original);
    EXPECT_EQ(Names(), (std::set<std::string>{"admins.cfg", "server-admins.cfg"}));

    // Changed by another program between presses: refused on the open file too.
    WriteFileBytes(other, ReadFileBytes(other) + "x");
    EXPECT_EQ(file.WriteWhole(Adding("3"), false), ChangedByAnotherProgramMessage("admins.cfg"));
    EXPECT_EQ(Bytes(), Original + "12x");
}

}  // namespace
}  // namespace velmarot
