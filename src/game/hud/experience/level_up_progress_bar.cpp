/*
 * Places a level and its markers on a bar whose ends are the levels that the economy gives for the
 * first and last positions. The fill and the markers share one formula, so a marker is reached by
 * the fill exactly at its own level.
 */
#include "game/hud/experience/level_up_progress_bar.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/economy/economy.h"

namespace game {
namespace {

// The position whose level forms the right end; positions count from 0.
constexpr int LastPosition = 3;

// Where `level` lies, from 0 to 1, on the bar that a player of `playerLevel` sees.
float PlaceOnBar(const Economy& economy, int playerLevel, int level) {
    const int first = economy.GetPlayerLevelOnBar(0, playerLevel);
    const int last = economy.GetPlayerLevelOnBar(LastPosition, playerLevel);
    // With ends at levels 5 and 20, level 10 lies at (10 - 5) / (20 - 5), a third of the way.
    return InverseLerp(static_cast<float>(first), static_cast<float>(last), static_cast<float>(level));
}

}  // namespace

REGISTER_TYPE(LevelUpProgressBarItem);
REGISTER_TYPE(LevelUpProgressBar);

void LevelUpProgressBarItem::Describe(Fields& f) {
    f.Required("Level", _level)("Position", _position)("DiamondChecked", DiamondChecked)("DiamondImage", DiamondImage);
    f("NotClaimedColor", _notClaimedColor)("ClaimedColor", _claimedColor);
}

void LevelUpProgressBarItem::Initialize(int playerLevel, const Economy& economy, float barWidth) {
    const int shown = economy.GetPlayerLevelOnBar(_position, playerLevel);
    // On a bar 300 wide, a share of one third puts the marker at x = 100.
    GetTransform().SetAnchoredPosition({barWidth * PlaceOnBar(economy, playerLevel, shown), 0});
    ShowValue(*_level, std::to_string(shown));
    // A marker without a tick has no reached state to show. One with a tick needs DiamondImage as
    // well.
    if (!DiamondChecked) return;
    const bool isReached = playerLevel >= shown;
    DiamondChecked->SetActive(isReached);
    DiamondImage->SetColor(isReached ? _claimedColor : _notClaimedColor);
}

void LevelUpProgressBar::Describe(Fields& f) {
    f.Required("LevelFill", LevelFill).Required("ProgressRect", _progressRect)("BarDisplays", _barDisplays);
}

void LevelUpProgressBar::Initialize(const Economy& economy, int level) {
    Object().SetActive(economy.HasDiamondLevelUpRewards());
    // Stops before asking for bar levels in a mode that has no diamond rewards.
    if (!Object().IsActiveSelf()) return;
    LevelFill->SetFillAmount(PlaceOnBar(economy, level, level));
    for (const Ref<LevelUpProgressBarItem>& marker : _barDisplays)
        marker->Initialize(level, economy, _progressRect->Size().x);
}

}  // namespace game
