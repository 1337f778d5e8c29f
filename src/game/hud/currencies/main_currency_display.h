#pragma once

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;
class GameMode;
struct MainCurrencySkin;

// The big counter at the top of the main screen, in the mode's colours. Gains fly to it when the bar has no item for
// them.
class MainCurrencyDisplay : public AViewBehaviour {
public:
    // The one that was shown last, until it is hidden.
    static Ref<MainCurrencyDisplay> ActiveInstance() { return _activeInstance; }
    static inline PerRunSignal<> SignalActiveInstanceChanged;

    void Describe(Fields& f) override;

    void ApplyGameMode(const Ref<GameMode>& mode);
    void ApplySkin(const MainCurrencySkin& skin);

    Ref<Image> Background;
    Ref<Image> Glow1;
    Ref<Image> Glow2;
    Ref<Image> Flash;
    Ref<Text> MainCurrencyText;
    Ref<Text> CurrencyPerSecondText;
    Ref<game::CurrencyDisplay> CurrencyDisplay;

private:
    void OnShow() override;
    void OnHide() override;
    void TakeOver();

    static inline PerRunRef<MainCurrencyDisplay> _activeInstance;
};

}  // namespace game
