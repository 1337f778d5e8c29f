#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class RemoteConfigValue;

// Keeps its object hidden until the remote values are known, and for good if a switch among them says so.
class RemoteConfigObjectDisabler : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { Evaluate(); }
    void Start() override { Evaluate(); }
    void Evaluate();
    void OnAnswer(const RemoteConfigValue& value);

    // Without a key, the object is left alone.
    std::string _parameterId;
    bool _valueToDisable = false;
    bool _isEvaluating = false;
    bool _isEvaluated = false;
};

}  // namespace game
