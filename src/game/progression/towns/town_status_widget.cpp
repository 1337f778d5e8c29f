/*
 * Shows the opened town's status level and points, with its bonus in a bubble. While shown, it
 * listens for new points, for another opened town and for a changed bonus value. The first two end
 * in ShowPoints, which sets the bars and picks the bubble's place, with or without animation.
 * SetUpgradeType chooses the bonus and remembers it, because later value events are answered from
 * the remembered type.
 */
#include "game/progression/towns/town_status_widget.h"

#include <algorithm>

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/town/town_state_so.h"
#include "game/progression/towns/town_controller.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(TownStatusWidget);

namespace {

constexpr float SettleSeconds = 0.5f;

}  // namespace

void TownStatusWidget::BonusName::Describe(Fields& f) {
    f.Required("UpgradeType", UpgradeType).Required("Name", Name);
}

void TownStatusWidget::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("LevelDisplay", _levelDisplay).Required("LevelProgressBarFiller", _levelProgressBarFiller);
    f.Required("LevelProgressBarFillerDelta", _levelProgressBarFillerDelta)("FillDuration", _fillDuration);
    f.Required("Bubble", _bubble)("BubblePositions", _bubblePositions);
    f.Required("BubbleUpgradeIcon", _bubbleUpgradeIco).Required("BubbleUpgradeValue", _bubbleUpgradeValue);
    f("BubbleMoveDuration", _bubbleMoveDuration)("BubbleSwingDuration", _bubbleSwingDuration);
    f("BubbleSwingStrength", _bubbleSwingStrength)("BubbleSwingVibrato", _bubbleSwingVibrato);
    f("BubbleSwingElasticity", _bubbleSwingElasticity)("BubbleSwingDelay", _bubbleSwingDelay);
    f.Required("BonusName", _bonusName)("BonusNames", _bonusNames);
}

void TownStatusWidget::Check() const {
    // ShowPoints clamps its index to the last entry; with an empty list that bound would be -1,
    // below the lower bound of 0.
    Require(!_bubblePositions.empty(), "the bubble needs at least one entry in BubblePositions");
}

void TownStatusWidget::OnShow() {
    // Events are not heard while the widget is hidden, so the saved points are read afresh on each
    // show.
    ShowSavedPoints();
    EventAggregator& events = *TavrinGame::EventAggregator();
    events.Register<EventOnTownStatusPointsChanged>(this, &TownStatusWidget::OnPointsChanged);
    events.Register<EventOnCurrentlyOpenedTownIdChanged>(this, &TownStatusWidget::ShowSavedPoints);
    events.Register<EventOnPrestigeUpgradeValueChanged>(this, &TownStatusWidget::ShowBonusValue);
}

void TownStatusWidget::OnHide() {
    const auto events = TavrinGame::EventAggregator();
    // The aggregator may already be gone when the widget hides, and then there is nothing to
    // unregister from.
    if (!events) return;
    events->Unregister<EventOnTownStatusPointsChanged>(this, &TownStatusWidget::OnPointsChanged);
    events->Unregister<EventOnCurrentlyOpenedTownIdChanged>(this, &TownStatusWidget::ShowSavedPoints);
    events->Unregister<EventOnPrestigeUpgradeValueChanged>(this, &TownStatusWidget::ShowBonusValue);
}

void TownStatusWidget::OnPointsChanged(const EventOnTownStatusPointsChanged& event) {
    ShowPoints(event.NewStatusPointsAmount, event.Animate);
}

void TownStatusWidget::ShowSavedPoints() {
    const auto town = TownController::OpenedTownState();
    ShowPoints(town ? town->StatusPoints : 0, false);
}

void TownStatusWidget::ShowPoints(int points, bool animate) {
    const auto town = TownController::OpenedTownState();
    // Without an opened town the level reads 1, and ShowSavedPoints passes 0 points.
    _levelDisplay->SetText(std::to_string(town ? town->StatusLevel : 1));

    // At ten points a level, 4 points fill 0.4 of the bar, and 12 are held at a full bar.
    const float fill = Clamp01(static_cast<float>(points) / TownWorldStateSaveData::StatusPointsForLevelUp);
    // A sequence still running would go on writing to both bars and undo the new values.
    KillTweens(*this);
    if (animate) {
        // The delta bar runs ahead and the main bar follows once it has arrived, each in 0.5 s by
        // default.
        TweenSequence(*this)
            .Append(TweenFill(*_levelProgressBarFillerDelta, fill, _fillDuration))
            .Append(TweenFill(*_levelProgressBarFiller, fill, _fillDuration));
    } else {
        _levelProgressBarFillerDelta->SetFillAmount(fill);
        _levelProgressBarFiller->SetFillAmount(fill);
    }
    const int lastPosition = static_cast<int>(_bubblePositions.size()) - 1;
    // The points serve as the index: with 11 places, 4 points take the fifth and 12 points the
    // last.
    MoveBubble(_bubblePositions[std::clamp(points, 0, lastPosition)], animate);
}

void TownStatusWidget::MoveBubble(Vec2 target, bool animate) {
    KillTweens(*_bubble);
    // A swing cut short leaves the bubble tilted, so it is set upright before anything else.
    _bubble->SetLocalEulerAngles(Vec3(0));
    if (!animate) return _bubble->SetAnchoredPosition(target);

    // By default the move takes 1.5 s and the swing starts at 1.25 s, so they overlap for 0.25 s.
    // The swing ends at 2.25 s, and the turn back to upright follows.
    TweenSequence(*_bubble)
        .Append(TweenAnchoredMove(*_bubble, target, _bubbleMoveDuration).SetEase(Ease::InOutCubic))
        .Insert(_bubbleSwingDelay, TweenPunchRotation(*_bubble, _bubbleSwingStrength, _bubbleSwingDuration,
                                                      _bubbleSwingVibrato, _bubbleSwingElasticity))
        .Append(TweenLocalRotate(*_bubble, Vec3(0), SettleSeconds));
}

void TownStatusWidget::SetUpgradeType(PrestigeUpgradeType type) {
    _lastUpdatedPrestigeUpgrade = type;
    SetSpriteOrHide(*_bubbleUpgradeIco, GameMode::Main()->GameModeSkin->GetPrestigeUpgradeSprite(type).Sprite);
    const auto name = std::ranges::find(_bonusNames, type, &BonusName::UpgradeType);
    // A type without an entry leaves the former name in place.
    if (name != _bonusNames.end()) _bonusName->SetTerm(name->Name);
    ShowBonusValue();
}

void TownStatusWidget::ShowBonusValue() {
    const AGameModeSkin& skin = *GameMode::Main()->GameModeSkin;
    _bubbleUpgradeValue->SetText(skin.GetPrestigeUpgradeValueFormatted(_lastUpdatedPrestigeUpgrade));
}

}  // namespace game
