#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/pack.h"

namespace content {

using engine::Pack;
using engine::SourceLocation;
using engine::Value;

// One file of the content.
struct SourceFile {
    // How content names it: "ui/art/coin.svg".
    std::string Path;
    std::filesystem::path OnDisk;

    std::string Read() const;
    SourceLocation Where(int line = 1) const { return SourceLocation::In(Path, line); }
};

struct BuildOptions {
    std::filesystem::path Sources;
    // Put before every path, so that a pack laid over another hides nothing of it: "test/".
    std::string Prefix = {};
    // Packs whose content this one may refer to and build on.
    std::vector<std::shared_ptr<const Pack>> Under = {};
    // Where slow results are kept between builds; nothing is kept if this is empty.
    std::filesystem::path Cache = {};
};

// Turns a folder of content into a pack, and checks it. What importers call here is safe from any thread.
class ContentBuild {
public:
    explicit ContentBuild(BuildOptions options) : _options(std::move(options)) {}

    // Answers the pack's bytes. They are of use only if there are no problems.
    std::string Run();
    // Each is "file:line: reason".
    const std::vector<std::string>& Problems() const { return _problems; }

    const BuildOptions& Options() const { return _options; }
    // A document with a `type` is an asset, and is loaded and checked like a written one.
    void AddDocument(std::string path, Value document);
    void AddBlob(std::string path, std::string bytes);
    void Report(std::string problem);
    // What `make` gives, or gave in an earlier build. `key` must hold all that the result depends on.
    std::string Cached(std::string_view key, const std::function<std::string()>& make) const;
    // Runs `import` for each file on all cores; an exception is reported as a problem of that file.
    void ForEach(std::span<const SourceFile> files, const std::function<void(const SourceFile&)>& import);

private:
    std::vector<SourceFile> ListSources() const;
    void Import(std::vector<SourceFile> files);

    BuildOptions _options;
    std::mutex _mutex;
    Pack::Contents _contents;
    std::vector<std::string> _problems;
};

// Brings one kind of file into the pack. YAML files that no importer claims are templates, scenes and assets.
class Importer {
public:
    virtual ~Importer() = default;

    virtual bool Claims(const SourceFile& file) const = 0;
    // Called once with all the files claimed, sorted by path; not at all if there are none.
    virtual void Import(std::span<const SourceFile> files, ContentBuild& build) const = 0;

    static std::vector<std::unique_ptr<Importer>>& All();
};

// Runs a program and answers its standard output and errors; throws with them if it fails.
std::string RunProgram(const std::vector<std::string>& arguments);
std::string ReadFile(const std::filesystem::path& file);
// Readers see the old file or the new one, never a part.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A new folder for intermediate files, removed with this object.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace content

#define REGISTER_IMPORTER(Type)                           \
    [[maybe_unused]] static const bool registered##Type = \
        (::content::Importer::All().push_back(std::make_unique<Type>()), true)
