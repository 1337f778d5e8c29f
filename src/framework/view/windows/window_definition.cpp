/*
 * Registers the definition type, reads its fields and tests a key against it.
 */
#include "framework/view/windows/window_definition.h"

#include "engine/core/fields.h"
#include "engine/scene/assets.h"

namespace framework {

REGISTER_TYPE(WindowDefinition);

void WindowDefinition::Describe(Fields& f) {
    f.Required("ID", ID).Required("ResourcePath", ResourcePath);
    f("PreloadSetting", PreloadSetting)("PoolingBehaviour", PoolingBehaviour);
}

void WindowDefinition::Check() const {
    Require(Assets::Exists(ResourcePath), "ResourcePath names no template: " + ResourcePath);
}

// A key with a definition matches by address, so a second definition with the same ID is refused;
// an empty id matches nothing.
bool WindowKey::Matches(const WindowDefinition& definition) const {
    return _definition ? _definition.get() == &definition : !_id.empty() && _id == definition.ID;
}

}  // namespace framework
