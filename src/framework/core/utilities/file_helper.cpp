/*
 * Probes whether a file can be opened exclusively, and lets routines poll until it can.
 */
#include "framework/core/utilities/file_helper.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace framework {

std::error_code FileHelper::IsFileLocked(const Path& filepath) {
    const std::error_code error = ProbeExclusiveOpen(filepath);
    if (error == std::errc::permission_denied) Log::Error("Unauthorized file access!");
    if (error == std::errc::no_such_file_or_directory) Log::Error("File not found! Filepath: {}", filepath.string());
    return error;
}

Wait WaitForFile(Path filePath, float timeout) {
    return Until([path = std::move(filePath), deadline = Time::Unscaled() + timeout] {
        const std::error_code error = FileHelper::IsFileLocked(path);
        // Denied permission and a passed deadline end the wait as well, so the caller must probe
        // again to learn whether the file is free.
        return !error || error == std::errc::permission_denied || Time::Unscaled() > deadline;
    });
}

}  // namespace framework
