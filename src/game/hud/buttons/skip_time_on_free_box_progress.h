#pragma once

#include <vector>

#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// Shows the wait for the next free box, and shortens it with every tap. It takes the place of the buy button when a
// remote switch says so, and is hidden otherwise.
class SkipTimeOnFreeBoxProgress : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;

    bool IsEnabledByRemoteConfig() const { return _isEnabledByRemoteConfig; }
    void SkipTime();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;

    Ref<UnitBoxManager> BoxTimer() const;
    void ShowProgress(const UnitBoxManager& timer);
    void OnBoxSpawnFailed();

    Ref<Button> _button;
    std::vector<Ref<Image>> _boxImages;
    Ref<Image> _progressFill;
    Ref<Image> _oneSecondFill;
    Ref<SceneObject> _oneSecondTimerParent;
    Ref<Text> _secondsRemainingText;
    Ref<Transform> _fillParent;
    float _punchMultiplier = 0.1f;
    float _punchDuration = 0.3f;
    int _punchVibrato = 3;
    float _punchElasticity = 1;

    bool _isEnabledByRemoteConfig = false;
    // The animation of a blocked box has taken the fill over.
    bool _overridingFill = false;
};

}  // namespace game
