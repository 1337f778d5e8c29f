#pragma once

#include <span>

#include "game/model/modes/game_mode_behaviour.h"

namespace framework {
class DeltaProgressBarController;
}

namespace game {

// How near units of these levels are, from 0 to 1, to being merged into the level above `bestLevel`. A unit's worth
// doubles with each level, and one of the best level is where the way begins.
float NextUnitProgress(std::span<const int> unitLevels, int bestLevel);

// Shows that for the board, and glows when the next unit can be merged. It goes once the mode's last unit is reached.
class NextUnitLevelProgressBar : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    float GetCurrentProgress() const;
    void JumpToProgress(float progress);
    void SetProgressBarFromTo(float from, float to);

    // How it swells when it grows.
    float PunchMultiplier = 0.1f;
    float PunchDuration = 0.3f;
    int PunchVibrato = 3;
    float PunchElasticity = 1;
    Ref<SceneObject> PercentageText;
    Ref<SceneObject> ReadyGlow;
    // The share of the fill, at each end, that lies hidden behind something.
    float FillOffset = 0;

private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;
    void OnShow() override { RefreshReadyState(); }

    void OnNewLevelReached() { _isNewLevelPending = true; }
    void OnNewLevelDiscovered();
    void OnBoardChanged();
    void Refresh();
    void RefreshReadyState();

    bool HasReachedLastUnit() const;
    float ProgressToFill(float progress) const { return Lerp(FillOffset, 1 - FillOffset, progress); }
    float FillToProgress(float fill) const { return InverseLerp(FillOffset, 1 - FillOffset, fill); }

    Ref<DeltaProgressBarController> _progressBar;
    // What it shows at the start of the way.
    float _minFill = 0.15f;
    float _currentProgress = 0;
    // From the merge that makes a new level until that level is announced, the bar stands still.
    bool _isNewLevelPending = false;
    bool _isRefreshPending = false;
};

}  // namespace game
