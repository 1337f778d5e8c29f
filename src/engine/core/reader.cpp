/*
 * The growing half of the TypeAnswers table, and the default rules of Reader and Writer. The base
 * Reader answers requests for a type, an asset or an object by calling Fail on the value that
 * asked; a subclass overrides these to allow them.
 */
#include "engine/core/reader.h"

#include <algorithm>

#include "engine/core/type_registry.h"

namespace engine {

void TypeAnswers::Add(const std::type_info* type, bool answer) {
    // At most half full, so that a search ends soon on an empty slot.
    if (2 * (_count + 1) > _slots.size()) {
        // Starting at 64 and doubling keeps the size a power of two, which masking with size - 1
        // relies on. The 33rd type brings the first growth.
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * _slots.size()));
        old.swap(_slots);
        _count = 0;
        for (const Slot& slot : old) {
            if (slot.Type) Add(slot.Type, slot.Answer);
        }
    }
    std::size_t at = Hash(type) & (_slots.size() - 1);
    while (_slots[at].Type && _slots[at].Type != type) at = (at + 1) & (_slots.size() - 1);
    // A type already present has its answer overwritten and is not counted twice.
    if (!_slots[at].Type) ++_count;
    _slots[at] = {type, answer};
}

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
    // typeid of a reference to a polymorphic object gives its dynamic type, not Described.
    return TypeRegistry::NameOf(typeid(record));
}

}  // namespace engine
