#pragma once

#include "engine/core/described.h"
#include "game/prelude.h"

namespace game {

// A number that several objects share, such as the speed of a mode's scenery.
class AReferencedFloat : public Described {
public:
    virtual float Value() const = 0;
};

class ReferencedFloat : public AReferencedFloat {
public:
    void Describe(Fields& f) override;

    float Value() const override { return _value; }

private:
    float _value = 0;
};

}  // namespace game
