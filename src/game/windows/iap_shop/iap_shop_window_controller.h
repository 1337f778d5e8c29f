#pragma once

#include "engine/anim/ease.h"
#include "game/hud/windows/window_contexts.h"
#include "game/hud/windows/window_controller_extended.h"

namespace engine {
class Localize;
class ScrollView;
}  // namespace engine

namespace game {

// The real-money shop: one long list of sections. A narrator slides in with a word on the one that it opens at.
class IAPShopWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

    // Glides to the section, or jumps there. A section that the window lacks is selected and nothing more.
    void SelectTab(IAPShopTabType tab, bool scroll);

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowOpened() override;
    void OnWindowClosed(bool onPreload) override;
    // Everything that the cards send up ends here.
    bool HandleGameEvent(std::string_view eventId, const Payload& param) override;

    Ref<Transform> SectionOf(IAPShopTabType tab) const;
    float ScrollPositionOf(const Transform& section) const;
    Routine ScrollTo(float position);
    Routine ShowNarrator();
    void SlideNarrator(const Transform& place, Ease ease);

    Ref<ScrollView> _scroller;
    float _scrollSpeed = 100;
    Ref<Transform> _offersRoot;
    Ref<Transform> _diamondsRoot;
    Ref<Transform> _goldBarsRoot;
    IAPShopTabType _defaultTab = IAPShopTabType::Diamonds;

    Ref<Localize> _tutorTextBubble;
    Ref<Transform> _tutorTransform;
    Ref<Transform> _tutorShownPosition;
    Ref<Transform> _tutorHiddenPosition;
    float _tutorSlideDuration = 2;
    float _tutorOvershoot = DefaultOvershoot;
    float _tutorHintSeconds = 7;

    IAPShopTabType _activeTab = IAPShopTabType::Undefined;
    bool _scrollingToTab = false;
    RoutineHandle _tutorHintAnimation;
};

}  // namespace game
