/*
 * Builds a lookup from data type to template out of the listed templates, the later of two for the
 * same type winning. Asking for an unknown type gives an empty reference.
 */
#include "game/world/pools/slot_item_templates.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(SlotItemTemplates);

void SlotItemTemplates::Describe(Fields& f) {
    f("Templates", _templates);
}

void SlotItemTemplates::OnFieldsChanged() {
    for (const Ref<SceneObject>& original : _templates) RegisterTemplate(original);
}

Ref<SceneObject> SlotItemTemplates::GetTemplate(std::type_index dataType) const {
    const auto found = _byDataType.find(dataType);
    return found != _byDataType.end() ? found->second : nullptr;
}

void SlotItemTemplates::RegisterTemplate(const Ref<SceneObject>& original) {
    if (!original) return;
    const Ref<ISlotItemKind> kind = original->GetComponent<ISlotItemKind>();
    // A controller found only on a child is not enough and ends in this exception.
    if (!kind) throw std::invalid_argument("'" + original->Name() + "' has no slot item controller at its root");
    _byDataType.insert_or_assign(kind->GetDataType(), original);
}

}  // namespace game
