/*
 * Keeps one record and carries it to and from JSON text through a serializer. Construction leaves
 * the record null; Initialize creates it, hooks its save signals to the storage, fills in the
 * defaults and optionally loads. ParseData and ToJson dereference the record, so neither may run
 * before that.
 */
#include "framework/core/saves/json_data_storage.h"

#include "framework/core/saves/json_serializer.h"

namespace framework {
namespace {

// The first property of that name, at any depth, that holds a text or null.
const Value* FindTextProperty(const Value& value, std::string_view name) {
    if (value.IsList()) {
        for (const Value& item : value.AsList()) {
            if (const Value* found = FindTextProperty(item, name)) return found;
        }
    } else if (value.IsMap()) {
        for (const auto& [key, item] : value.AsMap()) {
            // A property of that name with another kind of value is searched, not returned: for v,
            // {"v":{"v":"x"}} yields the inner text x.
            if (key == name && (item.IsText() || item.IsNull())) return &item;
            if (const Value* found = FindTextProperty(item, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace

AJsonDataStorage::AJsonDataStorage(std::string saveID, std::string_view keyWord,
                                   std::shared_ptr<JsonSerializer> serializer, std::string_view extension)
    : ADataStorage(std::move(saveID), keyWord, extension),
      _serializer(serializer ? std::move(serializer) : GlobalJsonSerializer()) {}

const std::shared_ptr<JsonSerializer>& AJsonDataStorage::GlobalJsonSerializer() {
    static const auto serializer = std::make_shared<JsonSerializer>();
    return serializer;
}

std::shared_ptr<JsonSerializer> AJsonDataStorage::SerializerFor(std::shared_ptr<const AssetDictionary> assets) {
    return std::make_shared<JsonSerializer>(std::move(assets));
}

void AJsonDataStorage::Initialize(bool autoLoad) {
    WriteDefaults();
    if (autoLoad) Load();
    _record->OnInitialized();
}

void AJsonDataStorage::WriteDefaults() {
    // Created and hooked up once; later calls reset the same object, so pointers handed out
    // earlier stay current.
    if (!_record) {
        _record = CreateRecord();
        OnSaveObjectCreated(*_record);
    }
    _record->WriteDefaults();
}

void AJsonDataStorage::OnSaveObjectCreated(ASaveObject& record) {
    record.OnSave.Add(this, &AJsonDataStorage::Save);
    record.OnSaveAsync.Add(this, &AJsonDataStorage::SaveAsync);
}

void AJsonDataStorage::OnSaveObjectDisposed(ASaveObject& record) {
    record.OnSave.RemoveAll(this);
    record.OnSaveAsync.RemoveAll(this);
}

void AJsonDataStorage::ParseData(std::string_view data, bool overrideExisting) {
    const Value json = Value::ParseJson(data);
    JsonSerializer& serializer = *_serializer;

    // A trial on a spare record, so that a text that fails half-way leaves no trace in the real one.
    const std::shared_ptr<ASaveObject> spare = CreateRecord();
    // The spare is never hooked up, so a save signal that it raises cannot reach this storage.
    spare->WriteDefaults();
    ReadRecord(*spare, json, serializer);
    spare->Check();

    if (!overrideExisting) {
        // Must precede the reset, because unhooking needs the old record. Whoever still holds that
        // record keeps it, but its save signals no longer arrive here.
        OnSaveObjectDisposed(*_record);
        _record.reset();
        WriteDefaults();
    }
    ReadRecord(*_record, json, serializer);
}

std::optional<std::string> AJsonDataStorage::FindStringValue(std::string_view data,
                                                             std::string_view propertyName) const {
    const Value json = Value::ParseJson(data);
    const Value* found = FindTextProperty(json, propertyName);
    // A null that is found first ends the search: for v, [{"v":null},{"v":"x"}] gives no value,
    // not x.
    return found && found->IsText() ? std::optional(found->AsText()) : std::nullopt;
}

std::string AJsonDataStorage::ToJson(int indent) const {
    return WriteField(*_record, *_serializer).ToJson(indent);
}

}  // namespace framework
