/*
 * Shows a newly reached unit being built from its parts, between the two units merged into it and
 * a glimpse of the next level. Opening settles the context first, then the mode's layout, then
 * fills that layout and hands the unit's view to the build controller, whose completion signal
 * leads to the celebration and the hint to close. Closing swaps the view for a still to free
 * textures, and once closed the window undoes all of this in an order that keeps the skin and the
 * layout until their last use.
 */
#include "game/windows/new_unit/new_unit_discovered_window_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/stored_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/still_of.h"
#include "engine/ui/text/text.h"
#include "game/board/hints/hand_controller.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/windows/new_unit/build_anim_controller.h"
#include "game/windows/new_unit/build_anim_template.h"
#include "game/world/pools/pools.h"
#include "game/world/pools/template_switcher.h"
#include "game/world/skins/current_skin.h"
#include "game/world/views/unit_view.h"

namespace game {
namespace {

// Without a value from the remote config, skipping is off.
bool IsSkippingAllowed() {
    return RemoteConfigFetcher::GetValueNow<bool>("allow_skip_merge_anim").value_or(false);
}

// Used when the window is opened without a context: it shows the highest level discovered in the
// current mode.
NewUnitDiscoveredContext LatestDiscovery() {
    GameMode& mode = *GameMode::Current();
    return {mode.Economy()->CurrentLastUnitLevelDiscovered(), mode.GameModeSkin(), mode.Economy()};
}

}  // namespace

REGISTER_TYPE(NewUnitDiscoveredWindowController);

void NewUnitDiscoveredWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("BuildAnimTemplateSwitcher", _buildAnimTemplateSwitcher);
    f.Required("BgBase", _backdrop.BgBase).Required("BgGradient", _backdrop.BgGradient);
    f("GlowImages", _backdrop.GlowImages).Required("GlowParticles", _backdrop.GlowParticles);
    f("TitleLocalize", _titleLocalize)("TitleTerm", _titleTerm)("CloseButton", _closeButton);
    f("CloseHint", _closeHint)("CloseHintTarget", _closeHintTarget)("CloseHintDelay", _closeHintDelay);
}

void NewUnitDiscoveredWindowController::PrepareToOpenWindow(const Payload& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // Set at every opening, because OnBuildComplete leaves it true.
    CloseWindowOnBackPress = IsSkippingAllowed();
    if (_closeButton) _closeButton->SetActive(CloseWindowOnBackPress);
    if (_titleLocalize && _titleTerm) _titleLocalize->SetTerm(_titleTerm->Term());

    const auto* given = context.Find<NewUnitDiscoveredContext>();
    // A copy is kept, as the skin and the economy are needed until OnWindowClosed.
    _context = given ? *given : LatestDiscovery();
    const AGameModeSkin& skin = *_context.GameModeSkin;
    // The calls below write into this layout, so it has to be chosen before them.
    _holder = _buildAnimTemplateSwitcher->SetCurrentInstance<BuildAnimTemplate>(skin.UnitBuildAnimTemplate);

    const std::shared_ptr<AUnitSkinDefinition> unit = skin.GetUnitSkinByLevel(_context.NewUnitLevel);
    skin.ReskinNewUnitDiscoveredWindow(*unit, _backdrop);
    ShowNeighbours();
    ShowCaptions(*unit);
    BeginBuilding(*unit);
    Sound::Play(CurrentSounds().MergeEffectInWindow);
}

// For a new level 7, both old units show level 6 and the teaser shows level 8. There must be a
// skin for the level below the new one, since its sprite is read without a test.
void NewUnitDiscoveredWindowController::ShowNeighbours() {
    const int level = _context.NewUnitLevel;
    const std::shared_ptr<Sprite> merged = _context.GameModeSkin->GetUnitSkinByLevel(level - 1)->SpriteFront();
    _holder->OldUnit1->SetSprite(merged);
    _holder->OldUnit2->SetSprite(merged);

    // At the highest level there is nothing to hint at, so the teaser is hidden and no skin is
    // asked for beyond the range.
    const bool hasNext = level < _context.Economy->GetMaxUnitLevel();
    SceneObject& teaser = _holder->NextUnitTeaser ? *_holder->NextUnitTeaser : _holder->NextUnit->Object();
    teaser.SetActive(hasNext);
    if (!hasNext) return;
    _holder->NextUnit->SetSprite(_context.GameModeSkin->GetUnitSkinByLevel(level + 1)->SpriteFront());
    if (_holder->NextUnitLevel) _holder->NextUnitLevel->SetText(std::to_string(level + 1));
}

void NewUnitDiscoveredWindowController::ShowCaptions(const AUnitSkinDefinition& unit) {
    if (_holder->UnitName) _holder->UnitName->SetText(unit.DisplayName.Translate());
    if (_holder->UnitLevel) _holder->UnitLevel->SetText(std::to_string(_context.NewUnitLevel));
    if (_holder->EarningsPerSecond) {
        const double earnings = _context.Economy->GetUnitDefinition(_context.NewUnitLevel).EarningsPerSec();
        _holder->EarningsPerSecond->SetCurrency(GameMode::GetGameModeCurrency(GameModeCurrencyID::Primary), earnings);
    }
}

void NewUnitDiscoveredWindowController::BeginBuilding(const AUnitSkinDefinition& unit) {
    const AGameModeSkin& skin = *_context.GameModeSkin;
    const Ref<SceneObject> view = Pools::SpawnBuildPart(*skin.GetUnitBuildAnimTemplate(unit), _holder->BuildWrapper);
    view->GetTransform().SetLocalPosition(Vec3(0));
    _unitView = view->GetComponent<AUnitView>();
    _unitView->ApplySkin(unit, skin.GetRoofNumber(unit));

    BuildAnimController& builder = *_holder->BuildAnimController;
    // This only prepares the build. It starts when the layout switches on the builder's object,
    // which by then must have its animation.
    builder.InitializeForUnit(skin.UnitBuildAnimation, unit, *_unitView, view->GetComponent<Animator>());
    // Removed again in OnWindowClosed, so that a layout used for a second opening does not report
    // its completion twice.
    builder.SignalOnComplete.Add(this, &NewUnitDiscoveredWindowController::OnBuildComplete);
}

// From here on the window can be closed by the back press, whatever the remote config says. The
// delayed hint is kept so that closing early can stop it.
void NewUnitDiscoveredWindowController::OnBuildComplete() {
    if (_holder->MergeAnim) _holder->MergeAnim->SetTrigger("Complete");
    Sound::Play(CurrentSounds().SuccessCelebration);
    CloseWindowOnBackPress = true;
    _pendingCloseHint = CallAfter(_closeHintDelay, {this, &NewUnitDiscoveredWindowController::ShowCloseHint});
}

void NewUnitDiscoveredWindowController::ShowCloseHint() {
    if (_closeHint) _closeHint->ShowTapGuide(_closeHintTarget->Position(), Tween::Endless);
}

// Covers both cases: a hint still waiting for its delay, and one already running.
void NewUnitDiscoveredWindowController::StopCloseHint() {
    _pendingCloseHint.Stop();
    if (_closeHint) _closeHint->CancelRunningSequence();
}

// The window covers the board while it is open, and the board is not drawn under it; as it closes, the board comes
// back under it. The new unit drawn from its parts takes pages of its own, tens of megabytes with fine ones: for the
// frames of the closing it is shown as a still of itself, drawn once as it stands, and every page goes before the
// board's and the window's are loaded again, so that the parts' never lie beside the board's.
void NewUnitDiscoveredWindowController::OnWindowClosing() {
    WindowControllerExtended::OnWindowClosing();
    // The swap runs just before the next draw, by which time things may have changed, so
    // ShowUnitAsStill checks the state again.
    if (_unitView) Graphics::BeforeNextDraw({this, [this] { ShowUnitAsStill(); }});
}

void NewUnitDiscoveredWindowController::ShowUnitAsStill() {
    // Nothing is swapped if the window is no longer closing, the view is gone or not visible, or a
    // still has already been made.
    if (State() != WindowState::Closing || !_unitView || _unitStill || !_unitView->Object().IsActiveInHierarchy()) {
        return;
    }
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera) return;
    _unitStill = ReplaceWithStill(_unitView->Object(), *camera);
    // Without a still the unit itself goes on being drawn, so its textures must stay. They are
    // released only after the still has been made from them.
    if (!_unitStill) return;
    StoredTexture::ReleaseAll();
    StoredTexture::KeepOnlyThoseDrawnNext();
}

void NewUnitDiscoveredWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    StopCloseHint();
    if (_unitView) {
        // The still is removed before the view goes back to the pool, so that the next user of the
        // view does not get it along with a still.
        RemoveStill(_unitStill, _unitView->Object());
        Pools::DespawnBuildPart(_unitView->Object());
    }
    _unitView.Reset();
    // A window that has only been preloaded has no layout yet, and nothing to undo.
    if (!_holder) return;

    if (_holder->MergeAnim) _holder->MergeAnim->SetTrigger("Reset");
    _holder->BuildAnimController->SignalOnComplete.RemoveAll(this);
    // Needs the skin from the context and the same backdrop that was reskinned at opening, so the
    // context is cleared only after it.
    _context.GameModeSkin->UnReskinNewUnitDiscoveredWindow(_backdrop);
    _holder.Reset();
    _context = {};
}

}  // namespace game
