/*
 * Merges written documents with their bases into values that stand alone. All documents have to be
 * added before the first is flattened, which recurses through its bases until one has none.
 * Templates and scenes are merged as objects with children and components; assets, and the
 * contents of components, as plain fields. Results are cached, so a shared base is merged once.
 * Nothing here locks, so callers on several threads have to.
 */
#include "content/documents.h"

#include <algorithm>

#include "engine/scene/content_reader.h"

namespace content {
namespace {

using engine::Value;

// Null or missing becomes an empty map. Problems with a merged map are reported where it was last overridden.
Value MapAt(Value inherited, const Value& override) {
    Value map = inherited.IsMap() ? std::move(inherited) : Value(Value::Map());
    map.Where = override.Where;
    return map;
}

// Serves children and components, where null means removal. In MergeFields null is a value like
// others and replaces the inherited one.
void Remove(Value& map, const Value::Entry& entry) {
    if (!map.Find(entry.Key)) {
        entry.Item.Fail("null removes '" + entry.Key + "', but no base has it; write {} for an empty one");
    }
    map.Erase(entry.Key);
}

void MoveBefore(Value& children, const std::string& name, const Value& sibling) {
    Value::Map& entries = children.AsMap();
    // MergeChildren has just set this child, so it is found. It is taken out before the sibling is
    // looked up, because erasing shifts positions: from a, b, c, putting c before a gives c, a, b.
    // A child placed before itself finds no sibling and fails.
    const auto from = std::ranges::find(entries, name, &Value::Entry::Key);
    Value::Entry moved = std::move(*from);
    entries.erase(from);
    const auto to = std::ranges::find(entries, sibling.AsText(), &Value::Entry::Key);
    if (to == entries.end()) sibling.Fail("there is no sibling '" + sibling.AsText() + "'");
    entries.insert(to, std::move(moved));
}

}  // namespace

void Documents::Add(const std::string& path, Value document) {
    if (const Value* assets = document.Find("assets")) {
        if (document.AsMap().size() > 1) document.Fail("a file that lists assets can have no other key");
        for (const auto& [name, asset] : assets->AsMap()) Add(path + '/' + name, asset);
        return;
    }
    if (!document.IsMap()) document.Fail("expected a template, a scene or an asset");
    // Two files can meet here: an asset b listed in a.yaml and the file a/b.yaml both come to
    // "a/b".
    if (_written.contains(path)) document.Fail(path + " is defined twice");
    _written.emplace(path, std::move(document));
}

std::vector<std::string> Documents::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, document] : _written) paths.push_back(path);
    return paths;
}

Value Documents::Flattened(const std::string& path) {
    if (const auto known = _flattened.find(path); known != _flattened.end()) return known->second;
    const Value& written = _written.at(path);
    // The mark stays while the bases are merged. If a builds on b and b on a, the inner call for a
    // finds the mark and fails. It does so outside the try, so each mark is erased by the call
    // that set it.
    if (!_inProgress.insert(path).second) written.Fail(path + " is its own base");
    try {
        const Value* base = written.Find("base");
        // Without a type of its own, a document is an asset if its flattened base has one, so this
        // line can already recurse.
        const bool isAsset = written.Find("type") || (base && Base(*base).Find("type"));
        const Value result = isAsset ? MergeFields({}, written) : MergeObject({}, written);
        _inProgress.erase(path);
        return _flattened[path] = result;
    } catch (...) {
        _inProgress.erase(path);
        throw;
    }
}

Value Documents::Base(const Value& path) {
    // The build's own documents come before the packs underneath, which are tried in the order
    // given.
    if (_written.contains(path.AsText())) return engine::WithoutAbstractMark(Flattened(path.AsText()));
    for (const auto& pack : _under) {
        if (auto document = pack->Document(path.AsText())) return engine::WithoutAbstractMark(std::move(*document));
    }
    path.Fail("there is no base '" + path.AsText() + "'");
}

Value Documents::MergeObject(Value inherited, const Value& node) {
    // A base given in an override replaces the inherited object altogether.
    if (const Value* base = node.Find("base")) inherited = Base(*base);
    Value object = MapAt(std::move(inherited), node);
    for (const Value::Entry& entry : node.AsMap()) {
        const auto& [key, item] = entry;
        // The base has been used above and "before" is read by MergeChildren; neither belongs in
        // the result.
        if (key == "base" || key == "before") continue;
        if (key == "children" || key == "roots") {
            MergeChildren(object.Set(key, MapAt(object[key], item)), item);
        } else if (key == "components") {
            Value& components = object.Set(key, MapAt(object[key], item));
            for (const Value::Entry& component : item.AsMap()) {
                if (component.Item.IsNull()) {
                    Remove(components, component);
                } else {
                    components.Set(component.Key, MergeFields(components[component.Key], component.Item));
                }
            }
        } else {
            object.Set(key, item);
        }
    }
    // An inherited inset would undo the placement that the override asks for.
    if (!node.Find("inset") && (node.Find("at") || node.Find("size"))) object.Erase("inset");
    return object;
}

void Documents::MergeChildren(Value& children, const Value& overrides) {
    for (const Value::Entry& entry : overrides.AsMap()) {
        if (entry.Item.IsNull()) {
            Remove(children, entry);
            continue;
        }
        // A child is named by its key, not after its base.
        Value child = MergeObject(children[entry.Key], entry.Item);
        if (entry.Item.Find("base") && !entry.Item.Find("name")) child.Erase("name");
        children.Set(entry.Key, std::move(child));
        if (const Value* sibling = entry.Item.Find("before")) MoveBefore(children, entry.Key, *sibling);
    }
}

Value Documents::MergeFields(Value inherited, const Value& overrides) {
    if (overrides.IsList()) {
        // A list replaces the inherited one whole. Its items are merged with nothing, which still
        // resolves the bases inside them.
        Value list = overrides;
        for (Value& item : list.AsList()) item = MergeFields({}, Value(item));
        return list;
    }
    if (!overrides.IsMap()) return overrides;

    if (const Value* base = overrides.Find("base")) {
        inherited = Base(*base);
    } else if (overrides.Find("type") && overrides["type"] != inherited["type"]) {
        // Fields inherited from a different type are dropped; if the type is the same or not
        // given, they are merged one by one.
        inherited = {};
    }
    Value fields = MapAt(std::move(inherited), overrides);
    for (const auto& [key, item] : overrides.AsMap()) {
        if (key != "base") fields.Set(key, MergeFields(fields[key], item));
    }
    return fields;
}

}  // namespace content
