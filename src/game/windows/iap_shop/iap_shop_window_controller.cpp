/*
 * Opens the shop's list at a chosen section and runs the narrator beside it. PrepareToOpenWindow
 * resets the tab state and jumps to the section through SelectTab, which also sets the narrator's
 * words. Once the window is open, scrolling is enabled and the narrator slides in, waits and
 * slides out. The tab state guards SelectTab against repeated choices and against a new one during
 * a glide.
 */
#include "game/windows/iap_shop/iap_shop_window_controller.h"

#include <stdexcept>

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"

namespace game {
namespace {

constexpr float ScrollDelaySeconds = 0.5f;

}  // namespace

REGISTER_TYPE(IAPShopWindowController);

void IAPShopWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("Scroller", _scroller)("ScrollSpeed", _scrollSpeed)("DefaultTab", _defaultTab);
    f("OffersRootObject", _offersRoot)("DiamondsRootObject", _diamondsRoot)("GoldBarsRootObject", _goldBarsRoot);
    f.Required("TutorTextBubble", _tutorTextBubble).Required("TutorTransform", _tutorTransform);
    f.Required("TutorShownPosition", _tutorShownPosition).Required("TutorHiddenPosition", _tutorHiddenPosition);
    f("TutorSlideDuration", _tutorSlideDuration)("TutorOvershoot", _tutorOvershoot);
    f("TutorHintSeconds", _tutorHintSeconds);
}

void IAPShopWindowController::PrepareToOpenWindow(const Payload& context) {
    // Without this reset, opening at the tab chosen last time would return early from SelectTab
    // and not scroll. A glide that was cut short would likewise leave its flag set and block each
    // later choice.
    _activeTab = IAPShopTabType::Undefined;
    _scrollingToTab = false;
    SelectTab(context.ValueOr(IAPShopWindowContext{_defaultTab}).TabToOpen, false);
}

void IAPShopWindowController::SelectTab(IAPShopTabType tab, bool scroll) {
    if (tab == _activeTab || _scrollingToTab) return;
    _activeTab = tab;
    const Ref<Transform> section = SectionOf(tab);
    // A missing section leaves the scroll position and the narrator's words as they were.
    if (!section) return;

    if (scroll) {
        StartRoutine(ScrollTo(ScrollPositionOf(*section)));
    } else {
        _scroller->SetScrollPosition(ScrollPositionOf(*section));
    }
    // The term is built from the enumerator's name, so Diamonds gives
    // Hints/DiamondsAreAlwaysNeeded. Renaming a tab means renaming its term.
    _tutorTextBubble->SetTerm(Term(fmt::format("Hints/{}AreAlwaysNeeded", EnumName(tab))));
}

Ref<Transform> IAPShopWindowController::SectionOf(IAPShopTabType tab) const {
    switch (tab) {
        case IAPShopTabType::Offers: return _offersRoot;
        case IAPShopTabType::Diamonds: return _diamondsRoot;
        case IAPShopTabType::GoldBars: return _goldBarsRoot;
        default: throw std::out_of_range("iapShopTabType");
    }
}

// The list and its sections have their pivots at the top.
float IAPShopWindowController::ScrollPositionOf(const Transform& section) const {
    // Brings the layout up to date first, since the section's position is measured right after.
    Canvas::ForceUpdateAll();
    // With the pivots at the top, a section further down has a negative y: -300 becomes a scroll
    // position of 300, or 250 if the list can scroll no further than that.
    return Clamp(-_scroller->Content().InverseTransformPoint(section.Position()).y, 0, _scroller->ScrollSize());
}

Routine IAPShopWindowController::ScrollTo(float position) {
    co_await Seconds(ScrollDelaySeconds);
    _scrollingToTab = true;
    // The exact comparison ends because MoveTowards lands on the target itself. At a speed of 100,
    // a distance of 50 takes half a second. The speed must be above 0, or the loop would go on.
    for (float now = _scroller->ScrollPosition(); now != position;) {
        now = MoveTowards(now, position, _scrollSpeed * Time::UnscaledDelta());
        _scroller->SetScrollPosition(now);
        co_await NextFrame();
    }
    _scrollingToTab = false;
}

void IAPShopWindowController::OnWindowOpened() {
    _scroller->SetEnabled(true);
    _tutorHintAnimation = StartRoutine(ShowNarrator());
}

void IAPShopWindowController::OnWindowClosed(bool) {
    _scroller->SetEnabled(false);
    // Stops a narrator who is still waiting, so he does not start to slide out of a closed window.
    _tutorHintAnimation.Stop();
}

bool IAPShopWindowController::HandleGameEvent(std::string_view eventId, const Payload& param) {
    // The base class still acts on the event, but its answer is not used.
    WindowControllerExtended::HandleGameEvent(eventId, param);
    return true;
}

Routine IAPShopWindowController::ShowNarrator() {
    SlideNarrator(*_tutorShownPosition, Ease::OutBack);
    // The slide is not waited for, so its time counts in this pause: with the defaults of 7 and 2
    // seconds, the narrator rests for about 5.
    co_await Seconds(_tutorHintSeconds);
    SlideNarrator(*_tutorHiddenPosition, Ease::InBack);
}

void IAPShopWindowController::SlideNarrator(const Transform& place, Ease ease) {
    TweenMove(*_tutorTransform, place.Position(), _tutorSlideDuration).SetEase(ease, _tutorOvershoot);
}

}  // namespace game
