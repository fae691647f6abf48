// Throw-away directories, and whole-file reads and writes for the tests.
#include "TempDirectory.h"

#include <fstream>
#include <iterator>
#include <random>

namespace velmarot::testing {

TempDirectory::TempDirectory()
{
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("velmarot-test-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

TempDirectory::~TempDirectory()
{
    // The error_code overload reports failure instead of throwing, since an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TempWorkingDirectory::TempWorkingDirectory() : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(path());
}

TempWorkingDirectory::~TempWorkingDirectory()
{
    // This body runs before the base destructor, so the process steps out of the directory before
    // it is removed; Windows refuses to remove a directory that is some process's current one.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    // Binary mode keeps line endings exactly as they are on disk.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace velmarot::testing
