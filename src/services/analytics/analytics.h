#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "framework/core/events/event_aggregator.h"
#include "framework/core/root/service.h"
#include "services/prelude.h"

namespace services {

// One named value of an analytics event.
struct AnalyticsParameter {
    using Number = std::variant<std::int32_t, std::int64_t, double, std::string>;

    AnalyticsParameter(std::string name, std::int32_t value) : ParameterName(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, std::int64_t value) : ParameterName(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, double value) : ParameterName(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, std::string value) : ParameterName(std::move(name)), Value(std::move(value)) {}

    std::string ParameterName;
    Number Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// A parameter list may hold gaps: what could not be worked out is simply not sent.
using AnalyticsParameters = std::vector<std::optional<AnalyticsParameter>>;

// Where analytics go.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, double value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
};

// Base of the back ends that sit on objects. The single-parameter forms come to the list form unless a back end
// wants them apart.
class AAnalyticsImplementation : public Component, public IAnalytics {
public:
    using IAnalytics::LogEvent;
    void LogEvent(const std::string& name) override { LogEvent(name, AnalyticsParameters{}); }
    void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override;
};

// Hands every call to each of its back ends, in order.
class MultiAnalyticsManager : public AAnalyticsImplementation {
public:
    void Describe(Fields& f) override { f("Implementations", Implementations); }

    using AAnalyticsImplementation::LogEvent;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;

    std::vector<Ref<AAnalyticsImplementation>> Implementations;

private:
    template <class Call>
    void ForEach(const Call& call) const {
        for (const Ref<AAnalyticsImplementation>& target : Implementations) {
            if (target) call(*target);
        }
    }
};

// The game's analytics service. It forwards what it is given, drops a screen view that repeats the last one, and
// undoes every registration made through it when it goes. A derived manager turns the game's events into analytics.
class BaseAnalyticsManager : public AServiceManager<BaseAnalyticsManager>, public IAnalytics {
public:
    void Describe(Fields& f) override;

    Ref<AAnalyticsImplementation> Implementation() const { return _implementation; }
    const std::optional<std::string>& LastScreenClass() const { return _lastScreenClass; }

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;

    static AnalyticsParameter Param(std::string name, std::int32_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Param(std::string name, std::int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Param(std::string name, double value) { return {std::move(name), value}; }
    static AnalyticsParameter Param(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    // "timeInGame": the engaged seconds, or nothing when they are not known.
    std::optional<AnalyticsParameter> ParamTimeInGame() const;

protected:
    // The engaged seconds of the player, for those who are tracked. The game knows them; the base does not.
    virtual std::optional<std::int64_t> EngagedSeconds() const { return std::nullopt; }
    // Where the game's events arrive.
    virtual Ref<EventAggregator> Events() const = 0;

    // Each is undone when the manager goes.
    template <Event T>
    void RegisterEventHandler(const EventHandler<T>& handler) {
        const Ref<EventAggregator> events = Events();
        if (!events) return;
        events->Register<T>(handler, HandlerPriority::Normal);
        _cleanUp.push_back([events, handler] {
            if (events) events->Unregister<T>(handler);
        });
    }
    template <Event T, class Owner, class Method>
    void RegisterEventHandler(Owner* owner, Method method) {
        RegisterEventHandler<T>(EventHandler<T>(owner, method));
    }
    // A signal that belongs to an object names it, so that the listener is only taken off while the signal exists.
    // Either a Signal or a PerRunSignal.
    template <class AnySignal, class Owner, class Method>
    void RegisterSignalListener(AnySignal& signal, Owner* owner, Method method, Ref<Tracked> signalOwner = {}) {
        signal.Add(owner, method);
        const bool owned = static_cast<bool>(signalOwner);
        _cleanUp.push_back([&signal, owner, method, owned, signalOwner] {
            if (!owned || signalOwner) signal.Remove(owner, method);
        });
    }
    void AddCleanUp(std::function<void()> action) { _cleanUp.push_back(std::move(action)); }

    void OnDestroy() override;

private:
    Ref<AAnalyticsImplementation> _implementation;
    std::optional<std::string> _lastScreenName;
    std::optional<std::string> _lastScreenClass;
    std::vector<std::function<void()>> _cleanUp;
};

}  // namespace services
