/*
 * Ties a record to its window instance, passes state and focus on to the controller, and strips
 * the record again for reuse. LoadWindow gives record and controller the same id and listens for
 * close requests, and DestroyInstance cuts both ties. A close request only stores the answer and
 * the callback here, then goes out through the static signal; whoever closes the window collects
 * them later with TakeFarewell.
 */
#include "framework/view/windows/window_detail.h"

#include "engine/scene/assets.h"
#include "framework/view/helpers/object_helpers.h"
#include "framework/view/windows/window_controller.h"

namespace framework {
namespace {

PerRun<int> lastUniqueId;

// The template is switched off while it is copied, so that the copy starts out inactive. Its own
// flag is put back afterwards, because later copies are made from the same template.
Ref<SceneObject> InstantiateInactive(SceneObject& original, SceneObject& parent) {
    const bool wasActive = original.IsActiveSelf();
    original.SetActive(false);
    const Ref<SceneObject> instance = Instantiate(original, parent);
    original.SetActive(wasActive);
    return instance;
}

}  // namespace

bool WindowDetail::LoadWindow(const std::shared_ptr<WindowDefinition>& definition, SceneObject& parent) {
    const Ref<SceneObject> original = Assets::FindTemplate(definition->ResourcePath);
    if (!original || !original->GetComponent<BaseWindowController>()) {
        Log::Error("Window '{}': '{}' is not a template with a window controller", definition->ID,
                   definition->ResourcePath);
        return false;
    }

    const Ref<SceneObject> root = InstantiateInactive(*original, parent);
    SetLayer(*root, parent.Layer(), true);
    _definition = definition;
    _uniqueId = ++*lastUniqueId;
    _controller = root->GetComponent<BaseWindowController>();
    _controller->_uniqueWindowId = _uniqueId;
    _controller->OnCloseRequestSignal.Add(this, &WindowDetail::OnCloseRequest);
    // OpenBehavior only shows a window of this kind and does not activate it, so that has to
    // happen here. The id and the close listener are already in place by then.
    if (definition->PoolingBehaviour == WindowHidingBehaviour::Hide) root->SetActive(true);
    return true;
}

void WindowDetail::Recycle() {
    DestroyInstance();
    OnOpened.Clear();
    OnClosing.Clear();
    OnClosed.Clear();
    _returnData.reset();
    _definition.reset();
    _uniqueId = 0;
}

Ref<SceneObject> WindowDetail::RootSceneObject() const {
    return _controller ? &_controller->Object() : nullptr;
}

void WindowDetail::SetWindowResult(Payload result) {
    _returnData = {_definition, _uniqueId, std::move(result)};
}

void WindowDetail::SetState(WindowState state) {
    if (std::exchange(_state, state) == state) return;
    // Keeps the record alive through the dispatches below, even if a listener drops the last other
    // reference to it.
    const std::shared_ptr<WindowDetail> self = shared_from_this();
    if (_controller) _controller->SetState(state);

    // One-time listeners leave the record before they run, since they may open the window again and add new ones.
    if (state == WindowState::Closed || state == WindowState::Pooled) {
        std::exchange(OnStateChange, {}).Dispatch(self);
    } else {
        OnStateChange.Dispatch(self);
    }
    // A listener may have moved the window on. The nested call has then told the listeners of the
    // newer state, and those below would hear of one that has passed.
    if (_state != state) return;
    if (state == WindowState::Opened) std::exchange(OnOpened, {}).Dispatch(self);
    if (state == WindowState::Closing) std::exchange(OnClosing, {}).Dispatch(self, std::optional(_returnData));
}

void WindowDetail::SetFocus(bool focus) {
    _hasFocus = focus;
    if (_controller) _controller->SetFocus(focus);
}

void WindowDetail::OnCloseRequest(bool immediately, const Payload& result, const WindowClosedCallback& onClosed) {
    // A late request from a window that has closed must not reach into its next opening.
    if (!_controller->GetOpenedWindowDetail()) return;
    // A second tap while the window is on its way out must not wipe the answer that it has given.
    if (_state != WindowState::Closing || result.HasValue()) SetWindowResult(result);
    if (onClosed) OnClosed.Add(onClosed);
    WindowCloseRequest.Dispatch(shared_from_this(), immediately);
}

void WindowDetail::OpenBehavior() {
    if (_definition->PoolingBehaviour == WindowHidingBehaviour::Hide) {
        _controller->ShowWindowInternal();
    } else {
        _controller->ActivateWindow();
    }
}

void WindowDetail::ClosedBehavior(bool onPreload) {
    if (!_controller) return;
    if (_definition->PoolingBehaviour == WindowHidingBehaviour::Hide) {
        _controller->HideWindowInternal();
    } else {
        _controller->DeactivateWindow();
    }
    _controller->OnWindowClosed(onPreload);
}

// Moves the listeners and the answer out, so that the next opening starts with none. If no result
// was ever set, Data still names the definition and id, with an empty Result.
WindowDetail::Farewell WindowDetail::TakeFarewell() {
    OnOpened.Clear();
    OnClosing.Clear();
    const WindowReturnData noResult{_definition, _uniqueId, {}};
    return {std::exchange(OnClosed, {}), std::exchange(_returnData, std::nullopt).value_or(noResult)};
}

void WindowDetail::DestroyInstance() {
    if (const Ref<BaseWindowController> controller = std::exchange(_controller, nullptr)) {
        controller->OnCloseRequestSignal.RemoveAll(this);
        controller->Object().SetActive(false);
        controller->Object().Destroy();
    }
    // The farewell is dropped, so close callbacks that were not collected before this point are
    // never called.
    TakeFarewell();
    OnStateChange.Clear();
    _hasFocus = false;
    _state = WindowState::Undefined;
}

}  // namespace framework
