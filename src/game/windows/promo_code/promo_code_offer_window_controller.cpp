/*
 * Offers a chest that opens after a video. Watching it leads to Submit, which has the
 * CodeChestManager check the code; acceptance shows the reward and the claim button, refusal
 * brings the chest back with a message. The chest, the loading overlay and the reward take turns,
 * so each step hides the one before it. Remote config decides whether the video button appears at
 * all.
 */
#include "game/windows/promo_code/promo_code_offer_window_controller.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "framework/core/root/game.h"
#include "game/hud/buttons/video_button.h"
#include "game/model/displays/currency_display.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {
namespace {

std::optional<GetCodeButtonType> ReadButtonType(std::string text) {
    // Works on its own copy, so "Video" and "VIDEO" both match. The parameter is unsigned because
    // std::tolower is undefined for negative values, which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "link" || text == "0") return GetCodeButtonType::Link;
    if (text == "video" || text == "1") return GetCodeButtonType::Video;
    if (text == "both" || text == "2") return GetCodeButtonType::Both;
    return std::nullopt;
}

}  // namespace

REGISTER_TYPE(PromoCodeOfferWindowController);

void PromoCodeOfferWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("GetTheCodeVideoButton", _getTheCodeVideoButton).Required("ClaimButton", _claimButton);
    f("CodeInvalidText", _codeInvalidText)("CodeTakenText", _codeTakenText)("Hint", _hint);
    f.Required("Chest", _chest).Required("LoadingOverlay", _loadingOverlay).Required("Reward", _reward);
    f.Required("RewardedCurrency", _rewardedCurrency);
}

GetCodeButtonType PromoCodeOfferWindowController::ActiveGetCodeButtonType() {
    const auto text = RemoteConfigFetcher::GetValueNow<std::string>("promo_code_button_type");
    // A missing value falls back to the video silently; an unreadable one does so with a warning.
    if (!text) return GetCodeButtonType::Video;
    const auto type = ReadButtonType(*text);
    if (!type) Log::Warning("promo_code_button_type: '{}' names no button; the video is offered", *text);
    return type.value_or(GetCodeButtonType::Video);
}

void PromoCodeOfferWindowController::PrepareToOpenWindow(const Payload&) {
    const GetCodeButtonType type = ActiveGetCodeButtonType();
    // Both keeps the video button just as Video does; only Link hides it.
    _getTheCodeVideoButton->Object().SetActive(type != GetCodeButtonType::Link);
    // Added here and removed in OnWindowClosed. The two must stay paired, or a reopened window
    // would submit twice for one video.
    _getTheCodeVideoButton->SignalVideoWatched.Add(this, &PromoCodeOfferWindowController::OnVideoWatched);
    _claimButton->OnClick.Add(this, &PromoCodeOfferWindowController::OnClaimClicked);
    _claimButton->Object().SetActive(false);
    // OnClaimClicked leaves the button disabled, so it has to be enabled again for the next
    // opening.
    _claimButton->SetInteractable(true);
    for (const Ref<SceneObject>& hidden : {_codeInvalidText, _codeTakenText, _reward, _loadingOverlay}) {
        // The two message texts are optional.
        if (hidden) hidden->SetActive(false);
    }
    _chest->SetActive(true);
    if (_hint) _hint->SetActive(true);
}

void PromoCodeOfferWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    if (_getTheCodeVideoButton) {
        _getTheCodeVideoButton->SignalVideoWatched.Remove(this, &PromoCodeOfferWindowController::OnVideoWatched);
    }
    if (_claimButton) _claimButton->OnClick.Remove(this, &PromoCodeOfferWindowController::OnClaimClicked);
}

// The close button stays: a player who leaves now finds the chest where it was.
void PromoCodeOfferWindowController::OnVideoWatched() {
    // Hidden before submitting, so one video leads to one check. OnCodeRefused does not bring it
    // back; PrepareToOpenWindow does.
    _getTheCodeVideoButton->Object().SetActive(false);
    Submit();
}

void PromoCodeOfferWindowController::Submit() {
    _chest->SetActive(false);
    _loadingOverlay->SetActive(true);
    const Ref<CodeChestManager> chests = AGame::Service<CodeChestManager>();
    if (!chests) throw std::logic_error("[PromoCodeOfferWindowController] There is no CodeChestManager");
    // This window has no field to type in, so the first argument is empty. The overlay stays up
    // until one of the callbacks runs.
    chests->CheckCode(
        {}, [this](const CurrencyAmount& reward) { OnCodeAccepted(reward); },
        [this](PromoCodeSubmitFailType failType) { OnCodeRefused(failType); });
}

void PromoCodeOfferWindowController::OnCodeAccepted(const CurrencyAmount& reward) {
    _loadingOverlay->SetActive(false);
    if (_hint) _hint->SetActive(false);
    _reward->SetActive(true);
    _rewardedCurrency->SetCurrency(reward);
    _claimButton->Object().SetActive(true);
}

void PromoCodeOfferWindowController::OnCodeRefused(PromoCodeSubmitFailType failType) {
    _loadingOverlay->SetActive(false);
    _chest->SetActive(true);
    // The cases return instead of breaking, so that only an unlisted type reaches the throw below.
    switch (failType) {
        case PromoCodeSubmitFailType::WrongCode:
            if (_codeInvalidText) _codeInvalidText->SetActive(true);
            return;
        case PromoCodeSubmitFailType::CodeAlreadyUsed:
            if (_codeTakenText) _codeTakenText->SetActive(true);
            return;
    }
    throw std::invalid_argument("unknown failType");
}

void PromoCodeOfferWindowController::OnClaimClicked() {
    // Disabled first, so that a second click while the window closes cannot claim again.
    _claimButton->SetInteractable(false);
    // Without a manager the claim is skipped and the window still closes, whereas Submit throws.
    if (const Ref<CodeChestManager> chests = AGame::Service<CodeChestManager>()) chests->ClaimCode();
    CloseWindow();
}

}  // namespace game
