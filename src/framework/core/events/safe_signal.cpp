/*
 * Holds and calls the untyped listeners of a safe signal, the lasting ones before the one-shot
 * ones.
 */
#include "framework/core/events/safe_signal.h"

namespace framework {

void BaseSafeSignal::RemoveAllListeners() {
    _baseListeners.clear();
    _onceBaseListeners.clear();
}

void BaseSafeSignal::DispatchToBaseListeners(const std::vector<std::any>& arguments) {
    // Loops over a copy, because a listener may add or remove listeners.
    for (const BaseListener& listener : std::vector(_baseListeners)) listener(*this, arguments);
    for (const BaseListener& listener : std::vector(_onceBaseListeners)) listener(*this, arguments);
    _onceBaseListeners.clear();
}

}  // namespace framework
