#pragma once

#include <string>

#include "services/adverts/adverts.h"
#include "services/adverts/mediation/mediation_sdk.h"

namespace services {

// The advert system over the platform's SDK, which is a component on the same object, as its providers are.
class MediationAdverts : public AAdverts {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    std::string AndroidAppID;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

// The SDK on that component's object.
IMediationSdk& SdkBeside(const Component& component);

}  // namespace services
