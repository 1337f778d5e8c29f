#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/pack.h"

namespace content {

// Every value knows its line in `file`. Throws a ValueError on malformed text or a key that is given twice.
engine::Value ParseYaml(const std::string& text, std::string_view file);

// The written templates, scenes and assets of a build. Works out what each comes to once its bases are merged in.
class Documents {
public:
    // Bases are looked for in these packs too.
    explicit Documents(std::vector<std::shared_ptr<const engine::Pack>> under) : _under(std::move(under)) {}

    // A file that lists `assets` adds each as "<path>/<name>".
    void Add(const std::string& path, engine::Value document);
    std::vector<std::string> Paths() const;
    // Throws a ValueError if a base is missing or leads back to the document.
    engine::Value Flattened(const std::string& path);

private:
    engine::Value Base(const engine::Value& path);
    engine::Value MergeObject(engine::Value inherited, const engine::Value& node);
    void MergeChildren(engine::Value& children, const engine::Value& overrides);
    engine::Value MergeFields(engine::Value inherited, const engine::Value& overrides);

    std::vector<std::shared_ptr<const engine::Pack>> _under;
    std::map<std::string, engine::Value> _written;
    std::map<std::string, engine::Value> _flattened;
    std::set<std::string> _inProgress;
};

}  // namespace content
