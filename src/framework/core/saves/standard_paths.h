#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"

namespace framework {

// Where the game keeps its files.
class StandardPaths {
public:
    // Creates the directory when it is missing.
    static engine::Path SaveDataDirectory();
};

// Paths below the save directory. A relative path is appended as it is, so it begins with its own separator.
class DataStorageUtils {
public:
    static engine::Path GetSaveFolderPath(std::string_view appRelativePath = {});
    static engine::Path GetFilePath(std::string_view fileName, std::string_view appRelativePath = {});
    // The names of the files in a folder; nothing when there is no such folder.
    static std::optional<std::vector<std::string>> GetAvailableSaveFiles(std::string_view appRelativePath = {});
};

}  // namespace framework
