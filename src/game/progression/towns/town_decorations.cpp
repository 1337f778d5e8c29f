/*
 * Dresses the town screen by the opened town's id: scenery switches on, images take a tint, and
 * the theme supplies the name and pictures. The controller does this once when shown and again on
 * each change event until it is hidden. A separate behaviour shows its object by the number of
 * constructed buildings, which it reads when its view is shown.
 */
#include "game/progression/towns/town_decorations.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/towns/town_controller.h"
#include "game/progression/towns/town_manager.h"

namespace game {

REGISTER_TYPE(TownDecoration);
REGISTER_TYPE(TownDecorationsController);
REGISTER_TYPE(HideUntilNumBuildingsBuilt);

void TownDecoration::Describe(Fields& f) {
    f("RequiredCityStatus", RequiredCityStatus);
}

void ColorByTownValue::Describe(Fields& f) {
    f("Colors", _colorByStatusLevel)("TargetImages", _targetImages);
}

void ColorByTownValue::Apply(int townID) const {
    // With three colours, last is 2 and town 5 takes colour 2. An empty list gives -1, which must
    // bypass the clamp, as its upper bound would lie below the lower; the images then turn fully
    // transparent.
    const int last = static_cast<int>(_colorByStatusLevel.size()) - 1;
    const Color color = last < 0 ? Color(0, 0, 0, 0) : _colorByStatusLevel[std::clamp(townID, 0, last)];
    for (const Ref<Image>& image : _targetImages) {
        if (image) image->SetColor(color);
    }
}

void TownTheme::Describe(Fields& f) {
    f.Required("Name", Name).Required("Backdrop", Backdrop).Required("Ground", Ground).Required("Crest", Crest);
}

void TownDecorationsController::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Decorations", _allDecorations)("ColoredDecorations", _coloredDecorationsByTownID)("Themes", _themes);
    f.Required("Name", _name).Required("Backdrop", _backdrop).Required("Ground", _ground).Required("Crest", _crest);
}

void TownDecorationsController::Check() const {
    // UpdateDecorations takes the id modulo this size, so an empty list would divide by zero.
    Require(!_themes.empty(), "the towns need at least one entry in Themes");
}

void TownDecorationsController::OnShow() {
    // Registration alone waits for the next change event, so the current town is applied here
    // first.
    UpdateDecorations();
    TavrinGame::EventAggregator()->Register<EventOnCurrentlyOpenedTownIdChanged>(
        this, &TownDecorationsController::UpdateDecorations);
}

void TownDecorationsController::OnHide() {
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventOnCurrentlyOpenedTownIdChanged>(this, &TownDecorationsController::UpdateDecorations);
    }
}

void TownDecorationsController::UpdateDecorations() {
    const int townID = TownController::CurrentlyOpenedTownID();
    for (const auto& decoration : _allDecorations) {
        const int required = decoration->RequiredCityStatus;
        // A requirement of 2 hides the piece in towns 0 and 1 and shows it from 2 on. Zero leaves
        // the active state as it was authored.
        if (required > 0) decoration->Object().SetActive(required <= townID);
    }
    for (const ColorByTownValue& tint : _coloredDecorationsByTownID) tint.Apply(townID);

    // With four themes, town 5 takes theme 1.
    const TownTheme& theme = _themes[townID % _themes.size()];
    _name->SetTerm(theme.Name);
    _backdrop->SetSprite(theme.Backdrop);
    _ground->SetSprite(theme.Ground);
    _crest->SetSprite(theme.Crest);
}

void HideUntilNumBuildingsBuilt::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("RequiredBuildingCount", RequiredBuildingCount);
}

void HideUntilNumBuildingsBuilt::OnShowView(BaseParentViewBehaviour* parent) {
    AViewBehaviour::OnShowView(parent);
    Object().SetActive(AGame::Service<TownManager>()->GetAmountOfConstructedBuildings() >= RequiredBuildingCount);
}

}  // namespace game
