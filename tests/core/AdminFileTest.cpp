// The output file over real files in a temporary folder: the old file replaced only by a complete
// new one and kept as .bak, nothing but a regular file written, another writer noticed, and every
// step's failure leaving the old file whole, the faults made to happen for real.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FailingFileSystem.h"
#include "ScopedStateHome.h"
#include "TempDirectory.h"
#include "core/AdminFile.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#define VELMAROT_POSIX_FILES 1
#endif
#ifdef __linux__
#include <sched.h>
#include <sys/xattr.h>
#endif
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace velmarot {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileSystem;
using testing::FileStep;
using testing::ReadFileBytes;
using testing::ScopedStateHome;
using testing::TempDirectory;
using testing::WriteFileBytes;

const std::string OldList = "\"STEAM_0:1:1\" \"99:z\"\r\n\"!10.0.0.1\" \"b\"\r\n";
const AdminLine FirstLine = "\"STEAM_0:0:7\" \"c\"\n";
const AdminLine SecondLine = "\"Brelk\" \"a\" \"pw\"\n";
const std::string FirstBytes = "\"STEAM_0:0:7\" \"c\"\r\n";
const std::string SecondBytes = "\"Brelk\" \"a\" \"pw\"\r\n";

std::string Failure(const std::string& reason)
{
    return "Не удалось записать файл admins_simple.ini: " + reason;
}

// Returns once a file written now gets a later time than `path` has: an edit made after this
// call is one the file's times can tell, however coarse the file system's clock.
void WaitTillTheFileClockPasses(const std::string& path)
{
    const auto then = fs::last_write_time(path);
    const std::string probe = path + ".clock";
    do
        WriteFileBytes(probe, "");
    while (fs::last_write_time(probe) <= then);
    fs::remove(probe);
}

// An edit that keeps the file's length and its index: one byte changed where it lies.
void EditOneByteInPlace(const std::string& path)
{
    WaitTillTheFileClockPasses(path);
    std::fstream edited(path, std::ios::in | std::ios::out | std::ios::binary);
    edited.seekp(1);
    edited.put('X');
}

class AdminFileTest : public ::testing::Test {
protected:
    std::string Bytes() const { return ReadFileBytes(path); }
    std::string Backup() const { return ReadFileBytes(path + ".bak"); }
    bool BackupExists() const { return fs::exists(path + ".bak"); }

    // Names in the folder: no temporary file may be left behind by a press, whatever happened.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    ScopedStateHome state;
    TempDirectory directory;
    const std::string path = directory.File(AdminFileName);
    FailingFileSystem files;
    AdminFile file{path, files};
};

TEST_F(AdminFileTest, FirstAdminReplacesTheOldFileWhichIsKeptAsBackupAndLaterAdminsAppend)
{
    WriteFileBytes(path, OldList);
    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes);
    EXPECT_EQ(Backup(), OldList);
    EXPECT_EQ(file.Write(SecondLine, false), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes + SecondBytes);
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "admins_simple.ini.bak"}));

    // A new run: the older backup gives way to the list the last run wrote.
    EXPECT_EQ(file.Write(SecondLine, true), std::nullopt);
    EXPECT_EQ(Bytes(), SecondBytes);
    EXPECT_EQ(Backup(), FirstBytes + SecondBytes);
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(AdminFileTest, WithNoOldFileNoBackupIsMadeAndThePathIsTheFullOne)
{
    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes);
    EXPECT_FALSE(BackupExists());
    EXPECT_EQ(Names(), std::set<std::string>{"admins_simple.ini"});
    const fs::path full = file.FullPath();
    EXPECT_TRUE(full.is_absolute()) << full;
    EXPECT_TRUE(fs::equivalent(full, path)) << full;
}

TEST_F(AdminFileTest, FolderInTheFilesPlaceIsRefusedAndNothingIsLeft)
{
    fs::create_directory(path);
    EXPECT_EQ(file.Write(FirstLine, true), Failure("это папка"));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(Names(), std::set<std::string>{"admins_simple.ini"});
}

// A step of a press made to fail, and the reason the press then says.
struct FailedStep {
    const char* name;
    bool firstOfRun;
    FileStep step;
    FileError error;
    const char* reason;
};
// The steps of a replacing press, the run's first and a later one.
const FailedStep PressSteps[] = {
        {"new file not made", true, FileStep::Open, {FileFailure::Quota, 0}, "превышена дисковая квота"},
        {"first write", true, FileStep::Write, {FileFailure::NoSpace, 0}, "на диске нет места"},
        {"first flush", true, FileStep::Flush, {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
        {"first close", true, FileStep::Close, {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
        {"rename", true, FileStep::Rename, {FileFailure::HeldByAnotherProgram, 0}, "файл занят другой программой"},
        {"later open", false, FileStep::Open, {FileFailure::HeldByAnotherProgram, 0}, "файл занят другой программой"},
        {"later write", false, FileStep::Write, {FileFailure::TooLarge, 0}, "файл слишком большой"},
        {"later flush", false, FileStep::Flush, {FileFailure::Other, 1234}, "системная ошибка 1234"},
};

// Every step of a press made to fail: the file holds what it held before the press, no
// temporary file is left, the reason is said in Russian, and the next press succeeds.
TEST_F(AdminFileTest, AFailureAtAnyStepLeavesTheFileAsItWas)
{
    for (const FailedStep& row : PressSteps) {
        SCOPED_TRACE(row.name);
        WriteFileBytes(path, OldList);
        fs::remove(path + ".bak");
        AdminFile run(path, files);
        if (!row.firstOfRun) {
            ASSERT_EQ(run.Write(FirstLine, true), std::nullopt);
        }
        const std::string before = Bytes();
        const auto namesBefore = Names();

        files.FailAt(row.step, row.error);
        EXPECT_EQ(run.Write(SecondLine, row.firstOfRun), Failure(row.reason));
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(Names(), namesBefore);

        EXPECT_EQ(run.Write(SecondLine, row.firstOfRun), std::nullopt);
        EXPECT_EQ(Bytes(), row.firstOfRun ? SecondBytes : FirstBytes + SecondBytes);
    }
}

TEST_F(AdminFileTest, AnotherProgramsChangeBetweenTwoPressesStopsTheRun)
{
    struct Row {
        const char* name;
        void (*change)(const std::string& path);
    };
    const Row rows[] = {
        {"a line added", [](const std::string& p) { WriteFileBytes(p, ReadFileBytes(p) + "x\r\n"); }},
        {"cut", [](const std::string& p) { WriteFileBytes(p, ""); }},
        {"replaced by a file of the same length",
         [](const std::string& p) {
             const std::string other = p + ".other";
             WriteFileBytes(other, ReadFileBytes(p));
             fs::rename(other, p);
         }},
        {"removed", [](const std::string& p) { fs::remove(p); }},
        {"one byte changed, the length kept", EditOneByteInPlace},
        {"removed and made again with the same length",
         [](const std::string& p) {
             const std::string bytes = ReadFileBytes(p);
             WaitTillTheFileClockPasses(p);
             fs::remove(p);
             WriteFileBytes(p, bytes);  // where the system reuses the index, only the times differ
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdminFile run(path, files);
        ASSERT_EQ(run.Write(FirstLine, true), std::nullopt);
        row.change(path);
        const std::string changed = Bytes();
        EXPECT_EQ(run.Write(SecondLine, false), ChangedByAnotherProgramMessage(AdminFileName));
        EXPECT_EQ(Bytes(), changed);
    }
}

TEST_F(AdminFileTest, TwoRunsInOneFolderNeverMixTheirLines)
{
    AdminFile mine(path, files);
    AdminFile theirs(path, files);
    ASSERT_EQ(mine.Write(FirstLine, true), std::nullopt);
    ASSERT_EQ(theirs.Write(SecondLine, true), std::nullopt);
    EXPECT_EQ(mine.Write(FirstLine, false), ChangedByAnotherProgramMessage(AdminFileName));
    EXPECT_EQ(theirs.Write(SecondLine, false), std::nullopt);
    EXPECT_EQ(Bytes(), SecondBytes + SecondBytes);
}

// A writer killed between writing its new file and renaming it over the old one.
TEST(AdminFileDeathTest, AWriterKilledBeforeTheRenameLeavesTheOldFileWhole)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fixed folder: the killed child runs this test again from the start, in a process of its own.
    const fs::path folder = fs::temp_directory_path() / "velmarot-killed-writer";
    fs::create_directories(folder);
    const std::string path = (folder / AdminFileName).string();
    WriteFileBytes(path, OldList);
    FailingFileSystem files;
    files.FailAt(FileStep::Rename, {});
    files.RunInstead([] { std::abort(); });
    AdminFile file(path, files);
    EXPECT_DEATH(file.Write(FirstLine, true), "");
    EXPECT_EQ(ReadFileBytes(path), OldList);
    fs::remove_all(folder);
}


TEST_F(AdminFileTest, ABackupInTheWayIsNamedInTheMessageAndNothingIsChanged)
{
    WriteFileBytes(path, OldList);
    fs::create_directory(path + ".bak");
    EXPECT_EQ(file.Write(FirstLine, true), "Не удалось записать файл admins_simple.ini.bak: это папка");
    EXPECT_EQ(Bytes(), OldList);
    EXPECT_TRUE(fs::is_directory(path + ".bak"));
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "admins_simple.ini.bak"}));
}

// Written in place, every name of the file shows the new list; the old one is kept in the
// user's state folder, and the completion can say where.
TEST_F(AdminFileTest, AFileWithSeveralNamesIsWrittenInPlaceWithItsOldContentKept)
{
    WriteFileBytes(path, OldList);
    const std::string other = directory.File("server-admins.ini");
    fs::create_hard_link(path, other);

    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(file.Write(SecondLine, false), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes + SecondBytes);
    EXPECT_EQ(ReadFileBytes(other), FirstBytes + SecondBytes);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), OldList);
    ASSERT_TRUE(file.KeptCopyPath());
    EXPECT_TRUE(fs::equivalent(*file.KeptCopyPath(), state.KeptCopy(path)));
    EXPECT_EQ(file.KeptCopyNote(), "Прежнее содержимое файла сохранено в " + *file.KeptCopyPath());
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "server-admins.ini"}));

    // The next run keeps what this one wrote; a run that replaces the file says nothing of a copy.
    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), FirstBytes + SecondBytes);
    fs::remove(other);
    EXPECT_EQ(file.Write(SecondLine, true), std::nullopt);
    EXPECT_EQ(file.KeptCopyPath(), std::nullopt);
    EXPECT_EQ(Backup(), FirstBytes);
}

// Two servers' lists written in place, one after the other: each old list keeps a copy of its own.
TEST_F(AdminFileTest, TheKeptCopiesOfTwoFilesWrittenInPlaceNeverTakeEachOthersPlace)
{
    const std::string OtherList = "\"STEAM_0:0:42\" \"99:z\"\r\n";
    fs::create_directory(directory.path() / "second");
    const std::string second = (directory.path() / "second" / AdminFileName).string();
    WriteFileBytes(path, OldList);
    WriteFileBytes(second, OtherList);
    fs::create_hard_link(path, directory.File("server-admins.ini"));
    fs::create_hard_link(second, directory.File("second-admins.ini"));

    ASSERT_EQ(AdminFile(path, files).Write(FirstLine, true), std::nullopt);
    ASSERT_EQ(AdminFile(second, files).Write(SecondLine, true), std::nullopt);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), OldList);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(second)), OtherList);
}

TEST_F(AdminFileTest, AnOwnerOrAttributesThatCannotBeGivenToANewFileMakeItWrittenInPlace)
{
    WriteFileBytes(path, OldList);
    files.FailAt(FileStep::Attributes, {FileFailure::PermissionDenied, 0});
    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(file.Write(SecondLine, false), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes + SecondBytes);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), OldList);
    EXPECT_TRUE(file.KeptCopyPath());
    EXPECT_EQ(Names(), std::set<std::string>{"admins_simple.ini"});
}

// Each step of writing in place made to fail: the old content is back under every name, the
// reason is said, and a press with no copy kept never touches the file.
TEST_F(AdminFileTest, AFailureWhileWritingInPlacePutsTheOldContentBack)
{
    const std::string noCopy =
        "Не удалось записать файл admins_simple.ini: его можно только переписать на месте, а копию "
        "прежнего содержимого сохранить не удалось: ";
    struct Row {
        const char* name;
        FileStep step;
        int nth;
        FileError error;
        std::string message;
    };
    const Row rows[] = {
        {"old content not read", FileStep::Read, 1, {FileFailure::InputOutput, 0}, Failure("ошибка ввода-вывода")},
        {"copy not made", FileStep::Open, 1, {FileFailure::NoSpace, 0}, noCopy + "на диске нет места"},
        {"copy not written", FileStep::Write, 1, {FileFailure::Quota, 0}, noCopy + "превышена дисковая квота"},
        {"copy not flushed", FileStep::Flush, 1, {FileFailure::InputOutput, 0}, noCopy + "ошибка ввода-вывода"},
        {"copy not named", FileStep::Rename, 1, {FileFailure::InputOutput, 0}, noCopy + "ошибка ввода-вывода"},
        {"file not opened", FileStep::Open, 2, {FileFailure::HeldByAnotherProgram, 0},
         Failure("файл занят другой программой")},
        {"write", FileStep::Write, 2, {FileFailure::NoSpace, 0}, Failure("на диске нет места")},
        {"flush", FileStep::Flush, 2, {FileFailure::InputOutput, 0}, Failure("ошибка ввода-вывода")},
        {"close", FileStep::Close, 2, {FileFailure::InputOutput, 0}, Failure("ошибка ввода-вывода")},
    };
    const std::string other = directory.File("server-admins.ini");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(other);
        WriteFileBytes(path, OldList);
        fs::create_hard_link(path, other);
        fs::remove(state.KeptCopy(path));
        AdminFile run(path, files);

        files.FailAt(row.step, row.error, row.nth);
        EXPECT_EQ(run.Write(FirstLine, true), row.message);
        EXPECT_EQ(Bytes(), OldList);
        EXPECT_EQ(ReadFileBytes(other), OldList);
        EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "server-admins.ini"}));
        // The copy is whole or not there; no temporary file of it stays.
        EXPECT_EQ(state.Names(), row.nth == 1 ? std::set<std::string>{}
                                              : std::set<std::string>{state.KeptCopy(path).filename().string()});

        EXPECT_EQ(run.Write(FirstLine, true), std::nullopt);
        EXPECT_EQ(ReadFileBytes(other), FirstBytes);
        EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), OldList);
    }
}

TEST_F(AdminFileTest, AStateFolderThatCannotBeMadeRefusesTheWriteInPlace)
{
    WriteFileBytes(path, OldList);
    fs::create_hard_link(path, directory.File("server-admins.ini"));
    WriteFileBytes(state.KeptCopy(path).parent_path(), "a file where the folder should be");
    const std::optional<std::string> said = file.Write(FirstLine, true);
    ASSERT_TRUE(said);
    EXPECT_EQ(said->rfind(Failure("его можно только переписать на месте"), 0), 0u) << *said;
    EXPECT_EQ(Bytes(), OldList);
}

// A run that keeps the old admins: every old byte stays, the new lines follow on lines of their
// own with the file's own line ending, and the old file is the backup.
TEST_F(AdminFileTest, AddingKeepsEveryOldByteAndWritesTheFilesOwnLineEnding)
{
    const std::string FirstLf = "\"STEAM_0:0:7\" \"c\"\n";
    const std::string SecondLf = "\"Brelk\" \"a\" \"pw\"\n";
    struct Row {
        const char* name;
        std::string old;
        std::string added;  // what follows the old bytes
    };
    const Row rows[] = {
        {"CR LF", OldList, FirstBytes + SecondBytes},
        {"LF", "\"STEAM_0:1:1\" \"z\"\n\"!10.0.0.1\" \"b\"\n", FirstLf + SecondLf},
        {"CR LF, no final line break", "\"STEAM_0:1:1\" \"z\"\r\n\"!10.0.0.1\" \"b\"", "\r\n" + FirstBytes + SecondBytes},
        {"LF, no final line break", "\"STEAM_0:1:1\" \"z\"\n\"!10.0.0.1\" \"b\"", "\n" + FirstLf + SecondLf},
        {"first line decides", "a\nb\r\n", FirstLf + SecondLf},
        {"byte order mark", "\xEF\xBB\xBF\"STEAM_0:1:1\" \"z\"\r\n", FirstBytes + SecondBytes},
        {"comments", "// admins\r\n; more\r\n\"STEAM_0:1:1\" \"z\" // x\r\n", FirstBytes + SecondBytes},
        {"lone CR", "\"STEAM_0:1:1\" \"z\"\r\"!10.0.0.1\" \"b\"\r", "\r\n" + FirstBytes + SecondBytes},
        {"NUL and bytes that are not UTF-8", std::string("\"x\0y\" \"\xFF\xFE\xC0\"\n\x1A\x80", 14),
         "\n" + FirstLf + SecondLf},
        {"empty", "", FirstBytes + SecondBytes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFileBytes(path, row.old);
        fs::remove(path + ".bak");
        AdminFile run(path, files);
        EXPECT_EQ(run.Write(FirstLine, true, OldAdmins::Keep), std::nullopt);
        EXPECT_EQ(run.Write(SecondLine, false), std::nullopt);
        EXPECT_EQ(Bytes(), row.old + row.added);
        EXPECT_EQ(Backup(), row.old);
        EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "admins_simple.ini.bak"}));
        EXPECT_EQ(run.KeptCopyPath(), std::nullopt);
    }
}

TEST_F(AdminFileTest, AddingToNoFileWritesANewOneAsAReplaceDoes)
{
    EXPECT_EQ(file.Write(FirstLine, true, OldAdmins::Keep), std::nullopt);
    EXPECT_EQ(file.Write(SecondLine, false), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes + SecondBytes);
    EXPECT_FALSE(BackupExists());
}

// A run that replaces a file it added to before goes back to CR LF.
TEST_F(AdminFileTest, AReplaceAfterAnAddWritesCrLfAgain)
{
    WriteFileBytes(path, "a\n");
    ASSERT_EQ(file.Write(FirstLine, true, OldAdmins::Keep), std::nullopt);
    ASSERT_EQ(file.Write(FirstLine, true, OldAdmins::Replace), std::nullopt);
    ASSERT_EQ(file.Write(SecondLine, false), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes + SecondBytes);
}

// Every step of an adding press made to fail: the old file is whole, nothing is left beside it,
// and the next press adds once.
TEST_F(AdminFileTest, AFailureAtAnyStepOfAddingLeavesTheFileAsItWas)
{
    const std::string OldLf = "\"STEAM_0:1:1\" \"z\"\n";
    std::vector<FailedStep> rows = {
        {"old file not read", true, FileStep::Read, {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
    };
    rows.insert(rows.end(), std::begin(PressSteps), std::end(PressSteps));
    for (const FailedStep& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFileBytes(path, OldLf);
        fs::remove(path + ".bak");
        AdminFile run(path, files);
        if (!row.firstOfRun) {
            ASSERT_EQ(run.Write(FirstLine, true, OldAdmins::Keep), std::nullopt);
        }
        const std::string before = Bytes();
        const auto namesBefore = Names();

        files.FailAt(row.step, row.error);
        EXPECT_EQ(run.Write(SecondLine, row.firstOfRun, OldAdmins::Keep), Failure(row.reason));
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(Names(), namesBefore);

        EXPECT_EQ(run.Write(SecondLine, row.firstOfRun, OldAdmins::Keep), std::nullopt);
        EXPECT_EQ(Bytes(), before + "\"Brelk\" \"a\" \"pw\"\n");
        EXPECT_EQ(Backup(), OldLf);
    }
}

// A file that cannot be replaced whole is added to in place: every name shows the old admins
// and the new ones, the old content is kept, and a failure puts it back.
TEST_F(AdminFileTest, AFileThatMustBeWrittenInPlaceIsAddedToThere)
{
    const std::string OldLf = "\"STEAM_0:1:1\" \"z\"\n";
    const std::string other = directory.File("server-admins.ini");
    WriteFileBytes(path, OldLf);
    fs::create_hard_link(path, other);

    files.FailAt(FileStep::Write, {FileFailure::NoSpace, 0}, 2);  // the kept copy is the first write
    EXPECT_EQ(file.Write(FirstLine, true, OldAdmins::Keep), Failure("на диске нет места"));
    EXPECT_EQ(ReadFileBytes(other), OldLf);

    EXPECT_EQ(file.Write(FirstLine, true, OldAdmins::Keep), std::nullopt);
    EXPECT_EQ(file.Write(SecondLine, false), std::nullopt);
    const std::string added = OldLf + "\"STEAM_0:0:7\" \"c\"\n\"Brelk\" \"a\" \"pw\"\n";
    EXPECT_EQ(Bytes(), added);
    EXPECT_EQ(ReadFileBytes(other), added);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), OldLf);
    EXPECT_TRUE(file.KeptCopyPath());
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "server-admins.ini"}));

    fs::remove(other);
    WriteFileBytes(path, OldList);
    files.FailAt(FileStep::Attributes, {FileFailure::PermissionDenied, 0});
    EXPECT_EQ(file.Write(FirstLine, true, OldAdmins::Keep), std::nullopt);
    EXPECT_EQ(Bytes(), OldList + FirstBytes);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), OldList);
    EXPECT_EQ(Names(), std::set<std::string>{"admins_simple.ini"});
}

TEST_F(AdminFileTest, ContentIsWhatARegularFileHoldsAndAReadFailureIsSaid)
{
    using Held = AdminFile::Held;
    auto same = [](const Held& held, const std::string& bytes, const std::optional<std::string>& failure) {
        return held.bytes == bytes && held.failure == failure;
    };
    EXPECT_TRUE(same(file.Content(), "", std::nullopt));
    WriteFileBytes(path, OldList);
    EXPECT_TRUE(same(file.Content(), OldList, std::nullopt));
    files.FailAt(FileStep::Read, {FileFailure::InputOutput, 0});
    EXPECT_TRUE(same(file.Content(), "", Failure("ошибка ввода-вывода")));
    fs::remove(path);
    fs::create_directory(path);
    EXPECT_TRUE(same(file.Content(), "", std::nullopt));  // the write refuses a folder itself
}

// Another target: the next press there is a run's first, and the old target is left alone.
TEST_F(AdminFileTest, ARetargetedFileStartsAfreshAtItsNewPath)
{
    ASSERT_EQ(file.Write(FirstLine, true), std::nullopt);
    const std::string other = directory.File("other.ini");
    file.Retarget(other);
    EXPECT_EQ(file.Path(), other);
    EXPECT_EQ(file.Write(SecondLine, false), ChangedByAnotherProgramMessage("other.ini"));
    EXPECT_EQ(file.Write(SecondLine, true), std::nullopt);
    EXPECT_EQ(ReadFileBytes(other), SecondBytes);
    EXPECT_EQ(Bytes(), FirstBytes);
}

#ifdef _WIN32
// Told by the file's attribute and the system's own error codes, not by the C run-time's errno,
// which calls all of these "permission denied".
TEST_F(AdminFileTest, AReadOnlyFileOrOneHeldByAnotherProgramIsRefusedAndKept)
{
    WriteFileBytes(path, OldList);
    const std::wstring wide = fs::path(path).wstring();
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(file.Write(FirstLine, true), Failure("файл только для чтения"));
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Bytes(), OldList);

    ASSERT_EQ(file.Write(FirstLine, true), std::nullopt);
    const HANDLE held = CreateFileW(wide.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(file.Write(SecondLine, false), Failure("файл занят другой программой"));
    EXPECT_EQ(file.Write(SecondLine, true), Failure("файл занят другой программой"));
    CloseHandle(held);
    EXPECT_EQ(Bytes(), FirstBytes);
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "admins_simple.ini.bak"}));
}

// The folder's lock is a named mutex: a press of another writer that holds it, here paused in
// another thread before its new file is in place, keeps this run from adding to the file.
TEST_F(AdminFileTest, AnotherWriterReplacingTheFileKeepsThisRunFromAddingToIt)
{
    ASSERT_EQ(file.Write(FirstLine, true), std::nullopt);
    std::promise<void> paused;
    std::promise<void> goOn;
    std::shared_future<void> released = goOn.get_future().share();
    FailingFileSystem other;
    other.PauseAt(FileStep::Flush, [&] {
        paused.set_value();
        released.wait();
    });
    std::thread writer([&] { EXPECT_EQ(AdminFile(path, other).Write(SecondLine, true), std::nullopt); });
    paused.get_future().wait();
    EXPECT_EQ(file.Write(SecondLine, false), Failure("файл занят другой программой"));
    EXPECT_EQ(Bytes(), FirstBytes);
    goOn.set_value();
    writer.join();

    EXPECT_EQ(Bytes(), SecondBytes);
    EXPECT_EQ(Backup(), FirstBytes);
    EXPECT_EQ(file.Write(SecondLine, false), ChangedByAnotherProgramMessage(AdminFileName));
}

// A temporary of ours whose writer has ended (no process has its id) is removed by the next
// press; one of a running writer, or a name not quite ours, is left.
TEST_F(AdminFileTest, WhatAnEndedWriterLeftIsRemovedByTheNextPress)
{
    WriteFileBytes(path, OldList);
    const std::string ended = "4294967280";  // no Windows process id is that high
    const std::string living = std::to_string(GetCurrentProcessId());
    const std::set<std::string> kept = {
        ".admins_simple.ini.new-" + living + "-5.tmp",
        ".admins_simple.ini.new-" + ended + "-5.tmp.keep",
        "admins_simple.ini.new-" + ended + "-5.tmp",
    };
    for (const std::string& name : kept)
        WriteFileBytes(directory.File(name), "user's");
    WriteFileBytes(directory.File(".admins_simple.ini.new-" + ended + "-7.tmp"), "\"pw\"");
    WriteFileBytes(directory.File(".admins_simple.ini.bak-" + ended + "-8.tmp"), OldList);

    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    std::set<std::string> expected = kept;
    expected.insert({"admins_simple.ini", "admins_simple.ini.bak"});
    EXPECT_EQ(Names(), expected);
}
#endif

#ifdef VELMAROT_POSIX_FILES
TEST_F(AdminFileTest, PermissionBitsOfTheOldFileAreKeptAndANewFileTakesTheUmask)
{
    const mode_t previous = umask(077);
    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));

    fs::permissions(path, fs::perms(0644));
    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
    umask(previous);
}

TEST_F(AdminFileTest, SymbolicLinkStaysAndTheFileItNamesIsReplaced)
{
    fs::create_directory(directory.path() / "server");
    const fs::path real = directory.path() / "server" / "admins.ini";
    WriteFileBytes(real, OldList);
    fs::create_symlink("server/admins.ini", path);

    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(file.Write(SecondLine, false), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFileBytes(real), FirstBytes + SecondBytes);
    EXPECT_EQ(ReadFileBytes(real.string() + ".bak"), OldList);
    EXPECT_EQ(fs::path(file.FullPath()), fs::canonical(real));
}

TEST_F(AdminFileTest, NamedPipeOrDeviceInTheFilesPlaceIsRefusedAtOnce)
{
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(file.Write(FirstLine, true), Failure("это не обычный файл"));
    fs::remove(path);

    fs::create_symlink("/dev/null", path);
    EXPECT_EQ(file.Write(FirstLine, true), Failure("это не обычный файл"));
    EXPECT_TRUE(fs::is_symlink(path));

    // Put there during a run, a pipe nobody reads would block a plain open for writing.
    fs::remove(path);
    ASSERT_EQ(file.Write(FirstLine, true), std::nullopt);
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(file.Write(SecondLine, false), ChangedByAnotherProgramMessage(AdminFileName));
}

// Runs `press` in a child process that is not the superuser (root writes into any folder), and
// returns its exit code.
int AsAnOrdinaryUser(std::initializer_list<fs::path> folders, const std::function<int()>& press)
{
    const uid_t nobody = 65534;
    if (geteuid() == 0) {
        for (const fs::path& folder : folders) {
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                (void)!chown(entry.path().c_str(), nobody, nobody);
            (void)!chown(folder.c_str(), nobody, nobody);
        }
    }
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(99);
        _exit(press());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST_F(AdminFileTest, AFolderThatTakesNoNewFileStillHasItsWritableFileWrittenInPlace)
{
    WriteFileBytes(path, OldList);
    fs::permissions(path, fs::perms(0666));
    const int code = AsAnOrdinaryUser({directory.path(), state.home.path()}, [&] {
        fs::permissions(directory.path(), fs::perms(0555));
        AdminFile run(path, SystemFileSystem());
        const bool first = run.Write(FirstLine, true) == std::nullopt;
        const bool second = run.Write(SecondLine, false) == std::nullopt;
        const bool refusedElsewhere = AdminFile(directory.File("new.ini"), SystemFileSystem()).Write(FirstLine, true)
                                      == "Не удалось записать файл new.ini: нет прав на запись";
        return first && second && refusedElsewhere ? 0 : 1;
    });
    fs::permissions(directory.path(), fs::perms(0755));
    ASSERT_NE(code, 99) << "could not become an ordinary user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Bytes(), FirstBytes + SecondBytes);
    EXPECT_EQ(Names(), std::set<std::string>{"admins_simple.ini"});
}

TEST_F(AdminFileTest, AFolderThatTakesNoNewFileStillHasItsWritableFileAddedToInPlace)
{
    WriteFileBytes(path, "\"STEAM_0:1:1\" \"z\"\n");
    fs::permissions(path, fs::perms(0666));
    const int code = AsAnOrdinaryUser({directory.path(), state.home.path()}, [&] {
        fs::permissions(directory.path(), fs::perms(0555));
        AdminFile run(path, SystemFileSystem());
        const bool first = run.Write(FirstLine, true, OldAdmins::Keep) == std::nullopt;
        const bool second = run.Write(SecondLine, false) == std::nullopt;
        return first && second ? 0 : 1;
    });
    fs::permissions(directory.path(), fs::perms(0755));
    ASSERT_NE(code, 99) << "could not become an ordinary user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Bytes(), "\"STEAM_0:1:1\" \"z\"\n\"STEAM_0:0:7\" \"c\"\n\"Brelk\" \"a\" \"pw\"\n");
    EXPECT_EQ(Names(), std::set<std::string>{"admins_simple.ini"});
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), "\"STEAM_0:1:1\" \"z\"\n");
}


// The exit code of `press` run in a child process, or 128 + the signal that ended it.
int InAChild(const std::function<int()>& press)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(press());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(AdminFileTest, ASymbolicLinkToItselfIsSaidInWords)
{
    fs::create_symlink(AdminFileName, path);
    EXPECT_EQ(file.Write(FirstLine, true), Failure("слишком много символических ссылок (ссылка на саму себя?)"));
    EXPECT_TRUE(fs::is_symlink(path));
}

// Under a file size limit the write fails instead of the process being ended, and the half
// line it put in is cut back.
TEST_F(AdminFileTest, AFileSizeLimitIsSaidAndNoHalfLineStays)
{
    const int code = InAChild([&] {
        AdminFile run(path, SystemFileSystem());
        if (run.Write(FirstLine, true) != std::nullopt)
            return 1;
        const rlimit limit{FirstBytes.size() + 4, FirstBytes.size() + 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool said = run.Write(SecondLine, false) == Failure("файл слишком большой");
        return said && ReadFileBytes(path) == FirstBytes ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: the first line failed; 2: not said or not cut back; 128+: ended by a signal";
    EXPECT_EQ(Bytes(), FirstBytes);
}

// Another copy of the program in the middle of replacing the file holds the folder: this run's
// next admin waits for it and is refused, rather than being told "done" for a line that would
// end up only in the backup.
TEST_F(AdminFileTest, AnotherCopyReplacingTheFileKeepsThisRunFromAddingToIt)
{
    ASSERT_EQ(file.Write(FirstLine, true), std::nullopt);
    int paused[2];
    int goOn[2];
    ASSERT_EQ(pipe(paused), 0);
    ASSERT_EQ(pipe(goOn), 0);
    const pid_t child = fork();
    if (child == 0) {
        FailingFileSystem other;
        other.PauseAt(FileStep::Flush, [&] {
            char signal = 'p';
            (void)!write(paused[1], &signal, 1);
            (void)!read(goOn[0], &signal, 1);
        });
        _exit(AdminFile(path, other).Write(SecondLine, true) == std::nullopt ? 0 : 1);
    }
    char signal = 0;
    ASSERT_EQ(read(paused[0], &signal, 1), 1);
    EXPECT_EQ(file.Write(SecondLine, false), Failure("файл занят другой программой"));
    EXPECT_EQ(Bytes(), FirstBytes);
    ASSERT_EQ(write(goOn[1], &signal, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int end : {paused[0], paused[1], goOn[0], goOn[1]})
        close(end);

    EXPECT_EQ(Bytes(), SecondBytes);
    EXPECT_EQ(Backup(), FirstBytes);
    EXPECT_EQ(file.Write(SecondLine, false), ChangedByAnotherProgramMessage(AdminFileName));
}

// A press killed half way leaves its temporary file (it may hold a password); the next press in
// that folder removes what a writer that is gone left, and nothing else.
TEST_F(AdminFileTest, WhatAKilledPressLeftIsRemovedByTheNextOne)
{
    WriteFileBytes(path, OldList);
    const int code = InAChild([&] {
        FailingFileSystem killed;
        killed.FailAt(FileStep::Rename, {});
        killed.RunInstead([] { std::abort(); });
        AdminFile(path, killed).Write(FirstLine, true);
        return 0;
    });
    ASSERT_EQ(code, 128 + SIGABRT);
    std::set<std::string> left = Names();
    left.erase("admins_simple.ini");
    ASSERT_EQ(left.size(), 1u);
    const std::string strayNew = *left.begin();
    ASSERT_EQ(strayNew.rfind(".admins_simple.ini.new-", 0), 0u) << strayNew;

    const std::string gone = strayNew.substr(std::string(".admins_simple.ini.new-").size());
    const std::string goneWriter = gone.substr(0, gone.find('-'));
    const std::string living = std::to_string(getpid());
    const std::set<std::string> kept = {
        ".admins_simple.ini.new-" + living + "-5.tmp",      // a writer still at work
        ".admins_simple.ini.bak-" + goneWriter + "-5.tmp.keep",  // not our name
        ".admins_simple.ini.old-" + goneWriter + "-5.tmp",
        ".server.ini.new-" + goneWriter + "-5.tmp",
        "admins_simple.ini.new-" + goneWriter + "-5.tmp",
    };
    for (const std::string& name : kept)
        WriteFileBytes(directory.File(name), "user's");
    WriteFileBytes(directory.File(".admins_simple.ini.bak-" + goneWriter + "-6.tmp"), OldList);

    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    std::set<std::string> expected = kept;
    expected.insert({"admins_simple.ini", "admins_simple.ini.bak"});
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Bytes(), FirstBytes);
}

// Killed while writing in place, the file may be cut: its old content is in the state folder.
TEST_F(AdminFileTest, APressKilledWhileWritingInPlaceLeavesTheOldContentKept)
{
    WriteFileBytes(path, OldList);
    fs::create_hard_link(path, directory.File("server-admins.ini"));
    const int code = InAChild([&] {
        FailingFileSystem killed;
        killed.FailAt(FileStep::Write, {}, 2);
        killed.RunInstead([] { std::abort(); });
        AdminFile(path, killed).Write(FirstLine, true);
        return 0;
    });
    ASSERT_EQ(code, 128 + SIGABRT);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), OldList);
}

// A rename between two names of one file does nothing: the temporary link is removed anyway.
TEST_F(AdminFileTest, AReplaceWhoseBackupIsAlreadyTheSameFileLeavesNoTemporaryLink)
{
    WriteFileBytes(path, OldList);
    fs::create_hard_link(path, path + ".bak");
    const std::string replacement = directory.File("new.ini");
    WriteFileBytes(replacement, FirstBytes);
    EXPECT_EQ(SystemFileSystem().Replace(replacement, path, path + ".bak", true), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes);
    EXPECT_EQ(Backup(), OldList);
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "admins_simple.ini.bak"}));
}

// The old file's group, not root's, is the one its group bits let read.
TEST_F(AdminFileTest, AsTheSuperuserTheNewFileKeepsTheOldOnesOwnerGroupAndMode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser gives a file to another user";
    const uid_t server = 65534;
    WriteFileBytes(path, OldList);
    ASSERT_EQ(chown(path.c_str(), server, server), 0);
    ASSERT_EQ(chmod(path.c_str(), 02640), 0);

    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(file.Write(SecondLine, false), std::nullopt);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, server);
    EXPECT_EQ(status.st_gid, server);
    EXPECT_EQ(status.st_mode & 07777, 02640u);
    EXPECT_EQ(Bytes(), FirstBytes + SecondBytes);
    EXPECT_EQ(Backup(), OldList);
    EXPECT_EQ(file.KeptCopyPath(), std::nullopt);
}

// A writer that may write the file but not give a new one its owner writes it in place.
TEST_F(AdminFileTest, AFileOfAnotherUserIsWrittenInPlaceAndKeepsItsOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser makes a file of another user";
    WriteFileBytes(path, OldList);
    fs::permissions(path, fs::perms(0666));
    fs::permissions(directory.path(), fs::perms(0777));
    const int code = AsAnOrdinaryUser({state.home.path()}, [&] {
        AdminFile run(path, SystemFileSystem());
        const bool written = run.Write(FirstLine, true) == std::nullopt && run.Write(SecondLine, false) == std::nullopt;
        return written && run.KeptCopyPath() ? 0 : 1;
    });
    fs::permissions(directory.path(), fs::perms(0755));
    EXPECT_EQ(code, 0);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(Bytes(), FirstBytes + SecondBytes);
    EXPECT_EQ(ReadFileBytes(state.KeptCopy(path)), OldList);
    EXPECT_EQ(Names(), std::set<std::string>{"admins_simple.ini"});
}

#ifdef __linux__
std::optional<std::string> Attribute(const std::string& path, const char* name)
{
    char value[256];
    const ssize_t length = getxattr(path.c_str(), name, value, sizeof value);
    return length < 0 ? std::nullopt : std::optional<std::string>(std::string(value, static_cast<std::size_t>(length)));
}

// A POSIX access list as the system keeps it in its extended attribute: the owner, the group,
// one named user, the mask and the others.
std::string AccessList(std::uint32_t namedUser, std::uint16_t namedPermissions, std::uint16_t mask)
{
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    const std::uint32_t none = 0xFFFFFFFF;
    const Entry entries[] = {{0x01, 6, none}, {0x02, namedPermissions, namedUser}, {0x04, 4, none},
                             {0x10, mask, none}, {0x20, 0, none}};
    std::string bytes(4, '\0');
    bytes[0] = 2;  // the version
    for (const Entry& entry : entries)
        bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    return bytes;
}

TEST_F(AdminFileTest, TheOldFilesExtendedAttributesAndAccessListAreKept)
{
    WriteFileBytes(path, OldList);
    fs::permissions(path, fs::perms(0640));
    const std::string note = "game server";
    const std::string access = AccessList(12345, 4, 4);
    const bool notes = setxattr(path.c_str(), "user.velmarot.note", note.data(), note.size(), 0) == 0;
    const bool lists = setxattr(path.c_str(), "system.posix_acl_access", access.data(), access.size(), 0) == 0;
    if (!notes && !lists)
        GTEST_SKIP() << "the temporary folder's file system keeps no extended attributes";
    const std::optional<std::string> accessBefore = Attribute(path, "system.posix_acl_access");

    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(Bytes(), FirstBytes);
    EXPECT_EQ(file.KeptCopyPath(), std::nullopt);
    if (notes) {
        EXPECT_EQ(Attribute(path, "user.velmarot.note"), note);
    }
    if (lists) {
        EXPECT_EQ(Attribute(path, "system.posix_acl_access"), accessBefore);
    }
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
}

// The folder's default access list would give the new file readers the old one did not have.
TEST_F(AdminFileTest, AFolderDefaultAccessListWidensNothing)
{
    WriteFileBytes(path, OldList);
    fs::permissions(path, fs::perms(0600));
    const std::string widening = AccessList(12345, 6, 6);
    if (setxattr(directory.path().c_str(), "system.posix_acl_default", widening.data(), widening.size(), 0) != 0)
        GTEST_SKIP() << "the temporary folder's file system keeps no access lists";

    EXPECT_EQ(file.Write(FirstLine, true), std::nullopt);
    EXPECT_EQ(Attribute(path, "system.posix_acl_access"), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));
}

// The previous backup is given up only once the new file is in place. The rename over the file
// made to fail for real: a file mounted over it, in a mount namespace of a child.
TEST_F(AdminFileTest, AReplaceThatFailsLeavesThePreviousBackup)
{
    const std::string previous = "\"STEAM_0:0:1\" \"z\"\r\n";
    const std::string cover = directory.File("cover.ini");
    const int code = InAChild([&] {
        if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return 77;
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        WriteFileBytes(path, OldList);
        WriteFileBytes(path + ".bak", previous);
        WriteFileBytes(cover, OldList);
        if (mount(cover.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return 77;
        const std::set<std::string> before = Names();
        AdminFile run(path, SystemFileSystem());
        const bool said = run.Write(FirstLine, true) == Failure("файл занят другой программой");
        const bool kept = ReadFileBytes(path + ".bak") == previous && ReadFileBytes(path) == OldList
                          && Names() == before;
        umount(path.c_str());
        const bool retried = run.Write(FirstLine, true) == std::nullopt && ReadFileBytes(path) == FirstBytes
                             && ReadFileBytes(path + ".bak") == OldList && Names() == before;
        return said ? (kept ? (retried ? 0 : 3) : 2) : 1;
    });
    if (code == 77)
        GTEST_SKIP() << "no file can be mounted over another here";
    EXPECT_EQ(code, 0) << "1: not said; 2: the backup or the file changed, or a temporary stayed; 3: the retry";
}
#endif

#ifdef __linux__
// A device really full: a tiny file system of its own, mounted in a mount namespace of a child.
TEST_F(AdminFileTest, AFullDiskIsSaidAndTheOldFileStaysWhole)
{
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            _exit(77);
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (mount("tmpfs", directory.path().c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(77);
        WriteFileBytes(path, OldList);
        const std::string filler = directory.File("filler");
        const int fill = open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string page(4096, 'x');
        while (write(fill, page.data(), page.size()) > 0) {
        }
        close(fill);
        AdminFile run(path, SystemFileSystem());
        const bool said = run.Write(FirstLine, true) == Failure("на диске нет места");
        const bool whole = ReadFileBytes(path) == OldList && !fs::exists(path + ".bak");
        fs::remove(filler);
        const bool retried = run.Write(FirstLine, true) == std::nullopt && ReadFileBytes(path) == FirstBytes;
        _exit(said && whole ? (retried ? 0 : 2) : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no file system of its own can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not said or not whole; 2: the retry failed";
}
#endif
#endif

}  // namespace
}  // namespace velmarot
