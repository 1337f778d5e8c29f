/*
 * Dresses three kinds of figure in a level's skin. Each view casts the general skin to the
 * definition it needs and changes nothing when the cast fails, so a skin of another kind is
 * ignored. The number sprite goes unused: the puppet writes its number as text, and the other two
 * write none.
 */
#include "game/world/views/figure_views.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/world/skins/figure_skin_definitions.h"

namespace game {

REGISTER_TYPE(PuppetView);
REGISTER_TYPE(AnimalView);
REGISTER_TYPE(GemView);

void PuppetView::Describe(Fields& f) {
    AUnitView::Describe(f);
    f("Head", _head)("Hands", _hands)("Body", _body)("BodyDetail", _bodyDetail)("LevelNumber", _levelNumber);
    f("Sleeves", _sleeves)("SleeveDetails", _sleeveDetails)("Gloves", _gloves);
}

void PuppetView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>&) {
    const auto* puppet = dynamic_cast<const PuppetSkinDefinition*>(&skin);
    if (!puppet) return;
    // The skin's parts are set again on each call, so a view that showed another level before
    // takes the new kit whole.
    Apply(_head, puppet->HeadSprite);
    for (const Ref<Image>& hand : _hands) Apply(hand, puppet->HandSprite);
    Apply(_body, puppet->JerseySprite, puppet->JerseyColor);
    // Sleeves take the jersey's colour but keep the template's picture.
    for (const Ref<Image>& sleeve : _sleeves) Apply(sleeve, puppet->JerseyColor);
    Apply(_bodyDetail, puppet->JerseyDetailSprite, puppet->JerseyDetailColor);
    for (const Ref<Image>& detail : _sleeveDetails)
        Apply(detail, puppet->SleeveDetailSprite, puppet->SleeveDetailColor);
    for (const Ref<Image>& glove : _gloves) Apply(glove, puppet->GloveSprite, puppet->GloveColor);
    // A rig may do without a number. The text has no shading, so it takes a bare colour.
    if (_levelNumber) {
        _levelNumber->SetText(std::to_string(puppet->Number));
        _levelNumber->SetColor(puppet->NumberColor);
    }
}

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
