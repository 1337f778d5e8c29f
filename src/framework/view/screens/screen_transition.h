#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/root/service.h"

namespace framework {

class ScreenDetail;

// The phases of the passage from one screen to another, in the order in which the screen manager runs them.
class IScreenTransition {
public:
    virtual ~IScreenTransition() = default;

    virtual Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail> screen) = 0;
    virtual void EnableTransitionOverlay() {}
    virtual Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail> screen) = 0;
    virtual bool DisposeOldScreenBeforeAnimation() const = 0;
    virtual Routine Animate(bool deactivateOnComplete) = 0;
};

class IScreenTransitionManager : public IScreenTransition {
public:
    // Answers whether there is a transition between the two; if so, the phases play it.
    virtual bool PrepareTransition(std::string_view oldScreen, std::string_view newScreen) = 0;
};

// A transition as content describes it. Each change plays a copy of its own.
class AScreenTransition : public Described, public IScreenTransition {
public:
    virtual std::unique_ptr<AScreenTransition> Clone() const = 0;
};

struct TransitionPreset {
    std::string FromScreen;
    std::string ToScreen;
    std::shared_ptr<AScreenTransition> Transition;

    void Describe(Fields& f);
};

// The service that picks the transition for each pair of screens.
class TransitionManager : public AServiceManager<IScreenTransitionManager>, public IScreenTransitionManager {
public:
    void Describe(Fields& f) override;

    bool PrepareTransition(std::string_view oldScreen, std::string_view newScreen) override;
    Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail> screen) override;
    void EnableTransitionOverlay() override { _current->EnableTransitionOverlay(); }
    Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail> screen) override;
    bool DisposeOldScreenBeforeAnimation() const override { return _current->DisposeOldScreenBeforeAnimation(); }
    Routine Animate(bool deactivateOnComplete) override;

    std::vector<TransitionPreset> TransitionPresets;

private:
    std::unique_ptr<AScreenTransition> _current;
};

}  // namespace framework
