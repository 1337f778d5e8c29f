#pragma once

#include "engine/core/routine.h"
#include "engine/platform/files.h"
#include "framework/prelude.h"

namespace framework {

// Questions about files other than saves.
class FileHelper {
public:
    // The error met when opening the file for exclusive use; empty when the file is free.
    static std::error_code IsFileLocked(const Path& filepath);
};

// For routines: waits while the file is missing or in use, for at most that many unscaled seconds.
[[nodiscard]] Wait WaitForFile(Path filePath, float timeout = 5);

}  // namespace framework
