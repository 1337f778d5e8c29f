#pragma once

#include "framework/core/saves/data_storage.h"
#include "framework/core/saves/save_object.h"

namespace framework {

class AssetDictionary;
class JsonSerializer;

// The part of a JSON storage that does not depend on the type of its record.
class AJsonDataStorage : public ADataStorage {
public:
    // Serves every storage that has neither a serializer nor an asset dictionary of its own.
    static const std::shared_ptr<JsonSerializer>& GlobalJsonSerializer();

    void WriteDefaults() override;
    std::string GetIndentedJsonString() const { return ToJson(2); }

protected:
    AJsonDataStorage(std::string saveID, std::string_view keyWord, std::shared_ptr<JsonSerializer> serializer,
                     std::string_view extension);

    static std::shared_ptr<JsonSerializer> SerializerFor(std::shared_ptr<const AssetDictionary> assets);

    // The last step of construction, once the hooks below can reach their overrides.
    virtual void Initialize(bool autoLoad);
    virtual std::shared_ptr<ASaveObject> CreateRecord() const = 0;
    virtual void OnSaveObjectCreated(ASaveObject& record);
    virtual void OnSaveObjectDisposed(ASaveObject& record);

    const std::shared_ptr<ASaveObject>& Record() const { return _record; }

    void ParseData(std::string_view data, bool overrideExisting) override;
    std::optional<std::string> FindStringValue(std::string_view data, std::string_view propertyName) const override;
    std::string SerializeData() const override { return ToJson(-1); }

private:
    std::string ToJson(int indent) const;

    std::shared_ptr<JsonSerializer> _serializer;
    std::shared_ptr<ASaveObject> _record;
};

// Keeps one record of type T in a JSON file. Without `autoLoad` the record holds its defaults until it is loaded.
template <class T, class Base = AJsonDataStorage>
class JsonDataStorage : public Base {
public:
    JsonDataStorage(std::string saveID, std::string_view keyWord, std::shared_ptr<JsonSerializer> serializer,
                    bool autoLoad = true, std::string_view extension = ADataStorage::DefaultExtension)
        : Base(std::move(saveID), keyWord, std::move(serializer), extension) {
        this->Initialize(autoLoad);
    }

    JsonDataStorage(std::string saveID, std::string_view keyWord, std::shared_ptr<const AssetDictionary> assets,
                    bool autoLoad = true, std::string_view extension = ADataStorage::DefaultExtension)
        : JsonDataStorage(std::move(saveID), keyWord, Base::SerializerFor(std::move(assets)), autoLoad, extension) {}
    JsonDataStorage(std::string saveID, std::string_view keyWord, bool autoLoad = true,
                    std::string_view extension = ADataStorage::DefaultExtension)
        : JsonDataStorage(std::move(saveID), keyWord, Base::GlobalJsonSerializer(), autoLoad, extension) {}

    // Loads fill this same record, unless they are told not to override it.
    std::shared_ptr<T> Data() const { return std::static_pointer_cast<T>(this->Record()); }

private:
    std::shared_ptr<ASaveObject> CreateRecord() const override { return std::make_shared<T>(); }
};

// A storage that loads as it is constructed and has no background operations.
template <class T>
class JSDataStorage : public JsonDataStorage<T> {
public:
    JSDataStorage(std::string saveID, std::string_view keyWord, bool suppressLoading = false)
        : JsonDataStorage<T>(std::move(saveID), keyWord, !suppressLoading) {}

    bool LoadAsync(Action = {}) = delete;
    bool SaveAsync(Action = {}) override { throw std::logic_error("[JSDataStorage] SaveAsync is not implemented"); }
};

}  // namespace framework
