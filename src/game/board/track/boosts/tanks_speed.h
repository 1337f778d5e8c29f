#pragma once

#include <memory>

#include "game/model/definitions/referenced_float.h"

namespace game {

// A speed for scenery that keeps pace with the track: a base speed times the track's present speed factors.
class TanksSpeed : public AReferencedFloat {
public:
    void Describe(Fields& f) override;
    float Value() const override;

private:
    std::shared_ptr<AReferencedFloat> _baseSpeed;
};

}  // namespace game
