/*
 * Builds paths below the application's save directory by appending text, and tries to create that
 * directory whenever a path is asked for.
 */
#include "framework/core/saves/standard_paths.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace framework {

engine::Path StandardPaths::SaveDataDirectory() {
    const engine::Path& directory = engine::Application::SaveDirectory();
    try {
        engine::FileSystem::Current().CreateDirectories(directory);
    } catch (const std::system_error& error) {
        // Play goes on; every save tries to create it again.
        engine::Log::Warning("[StandardPaths] {}", error.what());
    }
    return directory;
}

engine::Path DataStorageUtils::GetSaveFolderPath(std::string_view appRelativePath) {
    // No separator is added: "/slots" after "/data/save" gives "/data/save/slots", while "slots"
    // would give "/data/saveslots".
    return StandardPaths::SaveDataDirectory() += appRelativePath;
}

engine::Path DataStorageUtils::GetFilePath(std::string_view fileName, std::string_view appRelativePath) {
    return (GetSaveFolderPath(appRelativePath) += "/") += fileName;
}

std::optional<std::vector<std::string>> DataStorageUtils::GetAvailableSaveFiles(std::string_view appRelativePath) {
    engine::FileSystem& files = engine::FileSystem::Current();
    const engine::Path folder = GetSaveFolderPath(appRelativePath);
    // Only the save directory itself is created on the way here, so a folder below it may be
    // missing; an empty result list means that it exists without files.
    if (!files.Exists(folder)) return std::nullopt;
    return files.List(folder);
}

}  // namespace framework
