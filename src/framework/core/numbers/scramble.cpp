/*
 * Supplies the number settings, from content once the engine runs and from built-in defaults until
 * then.
 */
#include "framework/core/numbers/scramble.h"

#include "engine/core/fields.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"

namespace framework {

REGISTER_TYPE(ProtectedNumberSettings);

const ProtectedNumberSettings& ProtectedNumberSettings::Current() {
    static const ProtectedNumberSettings defaults;
    static PerRunRef<ProtectedNumberSettings> loaded;
    // While nothing has been found, each call looks again.
    if (!loaded && Engine::IsRunning()) loaded = Assets::Find<ProtectedNumberSettings>("settings/numbers").get();
    return loaded ? *loaded : defaults;
}

void ProtectedNumberSettings::Describe(Fields& f) {
    f.Required("ScrambleMask", ScrambleMask)("SplitFraction", SplitFraction);
}

void ProtectedNumberSettings::Check() const {
    // At either end one part would hold the whole value and the other zero.
    Require(SplitFraction > 0 && SplitFraction < 1, "SplitFraction must lie between 0 and 1");
}

}  // namespace framework
