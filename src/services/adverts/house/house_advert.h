#pragma once

#include <memory>

#include "engine/locale/term.h"
#include "engine/scene/component.h"
#include "services/prelude.h"

namespace engine {
class Graphic;
class Image;
class Localize;
class Sprite;
}  // namespace engine

namespace services {

// An advert for one of the shops of the game's own town.
struct HouseAdvert {
    void Describe(Fields& f);

    std::shared_ptr<Sprite> Picture;
    Term Name;
    Term Slogan;
    Color Background;
};

// Shows one, in whatever layout content gives it.
class HouseAdvertView : public Component {
public:
    void Describe(Fields& f) override;

    void Show(const HouseAdvert& advert);

private:
    Ref<Image> _picture;
    Ref<Localize> _name;
    Ref<Localize> _slogan;
    Ref<Graphic> _background;
};

}  // namespace services
