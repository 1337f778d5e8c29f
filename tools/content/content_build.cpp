/*
 * Lists the source files, offers them to the registered importers, and imports the YAML and JSON
 * left over. YAML is gathered first and flattened only when all of it is known, since a base can
 * lie in any file. Workers share the contents and the problems under one mutex; Run reads them
 * without it after the workers are joined. A file that fails becomes a problem and the others
 * still go on.
 */
#include "content/content_build.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "content/content_check.h"
#include "content/documents.h"
#include "engine/platform/process.h"

namespace content {
namespace {

namespace fs = std::filesystem;

std::string UniqueName() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

}  // namespace

std::string SourceFile::Read() const {
    return ReadFile(OnDisk);
}

// A local static is made on first use, so REGISTER_IMPORTER can add to it while the globals of
// other source files are still being initialised.
std::vector<std::unique_ptr<Importer>>& Importer::All() {
    static std::vector<std::unique_ptr<Importer>> importers;
    return importers;
}

std::string ContentBuild::Run() {
    Import(ListSources());
    std::string bytes = Pack::Encode(_contents);
    // Checking what was only partly imported would bury the real problems under their consequences.
    if (_problems.empty()) _problems = CheckContent(Pack::FromBytes(bytes), _options.Under);
    std::ranges::sort(_problems);
    _problems.erase(std::unique(_problems.begin(), _problems.end()), _problems.end());
    return bytes;
}

std::vector<SourceFile> ContentBuild::ListSources() const {
    std::vector<SourceFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_options.Sources)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        files.push_back({_options.Prefix + entry.path().lexically_relative(_options.Sources).string(), entry.path()});
    }
    std::ranges::sort(files, {}, &SourceFile::Path);
    return files;
}

void ContentBuild::Import(std::vector<SourceFile> files) {
    for (const std::unique_ptr<Importer>& importer : Importer::All()) {
        // The claimed files end up at the back and are erased below even if their importer fails.
        // So a file goes to the first importer that claims it, and never on to the YAML and JSON
        // step.
        const auto claimed = std::ranges::stable_partition(files, [&](auto& file) { return !importer->Claims(file); });
        try {
            if (!claimed.empty()) importer->Import(claimed, *this);
        } catch (const std::exception& error) {
            Report(error.what());
        }
        files.erase(claimed.begin(), claimed.end());
    }

    Documents documents(_options.Under);
    ForEach(files, [&](const SourceFile& file) {
        const std::string extension = file.OnDisk.extension();
        if (extension == ".yaml") {
            Value document = ParseYaml(file.Read(), file.Path);
            // Parsing runs in parallel and only the adding is locked. If Add throws, the lock is
            // released before ForEach reports, which takes the same mutex.
            const std::scoped_lock lock(_mutex);
            documents.Add(file.Path.substr(0, file.Path.size() - extension.size()), std::move(document));
        } else if (extension == ".json") {
            // Parsed only to throw on malformed text; the blob holds the bytes as written.
            Value::ParseJson(file.Read());
            AddBlob(file.Path, file.Read());
        } else {
            throw std::runtime_error("nothing imports this kind of file");
        }
    });
    for (const std::string& path : documents.Paths()) {
        try {
            AddDocument(path, documents.Flattened(path));
        } catch (const engine::ValueError& error) {
            Report(error.what());
        }
    }
}

void ContentBuild::AddDocument(std::string path, Value document) {
    const std::scoped_lock lock(_mutex);
    if (!document.Where.File) document.Where = SourceLocation::In(path);
    // The first definition stays, as emplace does not overwrite. The message needs the path, so it
    // is moved only afterwards.
    if (_contents.Documents.contains(path)) _problems.push_back(document.Where.Prefixed(path + " is defined twice"));
    _contents.Documents.emplace(std::move(path), std::move(document));
}

void ContentBuild::AddBlob(std::string path, std::string bytes) {
    const std::scoped_lock lock(_mutex);
    _contents.Blobs.insert_or_assign(std::move(path), std::move(bytes));
}

void ContentBuild::Report(std::string problem) {
    const std::scoped_lock lock(_mutex);
    _problems.push_back(std::move(problem));
}

std::string ContentBuild::Cached(std::string_view key, const std::function<std::string()>& make) const {
    if (_options.Cache.empty()) return make();
    // The hash as 16 hex digits, then the key's length in hex: a key of 5,000 bytes gives a name
    // ending in "-1388".
    const fs::path file = _options.Cache / fmt::format("{:016x}-{:x}", std::hash<std::string_view>()(key), key.size());
    if (fs::exists(file)) return ReadFile(file);
    std::string bytes = make();
    WriteFile(file, bytes);
    return bytes;
}

void ContentBuild::ForEach(std::span<const SourceFile> files, const std::function<void(const SourceFile&)>& import) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            try {
                import(files[i]);
            } catch (const std::exception& error) {
                const std::string_view message = error.what();
                Report(message.starts_with(files[i].Path) ? std::string(message) : files[i].Where().Prefixed(message));
            }
        }
    };
    // hardware_concurrency may answer 0. The threads are joined when this vector is destroyed,
    // which comes before the counter and the lambda they refer to. Callers must not hold the
    // mutex, since Report takes it.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

std::string RunProgram(const std::vector<std::string>& arguments) {
    engine::ChildProcess program(arguments, engine::ChildProcess::Errors::WithOutput);
    // Reading comes before waiting: a child that fills the pipe would block, and the wait would
    // never end.
    std::string output = program.ReadToEnd();
    if (program.Wait() != 0) throw std::runtime_error(fmt::format("{} failed: {}", arguments.front(), output));
    return output;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Lies beside the target, so that the rename stays within one file system and replaces the old
    // file in one step.
    const fs::path partial = file.string() + '.' + UniqueName();
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the test below catches a failed open, write or flush.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

ScratchDirectory::ScratchDirectory() : _path(fs::temp_directory_path() / ("tavrin-" + UniqueName())) {
    fs::create_directories(_path);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace content
