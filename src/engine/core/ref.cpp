/*
 * Gives each Tracked its own life flag and clears it on destruction, which empties the Refs that
 * share it.
 */
#include "engine/core/ref.h"

#include <fmt/format.h>

#include "engine/core/type_registry.h"

namespace engine {

Tracked::Tracked() {
    _life._alive = std::make_shared<bool>(true);
}

Tracked::~Tracked() {
    EndLife();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw EmptyRefError(
        fmt::format("Used an empty Ref<{}>: it was never set, or its target is destroyed", ReadableName(pointerType)));
}

}  // namespace engine
