#include "engine/core/reader.h"

#include "engine/core/type_registry.h"

namespace engine {

std::unique_ptr<Described> Reader::Create(const Value& typeName) {
    typeName.Fail("the type " + typeName.ToJson() + " is not allowed here");
}

std::shared_ptr<Described> Reader::LoadAsset(const Value& path) {
    path.Fail("expected a map; only content can name an asset");
}

Tracked* Reader::FindTarget(const Value& path, const TargetType&) {
    path.Fail("only content can refer to an object");
}

std::string Writer::TypeName(const Described& record) const {
    return TypeRegistry::NameOf(typeid(record));
}

}  // namespace engine
