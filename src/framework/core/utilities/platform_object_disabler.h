#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace framework {

// Deactivates its object, once, when it starts in a build that the object is not meant for. Every build counts as an
// Android release, so that what is tested is what players get.
class PlatformObjectDisabler : public Component {
public:
    void Describe(Fields& f) override;

    bool DisableInIos = false;
    bool DisableInAndroid = false;
    bool DisableInRelease = false;

private:
    void Start() override;
};

}  // namespace framework
