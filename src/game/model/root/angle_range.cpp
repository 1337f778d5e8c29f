#include "game/model/root/angle_range.h"

#include <cmath>

#include "engine/core/fields.h"

namespace game {

bool AngleRange::Contains(float from, float to, float angle) {
    from = To360Range(from);
    to = To360Range(to);
    angle = To360Range(angle);
    if (to < from) return angle >= from || angle <= to;
    return from <= angle && angle <= to;
}

float AngleRange::To360Range(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // Adding a full turn to a tiny negative angle rounds to 360 itself.
    return rest >= 0 ? rest : std::fmod(rest + 360, 360.0f);
}

void AngleRange::Describe(Fields& f) {
    f("From", From)("To", To);
}

}  // namespace game
