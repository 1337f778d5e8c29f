/*
 * Replays the log in order and keeps what a power cut at that point could undo: files whose
 * contents are not synced, directories whose last change is not synced, and directories that a
 * journal has just entered. A sync takes its path out of each of these, so a directory's sync has
 * to stand in the log under the directory's own path. Faults come in the order of the calls,
 * followed by the directories left over at the end.
 */
#include "support/recording_file_system.h"

#include <fmt/format.h>

#include <set>

namespace test {

std::vector<std::string> DurabilityFaults(const std::vector<RecordingFileSystem::Call>& calls,
                                          std::string_view journalName) {
    std::vector<std::string> faults;
    std::set<engine::Path> unsynced;
    // Directories whose last change is not on disk, with that change.
    std::map<engine::Path, std::string> changed;
    std::set<engine::Path> journalArriving;

    const auto change = [&](const engine::Path& path, const std::string& what) {
        const engine::Path directory = path.parent_path();
        if (journalArriving.contains(directory)) {
            faults.push_back(fmt::format("{} before the journal's arrival was synced", what));
        }
        changed[directory] = what;
    };

    for (const auto& [kind, path, to] : calls) {
        const std::string what = fmt::format("{} {}", kind, path.filename().string());
        if (kind == "create") {
            if (journalArriving.contains(path.parent_path())) {
                faults.push_back(fmt::format("{} before the journal's arrival was synced", what));
            }
            unsynced.insert(path);
        } else if (kind == "write") {
            unsynced.insert(path);
        } else if (kind == "sync") {
            unsynced.erase(path);
            changed.erase(path);
            journalArriving.erase(path);
        } else if (kind == "rename") {
            if (unsynced.contains(path)) faults.push_back(fmt::format("{} before its contents were synced", what));
            unsynced.erase(path);
            change(to, what);
            // Noted after change(), or the journal's own arrival would be reported as coming too
            // early.
            if (to.filename() == journalName) journalArriving.insert(to.parent_path());
        } else if (kind == "remove") {
            // Looked up before change(), which would put this removal in place of the change it is
            // checked against.
            if (path.filename() == journalName && changed.contains(path.parent_path())) {
                faults.push_back(fmt::format("{} before {} was synced", what, changed[path.parent_path()]));
            }
            change(path, what);
        }
    }
    for (const auto& [directory, what] : changed) faults.push_back(fmt::format("{} was never synced", what));
    return faults;
}

}  // namespace test
