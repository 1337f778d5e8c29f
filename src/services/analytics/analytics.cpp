/*
 * Carries analytics calls from the game's service to one or many back ends. BaseAnalyticsManager
 * passes calls on to its _implementation; AAnalyticsImplementation folds the single-parameter
 * forms into a list of one, and MultiAnalyticsManager repeats the list form for each target it
 * holds. The manager also keeps the last screen, to drop repeats, and the clean-up actions
 * gathered by registrations, which OnDestroy runs.
 */
#include "services/analytics/analytics.h"

#include <exception>

#include "engine/core/fields.h"

namespace services {

REGISTER_TYPE(MultiAnalyticsManager);

// A back end that overrides only the list form still receives these calls. The separate overloads
// keep the value's exact type in the variant: a 32-bit 3 is held as std::int32_t, not widened to
// 64 bits or to double.
void AAnalyticsImplementation::LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) {
    LogEvent(name, AnalyticsParameters{AnalyticsParameter(parameterName, value)});
}

void AAnalyticsImplementation::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
    LogEvent(name, AnalyticsParameters{AnalyticsParameter(parameterName, value)});
}

void AAnalyticsImplementation::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    LogEvent(name, AnalyticsParameters{AnalyticsParameter(parameterName, value)});
}

void AAnalyticsImplementation::LogEvent(const std::string& name, const std::string& parameterName,
                                        const std::string& value) {
    LogEvent(name, AnalyticsParameters{AnalyticsParameter(parameterName, value)});
}

void MultiAnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // The base has already folded single-parameter calls into a list, so they arrive here too, and
    // a target's own single-parameter overrides are not reached this way.
    ForEach([&](AAnalyticsImplementation& target) { target.LogEvent(name, parameters); });
}

void MultiAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
    ForEach([&](AAnalyticsImplementation& target) { target.SetUserProperty(propertyName, value); });
}

void MultiAnalyticsManager::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    ForEach([&](AAnalyticsImplementation& target) { target.SetCurrentScreen(screenName, screenClass); });
}

void BaseAnalyticsManager::Describe(Fields& f) {
    AServiceManager<BaseAnalyticsManager>::Describe(f);
    f("Implementation", _implementation);
}

// Without a back end, events go nowhere: a build may well carry none.
void BaseAnalyticsManager::LogEvent(const std::string& name) {
    if (_implementation) _implementation->LogEvent(name);
}

void BaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) {
    // Calls the matching overload instead of building a list, so that a back end which treats
    // single parameters apart still gets them in that form.
    if (_implementation) _implementation->LogEvent(name, parameterName, value);
}

void BaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
    if (_implementation) _implementation->LogEvent(name, parameterName, value);
}

void BaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    if (_implementation) _implementation->LogEvent(name, parameterName, value);
}

void BaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                    const std::string& value) {
    if (_implementation) _implementation->LogEvent(name, parameterName, value);
}

void BaseAnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (_implementation) _implementation->LogEvent(name, parameters);
}

void BaseAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
    if (_implementation) _implementation->SetUserProperty(propertyName, value);
}

void BaseAnalyticsManager::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    // Name and class must both match to count as a repeat. Before the first call both fields are
    // empty optionals, which equal no string, so the first screen gets through.
    if (_lastScreenName == screenName && _lastScreenClass == screenClass) return;
    if (_implementation) _implementation->SetCurrentScreen(screenName, screenClass);
    // Remembered even without a back end, so LastScreenClass keeps following the screens.
    _lastScreenName = screenName;
    _lastScreenClass = screenClass;
}

std::optional<AnalyticsParameter> BaseAnalyticsManager::ParamTimeInGame() const {
    const std::optional<std::int64_t> seconds = EngagedSeconds();
    // An unknown time becomes a gap in the parameter list, whereas zero seconds is a known value
    // and is sent.
    if (!seconds) return std::nullopt;
    return Param("timeInGame", *seconds);
}

void BaseAnalyticsManager::OnDestroy() {
    AServiceManager<BaseAnalyticsManager>::OnDestroy();
    // Every registration is undone, even when one of them fails.
    std::vector<std::function<void()>> actions = std::move(_cleanUp);
    // A moved-from vector has unspecified contents, so it is emptied explicitly. The loop walks
    // the local vector, which an action that adds a clean-up cannot disturb.
    _cleanUp.clear();
    for (const std::function<void()>& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("Analytics could not undo a registration: {}", error.what());
        }
    }
}

}  // namespace services
