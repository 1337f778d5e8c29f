/*
 * Works through the list of names, addresses and type operations that a Describe has filled, to
 * look up, load, save or copy an instance's fields. The values stay in the instance, and each step
 * on a value goes through the function pointers of its FieldType.
 */
#include "engine/core/field.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

[[noreturn]] void FailUnknownField(const Value::Entry& entry, const std::vector<Field>& fields) {
    std::vector<std::string_view> names;
    for (const Field& field : fields) names.push_back(field.Name);
    entry.Item.Fail(fmt::format("unknown field '{}'; the fields here are: {}", entry.Key, fmt::join(names, ", ")));
}

}  // namespace

Fields& Fields::Add(const Field& field) {
    if (_fields.empty()) _fields.reserve(16);
    _fields.push_back(field);
    return *this;
}

std::optional<Field> Fields::Find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const auto field = std::ranges::find(_fields, path.substr(0, dot), &Field::Name);
    if (field == _fields.end()) return std::nullopt;
    if (dot == std::string_view::npos) return *field;
    if (!field->Type->Describe) return std::nullopt;
    Fields nested;
    field->Type->Describe(field->Address, nested);
    // The nested list may be dropped after this: the Field found holds the address inside the
    // instance, not in the list.
    return nested.Find(path.substr(dot + 1));
}

void Fields::Read(const Value& map, Reader& reader) const {
    for (const Value::Entry& entry : map.AsMap()) {
        const auto field = std::ranges::find(_fields, entry.Key, &Field::Name);
        if (field != _fields.end()) {
            field->Type->Read(field->Address, entry.Item, reader);
        } else if (reader.IsStrict() && entry.Key != reader.TypeKey()) {
            FailUnknownField(entry, _fields);
        }
    }
    // Required fields are looked up in the map rather than in the instance, since a default value
    // there would hide that the field was left out.
    if (!reader.IsChecking()) return;
    for (const Field& field : _fields) {
        if (!field.IsRequired || !map[field.Name].IsNull()) continue;
        reader.CheckLater(map.Where,
                          [name = field.Name] { throw CheckError(fmt::format("the field '{}' is required", name)); });
    }
}

Value Fields::Write(Writer& writer) const {
    Value::Map entries;
    entries.reserve(_fields.size());
    for (const Field& field : _fields) {
        entries.push_back({std::string(field.Name), field.Type->Write(field.Address, writer)});
    }
    return entries;
}

void Fields::CopyTo(const Fields& target, const CloneMap& clones) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        // Fields are paired by position, not by name, so both lists must come from the same
        // Describe. A shorter target makes at() throw.
        _fields[i].Type->Copy(_fields[i].Address, target._fields.at(i).Address, clones);
    }
}

}  // namespace engine
