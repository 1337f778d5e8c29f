/*
 * Picks a transition by the names of the two screens and plays a private copy of it.
 * PrepareTransition must have answered true before any phase is called, since the phases use
 * _current unchecked.
 */
#include "framework/view/screens/screen_transition.h"

#include <algorithm>

namespace framework {

REGISTER_TYPE(TransitionManager);

void TransitionPreset::Describe(Fields& f) {
    f.Required("FromScreen", FromScreen).Required("ToScreen", ToScreen).Required("Transition", Transition);
}

void TransitionManager::Describe(Fields& f) {
    AServiceManager::Describe(f);
    f("TransitionPresets", TransitionPresets);
}

bool TransitionManager::PrepareTransition(std::string_view oldScreen, std::string_view newScreen) {
    // Direction counts, and the first match wins over later duplicates.
    const auto preset = std::ranges::find_if(TransitionPresets, [&](const TransitionPreset& candidate) {
        return candidate.FromScreen == oldScreen && candidate.ToScreen == newScreen;
    });
    _current = preset != TransitionPresets.end() ? preset->Transition->Clone() : nullptr;
    return _current != nullptr;
}

Routine TransitionManager::OnOldScreenClosing(std::shared_ptr<ScreenDetail> screen) {
    return _current->OnOldScreenClosing(std::move(screen));
}

Routine TransitionManager::OnNewScreenLoaded(std::shared_ptr<ScreenDetail> screen) {
    return _current->OnNewScreenLoaded(std::move(screen));
}

Routine TransitionManager::Animate(bool deactivateOnComplete) {
    co_await _current->Animate(deactivateOnComplete);
    // The copy has to live until the animation has ended; afterwards another PrepareTransition is
    // needed.
    _current = nullptr;
}

}  // namespace framework
