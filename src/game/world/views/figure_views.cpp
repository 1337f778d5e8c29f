#include "game/world/views/figure_views.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/world/skins/figure_skin_definitions.h"

namespace game {

REGISTER_TYPE(AnimalView);
REGISTER_TYPE(GemView);

void AnimalView::Describe(Fields& f) {
    AUnitView::Describe(f);
    f("Pillow", _pillow);
}

void AnimalView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>&) {
    if (const auto* animal = dynamic_cast<const AnimalSkinDefinition*>(&skin)) Apply(_pillow, animal->PillowColor);
}

void GemView::Describe(Fields& f) {
    AUnitView::Describe(f);
    f("MainImage", _mainImage);
}

void GemView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>&) {
    // Set as it is: a gem that is hidden for a moment stays hidden.
    const auto* gem = dynamic_cast<const GemSkinDefinition*>(&skin);
    if (gem && _mainImage) _mainImage->SetSprite(gem->SpriteFront());
}

}  // namespace game
