#pragma once

#include <vector>

#include "fx/prelude.h"

namespace fx {

// Puts the object's children on a grid when it starts, and whenever it is asked to.
class AlignHelper : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    void RefreshPosition();

private:
    void Start() override { RefreshPosition(); }

    std::vector<Ref<Transform>> _ignored;
    int _itemsWidth = 0;  // in a row
    Vec2 _space{0};
    Vec2 _start{0};
    bool _aligns = false;
    bool _centerX = false;
};

}  // namespace fx
