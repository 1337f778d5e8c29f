/*
 * Developer shortcuts for scene buttons: they add currency, experience or a slot, force a merge,
 * open the prestige window and step through languages. ADebugButton listens while it is enabled
 * and hands a press to the virtual OnPressed if the developer tools are on. The handlers look up
 * the current mode and wallet at the time of the press, so they keep no references to them, and
 * they return quietly when what they need is absent.
 */
#include "game/windows/debug/debug_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/locale/localization.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "framework/view/helpers/ui_helpers.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(DebugButtonHider);
REGISTER_TYPE(AddCurrencyTest);
REGISTER_TYPE(DebugAddSlot);
REGISTER_TYPE(DebugSkipToNextLvl);
REGISTER_TYPE(PrestigeWindowCheat);
REGISTER_TYPE(LanguageSwitcher);

// The running test comes first, so the options are read only while the engine runs.
bool DeveloperToolsEnabled() {
    return Engine::IsRunning() && Engine::Options().DeveloperTools;
}

void DebugButtonHider::OnEnable() {
    // Tested only on enabling: an object hidden here does not reappear by itself when the tools
    // are turned on later.
    if (!DeveloperToolsEnabled()) Object().SetActive(false);
}

void ADebugButton::OnEnable() {
    // A component on an object without a button is allowed and simply hears no taps.
    if (const Ref<Button> button = GetComponent<Button>()) button->OnClick.Add(this, &ADebugButton::Press);
}

void ADebugButton::OnDisable() {
    if (const Ref<Button> button = GetComponent<Button>()) button->OnClick.RemoveAll(this);
}

void ADebugButton::Press() {
    // Asked again at each press, so turning the tools off also silences buttons that are already
    // listening.
    if (DeveloperToolsEnabled()) OnPressed();
}

void AddCurrencyTest::Describe(Fields& f) {
    f("Id", Id)("FixedValueToAdd", FixedValueToAdd)("AddsFixedValue", AddsFixedValue);
}

void AddCurrencyTest::OnPressed() {
    if (AddsFixedValue) return AddFixedValue();
    const Ref<GameMode> mode = GameMode::Current();
    const Ref<Currency> wallet = Currency::Instance();
    if (!mode || !wallet) return;
    const Vec3 from = GetCanvasPosition(GetTransform());
    switch (Id) {
        // Undefined stands for player experience here and in the two methods below. The gain is a
        // tenth to a quarter of what GetCurrentCurrency returns, rounded up so that small values
        // still count: 5 gives 1 or 2.
        case GameModeCurrencyID::Undefined:
            mode->Economy()->AddPlayerXP(
                static_cast<int>(std::ceil(GetCurrentCurrency(Id) * _random.Range(0.1f, 0.25f))), from);
            break;
        case GameModeCurrencyID::Primary:
            // Scales with the coins held: 1000 give about 600 to 1500, and an empty wallet gives
            // nothing.
            wallet->AddCurrency(mode->PrimaryCurrency(), wallet->Coins() * _random.Range(0.6f, 1.5f), from, true);
            break;
        case GameModeCurrencyID::Rare: wallet->AddCurrency(mode->RareCurrency(), 123, from, true); break;
        case GameModeCurrencyID::Prestige: wallet->AddCurrency(CurrencyID::TownTools, 6, from, true); break;
        case GameModeCurrencyID::PrestigeKeys: wallet->AddCurrency(CurrencyID::TownKeys, 1, from, true); break;
        case GameModeCurrencyID::Special: break;
    }
}

void AddCurrencyTest::AddCurrency(GameModeCurrencyID id, double amount) {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode) return;
    // Experience is rounded up, so 2.1 becomes 3, and it is capped at 1 << 30, or 1,073,741,824,
    // which still fits an int.
    if (id == GameModeCurrencyID::Undefined) {
        // Saturates, as the experience is a whole number.
        mode->Economy()->AddPlayerXP(static_cast<int>(std::min(std::ceil(amount), double{1 << 30})));
        return;
    }
    if (const Ref<Currency> wallet = Currency::Instance()) {
        wallet->AddCurrency(GameMode::GetGameModeCurrency(id), amount, GetCanvasPosition(GetTransform()), true);
    }
}

double AddCurrencyTest::GetCurrentCurrency(GameModeCurrencyID id) const {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode) return 0;
    // For experience this is the next level's requirement, not an amount that the player holds.
    if (id == GameModeCurrencyID::Undefined) return mode->Economy()->GetPlayerNextLevelXPRequirement();
    const Ref<Currency> wallet = Currency::Instance();
    return wallet ? wallet->GetCurrency(GameMode::GetGameModeCurrency(id)) : 0;
}

void DebugAddSlot::OnPressed() {
    if (const Ref<GameMode> mode = GameMode::Current(); mode && mode->SlotManager()) {
        mode->SlotManager()->AddSlotController(true);
    }
}

void DebugSkipToNextLvl::Describe(Fields& f) {
    f("MinLvl", MinLvl);
}

void DebugSkipToNextLvl::OnPressed() {
    const Ref<GameMode> mode = GameMode::Current();
    // The merge needs two slots, numbers 0 and 1, so a smaller board is left alone.
    if (!mode || !mode->SlotManager() || mode->SlotManager()->Slots().size() < 2) return;
    // The merge of an earlier press may have left this window open, so it is closed at once before
    // the next merge.
    TavrinGame::WindowMgr()->CloseWindowImmediately(WindowID::NewUnitDiscovered);
    // With 4 as the last level discovered and a MinLvl of 10, both slots get a unit of level 9,
    // one below the wanted level. Once the player is past MinLvl - 1, the last discovered level
    // counts instead.
    const int level = std::max(mode->Economy()->CurrentLastUnitLevelDiscovered(), MinLvl - 1);
    SlotController& first = *mode->SlotManager()->GetSlotController(0);
    SlotController& second = *mode->SlotManager()->GetSlotController(1);
    for (SlotController* slot : {&first, &second}) {
        // Whatever the first two slots held is discarded, so that each receives its unit empty.
        mode->SlotContentManager()->RemoveContentFromSlot(*slot);
        mode->SlotContentManager()->AddUnitToSlot(level, *slot);
    }
    // The merge itself is the board's own: experience, the new-car window and all.
    mode->SlotInteractionManager()->ProcessSlotInteraction(first, second);
}

void PrestigeWindowCheat::OpenPrestigeWindow() {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::Prestige);
}

void LanguageSwitcher::Describe(Fields& f) {
    f("Languages", Languages);
}

// Goes round the list in order: with en, de and fr, en leads to de and fr back to en. A current
// language outside the list also leads to the first entry, and an empty list returns the current
// one.
std::string LanguageSwitcher::NextLanguage(const std::string& current) const {
    if (Languages.empty()) return current;
    const auto found = std::ranges::find(Languages, current);
    // The end test has to come first, as stepping past the end iterator is undefined.
    if (found == Languages.end() || std::next(found) == Languages.end()) return Languages.front();
    return *std::next(found);
}

void LanguageSwitcher::SwitchLanguage() {
    if (Languages.empty()) return;
    const std::string next = NextLanguage(Localization::CurrentLanguage().Code);
    // A listed code that the localization does not know leaves the language as it is.
    if (Localization::FindLanguage(next)) Localization::SetLanguage(next);
}

}  // namespace game
