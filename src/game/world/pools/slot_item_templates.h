#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/prelude.h"

namespace game {

// The part of a slot item's controller that says which kind of saved record it shows.
class ISlotItemKind {
public:
    virtual ~ISlotItemKind() = default;

    virtual std::type_index GetDataType() const = 0;
};

// Finds the template for a cell's saved content. Each template has an ISlotItemKind at its root.
class SlotItemTemplates : public Described {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    // Empty if no template shows that kind.
    Ref<SceneObject> GetTemplate(std::type_index dataType) const;
    // Replaces the template of the same kind. A skin may lack one for some kind: an empty one is ignored.
    void RegisterTemplate(const Ref<SceneObject>& original);

private:
    std::vector<Ref<SceneObject>> _templates;
    std::unordered_map<std::type_index, Ref<SceneObject>> _byDataType;
};

}  // namespace game
