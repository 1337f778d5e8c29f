/*
 * Three small components that show the state of the free-unit offer and of rewarded videos. The
 * switcher is driven by signals: the offer manager's while a mode is linked and the button's while
 * the screen shows, both leading to DisplayBestLevel. The cooldown display asks the manager again
 * in each Update, and the last one follows the ads service.
 */
#include "game/windows/free_unit/free_unit_displays.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "framework/core/root/game.h"
#include "game/windows/free_unit/free_unit_offer_manager.h"
#include "game/windows/free_unit/unit_free_video_button.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/skins/unit_skin_definition.h"
#include "services/adverts/ads.h"

namespace game {

REGISTER_TYPE(MainScreenInstantButtonSwitcher);
REGISTER_TYPE(FreeOfferCooldownDisplay);
REGISTER_TYPE(ShowOnlyWhenRewardedAdAvailable);

void MainScreenInstantButtonSwitcher::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f.Required("FreeVideoButton", FreeVideoButton).Required("FreeUnitImage", FreeUnitImage);
}

void MainScreenInstantButtonSwitcher::OnGameModeLinked() {
    if (const auto offers = GetGameMode()->FreeUnitOfferManager()) {
        offers->SignalFreeUnitReady.Add(this, &MainScreenInstantButtonSwitcher::DisplayBestLevel);
    }
    // The signal tells only of later changes, so the present state is drawn once by hand.
    DisplayBestLevel();
}

void MainScreenInstantButtonSwitcher::OnGameModeWillUnlink() {
    if (const auto offers = GetGameMode()->FreeUnitOfferManager()) offers->SignalFreeUnitReady.RemoveAll(this);
}

void MainScreenInstantButtonSwitcher::OnShow() {
    FreeVideoButton->SignalVideoWatched.Add(this, &MainScreenInstantButtonSwitcher::DisplayBestLevel);
    DisplayBestLevel();
}

void MainScreenInstantButtonSwitcher::OnHide() {
    if (FreeVideoButton) FreeVideoButton->SignalVideoWatched.RemoveAll(this);
}

// Can run before a mode is linked. No mode, no manager and NoLevel all end in a level of 0 or
// less, which hides the button.
void MainScreenInstantButtonSwitcher::DisplayBestLevel() {
    const Ref<GameMode>& mode = GetGameMode();
    const Ref<FreeUnitOfferManager> offers = mode ? mode->FreeUnitOfferManager() : nullptr;
    const int level = offers ? offers->GetBestAvailableFreeUnitLevel() : 0;
    if (level <= 0) return FreeVideoButton->Object().SetActive(false);

    FreeUnitImage->SetSprite(mode->GameModeSkin()->GetUnitSkinByLevel(level)->SpriteFront());
    FreeVideoButton->Object().SetActive(true);
    // Comes last because it ends in the button's own UpdateState. A level is known during the
    // cooldown too, and that call then hides or locks the button again.
    FreeVideoButton->Initialize(mode, level);
}

void FreeOfferCooldownDisplay::Describe(Fields& f) {
    f.Required("CooldownFill", CooldownFill).Required("FreeTag", FreeTag);
}

void FreeOfferCooldownDisplay::Update() {
    const Ref<GameMode> mode = GameMode::Current();
    const Ref<FreeUnitOfferManager> offers = mode ? mode->FreeUnitOfferManager() : nullptr;
    if (!offers || !offers->IsInitialized()) return;
    CooldownFill->SetFillAmount(offers->CooldownRemaining());
    // A finished cooldown is not enough: if no level can be offered, IsFreeUnitReady is false and
    // the tag stays hidden.
    FreeTag->SetActive(offers->CooldownRemaining() <= 0 && offers->IsFreeUnitReady());
}

// Subscribes here and not on being enabled, since the object switches itself off and must still
// hear when to come back. The signal reports changes only, hence the direct question at the end.
void ShowOnlyWhenRewardedAdAvailable::Awake() {
    if (const Ref<IAds> ads = AGame::Service<IAds>()) {
        ads->OnRewardedVideoAvailabilityChangeSignal.Add(this, [this](bool isReady) { Object().SetActive(isReady); });
    }
    Object().SetActive(VideoButton::IsRewardedVideoReady());
}

}  // namespace game
