#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace framework {

// Changes to several files of one directory that reach the disk as one: whenever the process or the power stops, the
// next start finds all of them or none. They are first written whole into a journal beside the files; once that is on
// disk they are applied one by one, and a start that finds the journal applies them again before anything is read.
class SaveJournal {
public:
    struct Change {
        // A plain file name in the journal's directory.
        std::string Name;
        // Null to remove the file.
        std::shared_ptr<const std::string> Bytes;
    };

    static constexpr std::string_view FileName = "saves.journal";

    // Throws std::system_error on failure; the changes are then either all on disk already or not begun, or they are
    // left in a journal that the next attempt or the next start completes.
    static void Commit(const engine::Path& directory, const std::vector<Change>& changes);
    // Completes a commit that was cut short and clears away what an unfinished one left. Throws std::system_error
    // when that fails, leaving the journal in place for another try.
    static void Recover(const engine::Path& directory);

    static std::string Encode(const std::vector<Change>& changes);
    // Empty when the text is not a whole journal of this kind or names a file outside its directory.
    static std::optional<std::vector<Change>> Decode(std::string_view text);
};

}  // namespace framework
