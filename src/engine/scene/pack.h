#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

// The built content: documents (templates, scenes, assets) and blobs (pixels, sound, fonts) by path, in one file.
// The file is mapped into memory, and a document is decoded only when it is asked for.
class Pack {
public:
    // What goes into a pack.
    struct Contents {
        std::map<std::string, Value, std::less<>> Documents;
        std::map<std::string, std::string, std::less<>> Blobs;
    };

    static std::string Encode(const Contents& contents);
    // Both throw if there is no pack there.
    static std::shared_ptr<const Pack> Open(const std::filesystem::path& file);
    static std::shared_ptr<const Pack> FromBytes(std::string bytes);

    bool Has(std::string_view documentPath) const { return _documents.contains(documentPath); }
    std::optional<Value> Document(std::string_view path) const;
    std::optional<std::string_view> Blob(std::string_view path) const;
    std::vector<std::string_view> DocumentPaths() const;

private:
    using Index = std::map<std::string_view, std::string_view, std::less<>>;

    Pack(std::shared_ptr<const void> storage, std::string_view bytes);

    std::shared_ptr<const void> _storage;
    std::vector<SourceLocation> _files;
    Index _documents;
    Index _blobs;
};

}  // namespace engine
