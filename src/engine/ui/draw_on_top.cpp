#include "engine/ui/draw_on_top.h"

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(DrawOnTop);
REGISTER_TYPE(DrawUnderneath);

void DrawOnTop::Describe(Fields& f) {
    f.Required("Part", Part);
}

void DrawUnderneath::Describe(Fields& f) {
    f.Required("Part", Part);
}

}  // namespace engine
