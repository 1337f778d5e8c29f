#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace services {
class AAdsManager;
}

namespace game {

// Hands the saved no-ads entitlement to the advert service, and takes down any banner that it has put up meanwhile.
class AdRemover : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Start() override;
    void Apply();

    Ref<AAdsManager> _adsManager;
};

}  // namespace game
