// The Windows file seam made with a check before each step of its replace, so that a test can
// make one step fail, or end the process there, against real files.
#pragma once

#include <functional>
#include <memory>

#include "core/FileSystem.h"

namespace velmarot::windows {

// A replace of an existing file, in order: the old file copied to a hidden temporary backup and
// flushed, the new file moved over the old one, then the backup given its name.
enum class ReplaceStep { CopyOldFile, FlushCopy, MoveNewFileIn, NameBackup };

// Gives the error the step fails with as if the system had said it, or 0 to let it run.
using ReplaceStepCheck = std::function<unsigned long(ReplaceStep)>;

std::unique_ptr<FileSystem> WindowsFileSystemChecking(ReplaceStepCheck check);

}  // namespace velmarot::windows
