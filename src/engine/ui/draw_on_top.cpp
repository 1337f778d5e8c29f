#include "engine/ui/draw_on_top.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(DrawOnTop);
REGISTER_TYPE(DrawUnderneath);

void PartDrawnApart::Describe(Fields& f) {
    f("Part", Part)("Parts", Parts);
}

void PartDrawnApart::Check() const {
    Require(!Part.empty() || !Parts.empty(), "name the objects in Part, or in Parts");
}

bool PartDrawnApart::Names(std::string_view name) const {
    return (!Part.empty() && name == Part) || std::ranges::find(Parts, name) != Parts.end();
}

}  // namespace engine
