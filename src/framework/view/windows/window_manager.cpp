/*
 * Opens, closes and stacks windows on the main UI layer, and announces their progress by signals.
 * OpenWindow takes a pooled record or loads a new one, and BeginOpening leads through the
 * controller's animation to CompleteOpening; closing runs from BeginClosing through the animation
 * to CleanUp. Hooks and listeners may open or close windows in the middle of this, so a Visit
 * stands for one opening, and Lasts tells whether that opening is still the current one. Focus and
 * occlusion are worked out afresh from _openedWindows. Awake has to run before the first opening,
 * as it creates _mainEvents.
 */
#include "framework/view/windows/window_manager.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/guard.h"
#include "engine/render/camera.h"
#include "engine/render/stored_texture.h"
#include "engine/ui/canvas.h"

namespace framework {
namespace {

using Window = WindowManager::Window;

template <class Predicate>
Window FirstOf(const std::vector<Window>& windows, Predicate matches) {
    const auto found = std::ranges::find_if(windows, matches);
    return found != windows.end() ? *found : nullptr;
}

// Returns a copy with the latest opened first, so callers can walk it while closing windows
// changes _openedWindows.
std::vector<Window> Reversed(const std::vector<Window>& windows) {
    return {windows.rbegin(), windows.rend()};
}

bool IsOpeningOrOpened(const Window& window) {
    return window->State() == WindowState::Opening || window->State() == WindowState::Opened;
}

// A closing window covers nothing under any setting. What lies below it is therefore uncovered
// when BeginClosing updates the occlusion, before the animation has ended.
bool Occludes(const Window& window) {
    switch (window->WindowController()->WindowOccludesView) {
        case WindowOccludingView::SinceOpening: return IsOpeningOrOpened(window);
        case WindowOccludingView::SinceOpened: return window->State() == WindowState::Opened;
        case WindowOccludingView::Never: break;
    }
    return false;
}

// A list of its own, because closing a child or moving it to the root changes the parent's
// children during the caller's loop.
std::vector<Ref<BaseWindowController>> ChildWindowsOf(const BaseWindowController& controller) {
    std::vector<Ref<BaseWindowController>> windows;
    for (const Ref<EventBehaviour>& child : controller.ChildEventBehaviours()) {
        if (const auto window = child.As<BaseWindowController>()) windows.push_back(window);
    }
    return windows;
}

}  // namespace

REGISTER_TYPE(WindowManager);

void WindowManager::Describe(Fields& f) {
    AServiceManager::Describe(f);
    f.Required("TopUI", TopUI).Required("MainUI", MainUI).Required("BottomUI", BottomUI);
    f("WindowDefinitions", WindowDefinitions);
    f("PreloadEnabled", PreloadEnabled)("PreloadWindowsOnStart", PreloadWindowsOnStart);
    f("PreloadInRoutine", PreloadInRoutine)("HideBottomUIWhenOccluded", HideBottomUIWhenOccluded);
    f("TurnOffBlurredBackgrounds", TurnOffBlurredBackgrounds);
    f("BlurredBackgroundIgnoreLayers", BlurredBackgroundIgnoreLayers);
}

void WindowManager::Awake() {
    AServiceManager::Awake();
    _windowDetailPool.InitWindowDetailsPool(5);
    _topView = TopUI->Object().GetOrAddComponent<BaseParentViewBehaviour>();
    _mainEvents = MainUI->Object().GetOrAddComponent<EventBehaviour>();
    _rootEvents = Object().GetOrAddComponent<EventBehaviour>();
    // The event tree runs from the root through the top view to the main layer. Place hangs
    // windows without an open parent below the main layer.
    _topView->AddChildBehaviour(*_mainEvents);
    _rootEvents->AddChildBehaviour(*_topView);
    for (const Ref<RectTransform>& layer : {TopUI, MainUI, BottomUI}) layer->Object().GetOrAddComponent<Canvas>();
    // The signal is static and shared by all records, so DestroyManager has to take this listener
    // off again.
    WindowDetail::WindowCloseRequest.Add(this, &WindowManager::OnCloseRequest);
}

void WindowManager::Start() {
    _topView->OnShowView(nullptr);
    OnManagerInitializedSignal.Dispatch();
    if (!PreloadWindowsOnStart) return;
    if (PreloadInRoutine) {
        PreloadWindowsAsync();
    } else {
        PreloadWindows();
    }
}

void WindowManager::OnDestroy() {
    AServiceManager::OnDestroy();
    // Animations that end as the scene goes must not call back into the game.
    _openedWindows.clear();
}

void WindowManager::DestroyManager() {
    // Only windows that are fully open get a regular close here. One left in another state, such
    // as a pooled one, is just discarded by the second pass, without its close callbacks.
    _allWindows.RunOnAllWindowDetails([this](const Window& window) {
        if (window->State() == WindowState::Opened) CloseWindowImmediately(window);
    });
    _allWindows.RunOnAllWindowDetails([this](const Window& window) { Discard(window); });
    WindowDetail::WindowCloseRequest.RemoveAll(this);
    WindowDefinitions.clear();
    _windowInFocus = nullptr;
    for (const Ref<EventBehaviour>& node : {_rootEvents, Ref<EventBehaviour>(_topView), _mainEvents}) {
        if (node) node->RemoveFromParent();
    }
    // OpenWindow checks this reference and returns null from now on. It must stay set until the
    // windows are discarded, since TakeOffStage may move children to it.
    _mainEvents.Reset();
    OnWindowEventSignal.Clear();
    OnViewOcclusionChangeSignal.Clear();
}

// Used for the hooks of an opening. A listener of OnWindowError takes precedence over rethrowing,
// and rethrowing over the log. False means that the hook failed and the error was dealt with here.
bool WindowManager::RunWindowHook(const Component& window, const std::function<void()>& hook) {
    try {
        hook();
        return true;
    } catch (const std::exception& error) {
        if (OnWindowError.HasListeners()) {
            OnWindowError.Dispatch(error);
        } else if (*RethrowErrorInWindows) {
            throw;
        } else {
            Log::Error("{}: {}", window.Path(), error.what());
        }
        return false;
    }
}

Window WindowManager::OpenWindowOnRoot(const WindowKey& key, const Payload& context,
                                       const WindowClosedCallback& onClosed, const WindowOpenedCallback& onOpened) {
    return OpenWindow(key, Window(), context, onClosed, onOpened);
}

Window WindowManager::OpenWindow(const WindowKey& key, const BaseWindowController& parent, const Payload& context,
                                 const WindowClosedCallback& onClosed, const WindowOpenedCallback& onOpened) {
    // A parent that is not open gives null, and the new window then goes to the root.
    return OpenWindow(key, GetOpenedWindow(parent.UniqueWindowID()), context, onClosed, onOpened);
}

Window WindowManager::OpenWindow(const WindowKey& key, const Window& parent, const Payload& context,
                                 const WindowClosedCallback& onClosed, const WindowOpenedCallback& onOpened) {
    // An id must belong to a listed definition. A definition that is passed directly works even
    // when it is not in the list, through the fallback on the next line.
    const auto listed = std::ranges::find_if(WindowDefinitions, [&](const auto& kind) { return key.Matches(*kind); });
    const auto definition = listed != WindowDefinitions.end() ? *listed : key.Definition();
    if (!definition || !_mainEvents) return nullptr;

    Window window = GetPreloadedWindow(definition);
    if (!window) window = LoadWindow(definition);
    if (!window) return nullptr;

    // It is no spare from here on, though it is announced as opening only once it has been prepared.
    window->_state = WindowState::Undefined;
    // The number tells this opening from earlier ones of the same record. A callback left over
    // from opening 1 of a pooled window finds the count at 2, and Lasts refuses it. Recycle does
    // not reset the count, so this holds for a reused record too.
    const Visit visit{window, ++window->_openings};
    // Both callbacks must be on the record before BeginOpening, as a hook in there may already
    // close the window.
    if (onOpened) window->OnOpened.Add(onOpened);
    if (onClosed) window->OnClosed.Add(onClosed);
    BaseWindowController& controller = *window->WindowController();
    Guarded(controller, [&] { controller.WindowWillOpen(definition->PoolingBehaviour); });
    Place(controller, parent);
    // The window has to be listed before BeginOpening, since Lasts is false for one that is not.
    _openedWindows.push_back(window);

    try {
        if (BeginOpening(visit, context)) return window;
    } catch (...) {
        AbandonOpening(visit);
        throw;
    }
    // If a hook has already closed the window, this does nothing. Otherwise PrepareToOpenWindow
    // has failed, and the window is removed. The caller gets null in both cases.
    AbandonOpening(visit);
    return nullptr;
}

Window WindowManager::LoadWindow(const std::shared_ptr<WindowDefinition>& definition) {
    Window window = _windowDetailPool.GetWindowDetailFromPool();
    if (!window->LoadWindow(definition, MainUI->Object())) {
        _windowDetailPool.AddWindowDetailToPool(std::move(window));
        return nullptr;
    }
    window->WindowController()->_manager = this;
    _allWindows.AddWindowDetail(window);
    return window;
}

// Sibling order decides which window is on top. With its parent at index 2, a window goes to index
// 3, just above the parent but below whatever stood higher. Without an open parent it stays last,
// above all its siblings.
void WindowManager::Place(BaseWindowController& controller, const Window& parent) {
    controller.Object().SetAsLastSibling();
    if (IsWindowOpened(parent)) {
        parent->WindowController()->AddChildBehaviour(controller);
        controller.Object().SetSiblingIndex(parent->RootSceneObject()->SiblingIndex() + 1);
    } else {
        _mainEvents->AddChildBehaviour(controller);
    }
}

bool WindowManager::BeginOpening(const Visit& visit, const Payload& context) {
    const Window& window = visit.Record;
    BaseWindowController& controller = *window->WindowController();
    // Only a failure in this hook cancels the opening. When a later one fails and the error is not
    // rethrown, the opening goes on.
    if (!RunWindowHook(controller, [&] { controller.PrepareToOpenWindow(context); }) || !Lasts(visit)) return false;

    window->SetState(WindowState::Opening);
    if (Lasts(visit)) RunWindowHook(controller, [&] { controller.OnWindowOpening(); });
    if (Lasts(visit)) OnWindowEventSignal.Dispatch(WindowEventType::Opening, window);
    // A window counts for focus from the Opening state on, so it can get it before its animation
    // ends. The update also runs if a listener has just closed the window, since the order may
    // have changed.
    UpdateFocus();
    if (controller.WindowOccludesView == WindowOccludingView::SinceOpening) UpdateOcclusion();
    if (Lasts(visit)) RunWindowHook(controller, [&] { window->OpenBehavior(); });
    if (!Lasts(visit)) return false;

    controller.WindowOpeningHandler({this, [this, visit] { CompleteOpening(visit); }});
    return true;
}

void WindowManager::CompleteOpening(const Visit& visit) {
    if (!Lasts(visit)) return;
    // Read before the listeners run, since one of them may close the window and leave the record
    // without a controller.
    const bool occludes = visit.Record->WindowController()->WindowOccludesView == WindowOccludingView::SinceOpened;
    Guarded(*this, [&] { visit.Record->SetState(WindowState::Opened); });
    if (Lasts(visit)) Guarded(*this, [&] { OnWindowEventSignal.Dispatch(WindowEventType::Open, visit.Record); });
    if (occludes) UpdateOcclusion();
}

void WindowManager::AbandonOpening(const Visit& visit) {
    if (!Lasts(visit)) return;
    // Must be read before Discard resets the state. A window that failed in PrepareToOpenWindow is
    // still Undefined, so AllClosed is not sent for an opening that nobody heard of.
    const bool wasAnnounced = IsOpeningOrOpened(visit.Record);
    Discard(visit.Record);
    UpdateFocus();
    UpdateOcclusion();
    if (wasAnnounced && _openedWindows.empty()) OnWindowEventSignal.Dispatch(WindowEventType::AllClosed, nullptr);
}

// True means that the closing has begun, not that it is over. A window that is opening or already
// closing gives false, but a result passed in is still stored. The record is taken by value, so it
// outlives its removal from the lists.
bool WindowManager::CloseWindow(Window window, const Payload& result) {
    if (!IsWindowOpened(window)) return false;
    if (result.HasValue()) window->SetWindowResult(result);
    if (window->State() != WindowState::Opened) return false;

    const Visit visit{window, window->_openings};
    BeginClosing(visit);
    if (Lasts(visit)) window->WindowController()->WindowClosingHandler(CleanUpOf(visit));
    return true;
}

bool WindowManager::CloseWindow(const WindowKey& key, const Payload& result) {
    return CloseWindow(GetOpenedWindow(key), result);
}

// Closes the child windows first, whereas CloseWindow leaves them open for TakeOffStage to move to
// the root.
bool WindowManager::CloseWindowImmediately(Window window) {
    if (!IsWindowOpened(window)) return false;
    const Visit visit{window, window->_openings};
    BaseWindowController& controller = *window->WindowController();
    for (const Ref<BaseWindowController>& child : ChildWindowsOf(controller)) {
        if (child) child->CloseWindowImmediately();
    }
    // The callbacks of a child may have closed this window as well, which counts as success.
    if (!Lasts(visit)) return true;

    // A window on its way out only has its animation ended. Starting over would run the closing
    // hook and send the Closing event twice.
    if (window->State() == WindowState::Closing) {
        controller.EndClosingInProgress();
    } else {
        BeginClosing(visit);
        if (Lasts(visit)) controller.WindowClosingImmediatelyHandler(CleanUpOf(visit));
    }
    return true;
}

bool WindowManager::CloseWindowImmediately(const WindowKey& key) {
    return CloseWindowImmediately(GetOpenedWindow(key));
}

// Windows that are still opening refuse the animated close and remain.
void WindowManager::CloseAllWindows() {
    for (const Window& window : Reversed(_openedWindows)) CloseWindow(window);
}

void WindowManager::CloseAllWindowsImmediately() {
    for (const Window& window : Reversed(_openedWindows)) CloseWindowImmediately(window);
}

void WindowManager::OnCloseRequest(const Window& window, bool immediately) {
    if (immediately) {
        CloseWindowImmediately(window);
    } else {
        CloseWindow(window);
    }
}

// From here on a faulty hook or listener is only logged: a window that cannot close would lock the player out.
void WindowManager::BeginClosing(const Visit& visit) {
    const Window& window = visit.Record;
    Guarded(*this, [&] { window->SetState(WindowState::Closing); });
    if (Lasts(visit)) Guarded(*this, [&] { window->WindowController()->OnWindowClosing(); });
    if (Lasts(visit)) Guarded(*this, [&] { OnWindowEventSignal.Dispatch(WindowEventType::Closing, window); });
    // Focus is left alone at this point; CleanUp passes it on once the window is off the stage.
    UpdateOcclusion();
}

Action WindowManager::CleanUpOf(const Visit& visit) {
    return {this, [this, visit] { CleanUp(visit); }};
}

void WindowManager::CleanUp(const Visit& visit) {
    // The visit belongs to the callback that is running, so the record gets an owner of its own
    // for the rest of this method.
    const Window window = visit.Record;
    if (!Lasts(visit)) return;
    BaseWindowController& controller = *window->WindowController();
    Guarded(controller, [&] { window->ClosedBehavior(false); });
    if (!Lasts(visit)) return;
    // Once the window is off the list, Lasts is false for this visit, and a second call for the
    // same closing does nothing.
    TakeOffStage(window);
    UpdateFocus();
    // Its art comes back whole when it opens again.
    StoredTexture::KeepOnlyThoseDrawnNext();

    // Has to come before the state changes. A pooled window can be reopened by any listener from
    // then on, and the callbacks of the new opening must not mix with those of the old one.
    const WindowDetail::Farewell farewell = window->TakeFarewell();
    const bool pools = window->Definition()->PreloadSetting != WindowPreloadSetting::LoadAndDestroy && KeepsWindows();
    Guarded(controller, [&] { window->SetState(pools ? WindowState::Pooled : WindowState::Closed); });
    UpdateOcclusion();
    if (!pools) {
        Guarded(controller, [&] { controller.OnWindowWillBeDestroyed(); });
        Discard(window);
    }

    // If the window was not pooled, the record passed here has lost its controller and its state
    // is Undefined.
    Guarded(*this, [&] { OnWindowEventSignal.Dispatch(WindowEventType::Closed, window); });
    if (_openedWindows.empty()) {
        Guarded(*this, [&] { OnWindowEventSignal.Dispatch(WindowEventType::AllClosed, nullptr); });
    }
    // The caller's callbacks come last, when focus, occlusion and pooling are settled and the
    // events are out, so a window opened from one of them starts from a finished state.
    farewell.Listeners.Dispatch(farewell.Data);
}

void WindowManager::TakeOffStage(const Window& window) {
    std::erase(_openedWindows, window);
    if (!window->WindowController()) return;
    window->WindowController()->RemoveFromParent();
    // Children that outlive it move to the root. Otherwise it could be reopened as the child of its own child.
    for (const Ref<BaseWindowController>& child : ChildWindowsOf(*window->WindowController())) {
        child->RemoveFromParent();
        _mainEvents->AddChildBehaviour(*child);
    }
}

void WindowManager::Discard(const Window& window) {
    // Goes first, because it needs the controller that DestroyInstance takes from the record.
    TakeOffStage(window);
    _allWindows.RemoveWindowDetail(window);
    window->DestroyInstance();
    _windowDetailPool.AddWindowDetailToPool(window);
}

bool WindowManager::Lasts(const Visit& visit) const {
    return visit.Record->_openings == visit.Opening && IsWindowOpened(visit.Record);
}

// Picks the opening or opened window with the highest sibling index: of 1, 4 and 2 it takes the
// one at 4. Closing windows are passed over, and with none left the focus goes to nobody.
void WindowManager::UpdateFocus() {
    // Objects that are inactive count too: a pooled window is still inactive when it starts opening.
    Window top;
    int topIndex = -1;
    for (const Window& window : _openedWindows) {
        if (!IsOpeningOrOpened(window) || !window->WindowController()) continue;
        const int index = window->RootSceneObject()->SiblingIndex();
        if (index < topIndex) continue;
        top = window;
        topIndex = index;
    }
    // The controller is asked too, so a window that is on top but has not been told of its focus
    // is told now.
    if (top == _windowInFocus && (!top || top->WindowController()->HasFocus())) return;

    // Stored before the hooks run. If losing focus makes the previous window open another, a
    // nested update stores a newer top, and the check below keeps this one from taking focus as
    // well.
    const Window previous = std::exchange(_windowInFocus, top);
    Guarded(*this, [&] {
        if (previous && previous != top) previous->SetFocus(false);
        if (top && top == _windowInFocus) top->SetFocus(true);
    });
}

// Walks from the latest opened window to the first. If A, B and C were opened in that order and
// only B occludes, C and B are told false, A is told true, and the view behind them counts as
// occluded.
void WindowManager::UpdateOcclusion() {
    const int update = ++_occlusionUpdates;
    bool covered = false;
    for (const Window& window : Reversed(_openedWindows)) {
        if (!IsWindowOpened(window)) continue;
        // Read before SetOccluded, whose hook may change the window's state or destroy its
        // controller.
        const bool occludes = Occludes(window);
        Guarded(*this, [&] { window->WindowController()->SetOccluded(covered); });
        // A hook has opened or closed a window, and a newer update has settled everything.
        if (update != _occlusionUpdates) return;
        covered |= occludes;
    }

    if (std::exchange(_viewOccluded, covered) == covered) return;
    if (HideBottomUIWhenOccluded) BottomUI->GetComponent<Canvas>()->SetEnabled(!covered);
    Guarded(*this, [&] { OnViewOcclusionChangeSignal.Dispatch(covered); });
}

std::shared_ptr<WindowDefinition> WindowManager::GetWindowDefinitionFromID(std::string_view id) const {
    const auto found = std::ranges::find(WindowDefinitions, id, &WindowDefinition::ID);
    return found != WindowDefinitions.end() ? *found : nullptr;
}

Window WindowManager::GetOpenedWindow(int uniqueId) const {
    return FirstOf(_openedWindows, [&](const Window& window) { return window->UniqueID() == uniqueId; });
}

Window WindowManager::GetOpenedWindow(const WindowKey& key) const {
    return FirstOf(_openedWindows, [&](const Window& window) { return key.Matches(*window->Definition()); });
}

bool WindowManager::IsWindowOpened(const Window& window) const {
    return std::ranges::find(_openedWindows, window) != _openedWindows.end() && window->WindowController();
}

Window WindowManager::GetPreloadedWindow(const WindowKey& key) const {
    return _allWindows.GetWindowDetail(key, WindowState::Pooled);
}

// Lists open, active windows from bottom to top by sibling order, while _openedWindows keeps the
// order of opening. The two differ when a child was placed just above a parent lower in the stack.
std::vector<Window> WindowManager::StackedWindows() const {
    std::vector<Window> stack;
    for (const auto& child : MainUI->Object().ChildList()) {
        const auto controller = child->GetComponent<BaseWindowController>();
        if (!controller || !child->IsActiveSelf()) continue;
        if (Window window = controller->GetOpenedWindowDetail()) stack.push_back(std::move(window));
    }
    return stack;
}

// Searches from the top down, and gives null if each stacked window is to be ignored.
Window WindowManager::GetTopWindow(const std::vector<std::string_view>& windowsToIgnore) const {
    return FirstOf(Reversed(StackedWindows()), [&](const Window& window) {
        return std::ranges::find(windowsToIgnore, window->Definition()->ID) == windowsToIgnore.end();
    });
}

Window WindowManager::GetParentWindowDetail(const SceneObject& object) {
    const auto controller = object.GetComponentInParent<BaseWindowController>();
    return controller ? controller->GetOpenedWindowDetail() : nullptr;
}

Ref<Camera> WindowManager::RootCamera() const {
    return GetComponent<Camera>();
}

void WindowManager::AddViewToTopUI(RectTransform& root, EventBehaviour& rootBehaviour) {
    root.Object().SetParent(TopUI->Object(), Keep::LocalPlacement);
    _topView->AddChildBehaviour(rootBehaviour);
    root.Object().SetAsLastSibling();
}

// Undoes only the tie in the event tree. It does not itself move the view's object out of TopUI,
// where AddViewToTopUI has put it.
void WindowManager::RemoveViewFromTopUI(EventBehaviour& rootBehaviour) {
    _topView->RemoveChildBehaviour(rootBehaviour);
}

}  // namespace framework
