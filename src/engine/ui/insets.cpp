/*
 * Reads insets as four edges from a list of more than two values, and as one distance per axis
 * from anything else.
 */
#include "engine/ui/insets.h"

#include "engine/core/codecs.h"

namespace engine {

void Codec<Insets>::Read(Insets& field, const Value& value, Reader& reader) {
    Vec4 edges;
    if (value.IsList() && value.AsList().size() > 2) {
        Codec<Vec4>::Read(edges, value, reader);
    } else {
        Vec2 perAxis;
        Codec<Vec2>::Read(perAxis, value, reader);
        // Repeats the pair in the order left, top, right, bottom: [10, 5] becomes 10, 5, 10, 5.
        edges = {perAxis, perAxis};
    }
    field = FromChannels(edges);
}

}  // namespace engine
