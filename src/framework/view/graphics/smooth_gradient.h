#pragma once

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace framework {

// An image tinted by a gradient between four corner colours.
class SmoothGradient : public Image {
public:
    void Describe(Fields& f) override;

private:
    void PopulateMesh(Mesh& mesh) override;

    Color _topLeft = Color::Clear();
    Color _topRight = Color::Clear();
    Color _bottomLeft = Color::Black();
    Color _bottomRight = Color::Black();
};

}  // namespace framework
