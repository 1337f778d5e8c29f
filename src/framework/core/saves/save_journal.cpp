/*
 * Carries out a set of writes and removals by way of one text that lists them all and ends in a
 * SHA-256 digest. Commit encodes the set and renames the journal into place, and Finish then
 * applies the changes and removes it. Recover decodes a journal left behind and runs the same
 * Finish, so the changes may be applied again from the beginning. The directory syncs between
 * these stages fix their order on disk, and the guarantee rests on that order.
 */
#include "framework/core/saves/save_journal.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/cipher.h"

namespace framework {
namespace {

constexpr std::string_view Heading = "tavrin journal 1\n";
constexpr std::string_view Ending = "end ";

bool IsPlainName(std::string_view name) {
    // The length is given because the set holds a zero character, at which a plain literal would
    // end. A newline would break the journal's lines, and a slash could lead out of the directory.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\n\0", 3)) == name.npos;
}

engine::Path Temporary(const engine::Path& path) {
    return engine::Path(path) += ".tmp";
}

// Without syncing the directory, which the caller does once for all.
void Apply(const engine::Path& directory, const std::vector<SaveJournal::Change>& changes) {
    engine::FileSystem& files = engine::FileSystem::Current();
    for (const SaveJournal::Change& change : changes) {
        const engine::Path path = directory / change.Name;
        if (!change.Bytes) {
            files.Remove(path);
            continue;
        }
        // The new bytes are complete under the temporary name before the rename, so the real name
        // never shows half a file.
        engine::WriteNewFile(Temporary(path), *change.Bytes);
        files.Rename(Temporary(path), path);
    }
}

void Finish(const engine::Path& directory, const std::vector<SaveJournal::Change>& changes) {
    Apply(directory, changes);
    // The renames must be on disk before the journal goes; otherwise a power cut could lose both
    // the changes and the means to repeat them.
    engine::SyncDirectory(directory);
    engine::FileSystem::Current().Remove(directory / SaveJournal::FileName);
    // Before anything else is written: a journal that came back after a power cut would undo what follows.
    engine::SyncDirectory(directory);
}

// Reads a number and the separator after it.
std::optional<std::size_t> TakeNumber(std::string_view& text, char separator) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A missing number, one too large for size_t and a missing separator all fail and leave the
    // text untouched. With a space as separator, "12 a" gives 12 and leaves a.
    if (error != std::errc() || end == text.data() || end == text.data() + text.size() || *end != separator) {
        return std::nullopt;
    }
    text.remove_prefix(end - text.data() + 1);
    return number;
}

std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == text.npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

}  // namespace

void SaveJournal::Commit(const engine::Path& directory, const std::vector<Change>& changes) {
    engine::FileSystem& files = engine::FileSystem::Current();
    const engine::Path journal = directory / FileName;
    if (changes.empty()) return;
    // One file needs no journal, since a rename replaces it whole; unless an earlier journal is still to be finished.
    if (changes.size() == 1 && changes.front().Bytes && !files.Exists(journal)) {
        return engine::ReplaceFile(directory / changes.front().Name, *changes.front().Bytes);
    }
    try {
        // Encode runs first, so a name that it rejects throws before the temporary file is
        // created.
        engine::WriteNewFile(Temporary(journal), Encode(changes));
    } catch (const std::system_error&) {
        try {
            files.Remove(Temporary(journal));
        } catch (const std::system_error&) {
            // The next attempt or start clears it away.
        }
        throw;
    }
    files.Rename(Temporary(journal), journal);
    // From here on the commit holds, whatever happens.
    engine::SyncDirectory(directory);
    Finish(directory, changes);
}

void SaveJournal::Recover(const engine::Path& directory) {
    engine::FileSystem& files = engine::FileSystem::Current();
    const engine::Path journal = directory / FileName;
    // Never renamed into place, so nothing of it has been applied.
    if (files.Exists(Temporary(journal))) files.Remove(Temporary(journal));
    const std::optional<std::string> text = engine::ReadFile(journal);
    if (!text) return;
    const std::optional<std::vector<Change>> changes = Decode(*text);
    if (!changes) {
        engine::Log::Error("[SaveJournal] {} is damaged and is left out", journal.string());
        // Moved aside, so that the next start does not meet it again and its bytes are kept.
        files.Rename(journal, engine::Path(journal) += ".damaged");
        return engine::SyncDirectory(directory);
    }
    engine::Log::Info("[SaveJournal] Completing the {} changes of an interrupted save", changes->size());
    Finish(directory, *changes);
}

std::string SaveJournal::Encode(const std::vector<Change>& changes) {
    std::string text(Heading);
    text += fmt::format("{}\n", changes.size());
    for (const Change& change : changes) {
        if (!IsPlainName(change.Name)) throw std::invalid_argument("[SaveJournal] Not a file name: " + change.Name);
        if (change.Bytes) {
            // The size comes before the name, so names may hold spaces and bytes may hold
            // newlines: a file a with the text hi becomes "W 2 a", a newline, hi and a newline.
            text += fmt::format("W {} {}\n", change.Bytes->size(), change.Name);
            text += *change.Bytes;
            text += '\n';
        } else {
            text += fmt::format("D {}\n", change.Name);
        }
    }
    return text += fmt::format("{}{}\n", Ending, engine::cipher::Sha256Hex(text));
}

std::optional<std::vector<SaveJournal::Change>> SaveJournal::Decode(std::string_view text) {
    // Searched from the end, because file bytes may hold the same word; the hex digest after it
    // cannot.
    const std::size_t ending = text.rfind(Ending);
    if (!text.starts_with(Heading) || ending == text.npos) return std::nullopt;
    const std::string_view body = text.substr(0, ending);
    if (text.substr(ending) != fmt::format("{}{}\n", Ending, engine::cipher::Sha256Hex(body))) return std::nullopt;

    std::string_view rest = body.substr(Heading.size());
    const auto count = TakeNumber(rest, '\n');
    if (!count) return std::nullopt;
    std::vector<Change> changes;
    for (std::size_t i = 0; i < *count; ++i) {
        if (rest.starts_with("D ")) {
            rest.remove_prefix(2);
            const auto name = TakeLine(rest);
            if (!name || !IsPlainName(*name)) return std::nullopt;
            changes.push_back({std::string(*name), nullptr});
            continue;
        }
        // A count larger than the number of entries ends here, since an empty rest starts with
        // neither letter.
        if (!rest.starts_with("W ")) return std::nullopt;
        rest.remove_prefix(2);
        const auto size = TakeNumber(rest, ' ');
        const auto name = size ? TakeLine(rest) : std::nullopt;
        if (!name || !IsPlainName(*name) || rest.size() < *size + 1 || rest[*size] != '\n') return std::nullopt;
        changes.push_back({std::string(*name), std::make_shared<const std::string>(rest.substr(0, *size))});
        // For size 2 this drops three characters, the bytes and their newline.
        rest.remove_prefix(*size + 1);
    }
    // A count smaller than the number of entries leaves text over, which voids the journal as
    // well.
    if (!rest.empty()) return std::nullopt;
    return changes;
}

}  // namespace framework
