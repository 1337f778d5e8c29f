/*
 * Switches its object off at the start when the release or the Android flag is set; either one is
 * enough.
 */
#include "framework/core/utilities/platform_object_disabler.h"

#include "engine/core/fields.h"

namespace framework {

REGISTER_TYPE(PlatformObjectDisabler);

void PlatformObjectDisabler::Describe(Fields& f) {
    f("DisableInIos", DisableInIos)("DisableInAndroid", DisableInAndroid)("DisableInRelease", DisableInRelease);
}

void PlatformObjectDisabler::Start() {
    if (DisableInRelease || DisableInAndroid) Object().SetActive(false);
}

}  // namespace framework
