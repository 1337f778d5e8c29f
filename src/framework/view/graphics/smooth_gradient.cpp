#include "framework/view/graphics/smooth_gradient.h"

#include "engine/core/fields.h"

namespace framework {

REGISTER_TYPE(SmoothGradient);

void SmoothGradient::Describe(Fields& f) {
    Image::Describe(f);
    f("TopLeftColor", _topLeft)("TopRightColor", _topRight);
    f("BottomLeftColor", _bottomLeft)("BottomRightColor", _bottomRight);
}

void SmoothGradient::PopulateMesh(Mesh& mesh) {
    Image::PopulateMesh(mesh);
    const Rect area = DrawingRect();
    for (Vertex& vertex : mesh.Vertices) {
        const float across = InverseLerp(area.X, area.Max().x, vertex.Position.x);
        const float up = InverseLerp(area.Y, area.Max().y, vertex.Position.y);
        const Color tint = Lerp(Lerp(_bottomLeft, _bottomRight, across), Lerp(_topLeft, _topRight, across), up);
        vertex.Color = vertex.Color.ToColor() * tint;
    }
}

}  // namespace framework
