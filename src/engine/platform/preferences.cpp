/*
 * Keeps keys and values as strings in one map, read from preferences.txt when first needed and
 * written back whole after a change. The public calls reach it through CurrentStore, so none has
 * to come first. Numbers are kept as decimal text and parsed at each read. A failed read bars
 * writing for as long as that store lives, while a failed write is remembered and tried again.
 */
#include "engine/platform/preferences.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// The preferences file: a quoted key and a quoted value on each line.
struct Store {
    Path File;
    std::map<std::string, std::string, std::less<>> Values;
    // Set by a failed read and never cleared, so that Save cannot replace a file whose values were
    // not taken in.
    bool Unreadable = false;
    bool Unsaved = false;

    void Load() {
        try {
            // Reading stops at the first incomplete pair, and of two lines with the same key the
            // later one wins.
            std::istringstream text(ReadFile(File).value_or(""));
            std::string key;
            std::string value;
            while (text >> std::quoted(key) >> std::quoted(value)) Values[key] = value;
        } catch (const std::system_error& error) {
            Unreadable = true;
            Log::Warning("[Preferences] {}; the file is left as it is", error.what());
        }
    }

    void Save() {
        if (Unreadable) return;
        std::ostringstream text;
        for (const auto& [key, value] : Values) text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
        try {
            FileSystem::Current().CreateDirectories(File.parent_path());
            ReplaceFile(File, text.str());
            Unsaved = false;
        } catch (const std::system_error& error) {
            Unsaved = true;
            Log::Warning("[Preferences] {}; trying again with the next change", error.what());
        }
    }
};

Store& CurrentStore() {
    static PerRun<Store> store;
    // An empty path marks a store still to be loaded.
    if (store->File.empty()) {
        store->File = Application::SaveDirectory() / "preferences.txt";
        store->Load();
    }
    return *store;
}

template <class Number>
Number GetNumber(std::string_view key, Number fallback) {
    const std::string text = Preferences::GetString(key);
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" gives 12, but "12x" leaves a rest, and the empty
    // text of a missing key holds no number, so both give the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return CurrentStore().Values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = CurrentStore();
    if (store.Values.erase(std::string(key)) > 0) store.Save();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return GetNumber(key, fallback);
}

std::int64_t Preferences::GetLong(std::string_view key, std::int64_t fallback) {
    return GetNumber(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Store& store = CurrentStore();
    const auto found = store.Values.find(key);
    return found != store.Values.end() ? found->second : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store& store = CurrentStore();
    const auto [entry, added] = store.Values.try_emplace(std::string(key));
    // After a failed write even an equal value goes on to Save, and a new key is written even if
    // its value is empty.
    if (!added && entry->second == value && !store.Unsaved) return;
    entry->second = value;
    store.Save();
}

void Preferences::Save() {
    CurrentStore().Save();
}

}  // namespace engine
