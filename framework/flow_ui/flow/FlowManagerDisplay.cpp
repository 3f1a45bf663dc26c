// The display half of the flow manager: the routine that carries a screen
// change out once the views that had to close have done so, the overlay
// behind popups, the loading screen and the queue check.
#include <algorithm>

#include "engine/Memory.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/cameras/SceneCameraSetup.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Flow {

namespace {

/// The key of the top view, or "" when there is none.
std::string TopKey(const FlowManager::ViewStack& stack) {
    const View* top = stack.Peek();
    return top ? top->Key() : std::string();
}

/// The most recently loaded scene of that name.
Engine::Scene LastSceneNamed(std::string_view name) {
    // The search runs from the end because scenes of the same name can be loaded together, and the
    // one just added must not be confused with an older one.
    for (int i = Engine::SceneManager::sceneCount() - 1; i >= 0; --i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (scene.name() == name) return scene;
    }
    return {};
}

// Falls back to a lookup by the object's name when the object lives in no valid scene or in the
// persistent one, which must not be unloaded with the view. The object is deactivated first
// because the unload is asynchronous and the view would otherwise stay visible until it ends.
void UnloadSceneOf(View& view) {
    Engine::GameObject* object = view.gameObject();
    Engine::Scene scene = object->scene();
    if (!scene.IsValid() || scene == Engine::SceneManager::PersistentScene())
        scene = Engine::SceneManager::GetSceneByName(object->name());
    object->SetActive(false);
    if (scene.IsValid()) Engine::SceneManager::UnloadSceneAsync(scene);
}

}  // namespace

// Works in three stages: take views off the stack, load the target if it isn't on top, then hand
// the parameters to the top view. Errors before the hand-over are gathered in `failure` and leave
// through one exit, so the loading screen, the stack and touch input are restored in one place.
Engine::Routine FlowManager::DisplayView(std::shared_ptr<ActionNode> actionNode, ParameterDictionary parameters,
                                         OnViewDisplayed onViewDisplayed, Engine::LoadSceneMode loadingMode) {
    // There is no wait between the loop seeing the flag down and raising it again below, so of
    // several waiting routines just one gets through; the others see it raised and go on waiting.
    if (_isLoading) {
        // One change at a time: this one waits for the running one instead of being lost.
        const std::string& what = actionNode->Key().empty() ? actionNode->View() : actionNode->Key();
        Detamsel::LogWarning(ScriptName, "The screen change " + what +
                                             " was asked for while another change is loading; it follows that one");
        while (_isLoading) co_await Engine::NextFrame{};
    }
    _isLoading = true;
    // These two flags choose the ending: a loaded view is opened, an uncovered one gains focus,
    // and with neither set the top view just handles the action.
    bool isViewWillBeLoaded = false;
    bool isViewWillGainFocus = false;
    // Behind a loading screen the old views can be unloaded at once. Without one they are kept
    // aside until the new view is in, so a failure can still give them back.
    const bool isDestroyNow = actionNode->Loading();
    std::string failure;

    // A redirect replaces the target even when it returns an empty key; the action then has no
    // target and takes the top view off.
    std::string actionNodeView = actionNode->View();
    if (RedirectAction) {
        std::string redirected = RedirectAction(*actionNode);
        if (!redirected.empty() && !Views.ContainsKey(redirected))
            failure = "The action " + actionNode->Key() + " was redirected to the view " + redirected +
                      ", which isn't defined";
        else
            actionNodeView = std::move(redirected);
    }
    std::shared_ptr<ViewNode> viewNode;
    // The result of Find is dereferenced directly, so a target that was not redirected must
    // already be defined in Views.
    if (failure.empty() && !actionNodeView.empty()) viewNode = *Views.Find(actionNodeView);

    if (failure.empty()) {
        // Read before anything is popped, since this key becomes "FROM" and the view to reopen
        // after a failure. An empty stack leaves the earlier key in place.
        if (const auto current = CurrentViewNode()) _lastActiveViewKey = current->Key;

        if (actionNode->Loading()) {
            ShowLoading(OnLoadingScreenShown, parameters);
            while (IsLoadingScreenBusy()) co_await Engine::NextFrame{};
            // A screen may hand the next view what it prepared while it was up (the race's cars).
            if (const LoadingScreens::LoadingScreen* screen = _loadingScreen.get())
                for (const auto& [key, value] : screen->FlowParameters) parameters.try_emplace(key, value);
        }

        // Kept to tell afterwards whether views were taken off, which is what makes the view
        // underneath regain focus.
        const int nbViewsBeforePopping = _viewStack.Count();
        if (!viewNode) {
            // An action without a target closes one view. It is set aside even under a loading
            // screen, and DestroyViewToPop unloads it further down.
            PopView(false);
            RefreshOverlay(*actionNode, nullptr);
        } else if (_viewStack.Count() > 0) {
            // A target already open is returned to, not loaded again. With Home, Shop, Item on the
            // stack and Shop as target, the index is 1: Item goes (2 > 1), then the loop stops (1
            // > 1 is false) and Shop gains focus.
            const int targetIndex = _viewStack.IndexOf(actionNodeView);
            if (targetIndex >= 0)
                while (_viewStack.Count() - 1 > targetIndex) PopView(isDestroyNow);
            const std::string topKey = TopKey(_viewStack);
            // Reload takes the target itself off too, so that the loading step below brings in a
            // new copy.
            if (topKey == actionNodeView && actionNode->Reload()) {
                PopView(isDestroyNow);
            } else if (topKey != actionNodeView) {
                // A full screen replaces the whole stack. A popup keeps the bottom view: it
                // removes the popups above it, just the top one, or none, and the count checks
                // keep the full screen from being popped.
                if (!actionNode->Popup()) {
                    while (_viewStack.Count() > 0) PopView(isDestroyNow);
                } else if (actionNode->UnstackAllPopup() && _viewStack.Count() > 1) {
                    while (_viewStack.Count() > 1) PopView(isDestroyNow);
                    RefreshOverlay(*actionNode, viewNode.get());
                } else if (actionNode->UnstackPreviousPopup() && _viewStack.Count() > 1) {
                    PopView(isDestroyNow);
                    RefreshOverlay(*actionNode, viewNode.get());
                }
            }
            // Memory is reclaimed before the target scene is loaded, to limit how much of the old
            // and new content is held together.
            if (isDestroyNow) {
                RefreshOverlay(*actionNode, viewNode.get());
                Engine::Memory::CollectGarbage();
                co_await Engine::Memory::UnloadUnusedAssets();
                Engine::Memory::WaitForPendingFinalizers();
            }
        }
        if (_viewStack.Count() < nbViewsBeforePopping) isViewWillGainFocus = true;

        // Skipped when the target is already on top and no reload is asked for, as after returning
        // to an open view.
        if (viewNode && (_viewStack.Count() == 0 || TopKey(_viewStack) != actionNodeView || actionNode->Reload())) {
            if (_viewStack.Count() > 0 || actionNode->Loading()) {
                co_await Engine::SceneManager::LoadSceneAsync(viewNode->Name, loadingMode);
            } else {
                Engine::SceneManager::LoadScene(viewNode->Name, loadingMode);
                co_await Engine::NextFrame{};
            }
            isViewWillBeLoaded = true;
            View* found = nullptr;
            // Views on the stack are passed over, so an open view sharing the scene object's name
            // isn't taken for the new one.
            for (View* candidate : Engine::FindObjectsOfType<View>()) {
                if (candidate->gameObject()->name() != viewNode->Name) continue;
                bool onStack = false;
                for (int i = 0; i < _viewStack.Count(); ++i) onStack = onStack || _viewStack.At(i) == candidate;
                if (!onStack) found = candidate;
            }
            if (found != nullptr) {
                // The wait below can span many frames, and the view may be destroyed meanwhile;
                // the Ref then turns null and the change fails instead of using a dead pointer.
                Engine::Ref<View> loaded(found);
                found->SetKey(viewNode->Key);
                found->OnViewLoading(parameters);
                while (loaded && loaded->IsLoading()) co_await Engine::NextFrame{};
                if (View* view = loaded.get()) {
                    // The count is taken before the push, so it is the number of views underneath.
                    // With the default settings a popup over one full screen gets -3 + -1 * 1 =
                    // -4, and the next one -5.
                    if (actionNode->Reposition()) {
                        const float z = actionNode->Popup()
                                            ? s_popupDepth + s_popupDepthOffset * static_cast<float>(_viewStack.Count())
                                            : 0.0f;
                        view->transform()->setLocalPosition({0.0f, 0.0f, z});
                    }
                    // The view and its overlay entry are pushed together, matching PopView, which
                    // removes one of both.
                    _viewStack.Push(view);
                    OverlayStack.push_back(actionNode->Popup() && actionNode->Overlay());
                } else {
                    failure = "The view " + viewNode->Key + " was destroyed while it was loading";
                }
            } else {
                failure = "Couldn't find the SceneNode " + viewNode->Name +
                          ", make sure the view name matches the SceneNode name in the Engine scene";
                // The scene loaded for nothing goes again.
                if (const Engine::Scene loaded = LastSceneNamed(viewNode->Name); loaded.IsValid())
                    Engine::SceneManager::UnloadSceneAsync(loaded);
            }
        }
    }

    if (!failure.empty()) {
        Detamsel::LogError(ScriptName, failure);
        // Hidden before recovery, while `_isLoading` is still set, so a waiting change cannot
        // start in between.
        if (actionNode->Loading()) co_await HideLoadingScreen();
        RecoverFromFailedChange(parameters, isDestroyNow, actionNodeView);
        CheckForQueuedActions();
        co_return;
    }

    // Unloading waits until the new view is in, because after this point the old views can't be
    // given back.
    DestroyViewToPop();
    if (!isDestroyNow) {
        RefreshOverlay(*actionNode, viewNode.get());
        Engine::Memory::UnloadUnusedAssets();
    }
    // Cleared before the view opens: from the next wait on, a display routine held at the top may
    // proceed.
    _isTriggeringAction = false;
    _isLoading = false;

    // Reached for example when an action without a target closes the last view.
    if (_viewStack.Count() == 0 || CurrentView() == nullptr ||
        (!actionNodeView.empty() && actionNodeView != TopKey(_viewStack))) {
        if (actionNode->Loading()) co_await HideLoadingScreen();
        // Nothing to hand the change to: input comes back rather than staying off.
        Detamsel::LogError(ScriptName, "The action " + actionNode->Key() + " left no view open");
        RestoreTouches();
        CheckForQueuedActions();
        co_return;
    }

    if (Cameras::CameraManager* cameras = Cameras::CameraManager::Instance())
        if (const auto& setup = cameras->CameraSetup()) setup->RefreshCamerasForScene(TopKey(_viewStack));

    // AddParameter keeps the first value, so the order sets the priority: "FROM", then the
    // request's parameters, then the node's own as defaults. A request with level 3 wins over a
    // node with level 1.
    ParameterDictionary newParameters;
    newParameters.emplace(std::string(ActionNode::FromParam), std::any(_lastActiveViewKey));
    for (const auto& [key, value] : parameters) AddParameter(newParameters, key, value);
    if (const auto current = CurrentViewNode())
        for (const auto& [key, value] : current->Parameters()) AddParameter(newParameters, key, value);

    // Hiding the loading screen can take frames in which the view may vanish. In that case the
    // opening is reported here, as no view is left to do it.
    Engine::Ref<View> top(CurrentView());
    if (isViewWillBeLoaded) {
        // Called while the loading screen still covers the view, so its set-up isn't seen;
        // OpenView follows once the screen is gone.
        if (View* view = top.get()) view->OnViewLoaded(newParameters);
        if (actionNode->Loading()) co_await HideLoadingScreen();
        // The count and the callback are set before the call, since the view may report back from
        // inside it.
        ++_nbOpeningViews;
        _currentOnViewDisplayedDelegate = onViewDisplayed;
        if (View* view = top.get())
            view->OpenView(newParameters);
        else
            OnViewOpenedOrFocusGained();
    } else if (isViewWillGainFocus) {
        if (actionNode->Loading()) co_await HideLoadingScreen();
        ++_nbOpeningViews;
        _currentOnViewDisplayedDelegate = onViewDisplayed;
        if (View* view = top.get())
            view->GainFocus(newParameters);
        else
            OnViewOpenedOrFocusGained();
    } else {
        if (actionNode->Loading()) co_await HideLoadingScreen();
        if (View* view = top.get()) view->HandleAction(actionNode->Key(), newParameters);
        // No opening or focus report will follow here, so the change is completed directly.
        OnLoadingSequenceCompleted(onViewDisplayed);
    }

    NotifyObservers(std::any(newParameters));
    CheckForQueuedActions();
}

// Views set aside return to the stack; if none is left, the last active view is launched again. A
// view that has to open or regain focus reports as in a normal change.
void FlowManager::RecoverFromFailedChange(const ParameterDictionary& parameters, bool viewsWereDestroyed,
                                          std::string_view failedTarget) {
    // The views this change took off (and has not unloaded) come back, lowest first.
    while (!_viewToPopStack.empty()) {
        // The last view popped was the lowest. Popping C then B from A, B, C stores C, B; taking
        // from the back pushes B, then C, and restores the order.
        PoppedView popped = std::move(_viewToPopStack.back());
        _viewToPopStack.pop_back();
        if (View* view = popped.View.get()) {
            _viewStack.Push(view);
            OverlayStack.push_back(popped.Overlay);
        }
    }
    _isTriggeringAction = false;
    _isLoading = false;
    // With its flags all false, this action asks for no overlay itself, so the restored overlay
    // entries alone decide.
    const ActionNode none(std::string(), std::string(), false, false, false, false, false, false, false, false);
    RefreshOverlay(none, CurrentViewNode().get());

    View* top = CurrentView();
    if (top == nullptr) {
        // The failed target is excluded, since opening it again could fail the same way over and
        // over.
        const bool canReopen =
            !_lastActiveViewKey.empty() && _lastActiveViewKey != failedTarget && Views.ContainsKey(_lastActiveViewKey);
        if (canReopen) {
            Detamsel::LogWarning(ScriptName, std::string(viewsWereDestroyed ? "The views were unloaded: " : "") +
                                                 "the view " + _lastActiveViewKey + " is opened again");
            LaunchView(_lastActiveViewKey, {}, Engine::LoadSceneMode::Additive);
        } else {
            RestoreTouches();
        }
        return;
    }
    ParameterDictionary restored;
    restored.emplace(std::string(ActionNode::FromParam), std::any(_lastActiveViewKey));
    for (const auto& [key, value] : parameters) AddParameter(restored, key, value);
    // The failed change's callback must not run when the old view comes back.
    _currentOnViewDisplayedDelegate = {};
    // A view still open has no transition to run and will send no report, so touch input is
    // restored here. A closed or closing one must open again; other states only need focus.
    switch (top->State()) {
        case ViewStateId::Opened:
            RestoreTouches();
            break;
        case ViewStateId::Closed:
        case ViewStateId::Closing:
            ++_nbOpeningViews;
            top->OpenView(restored);
            break;
        default:
            ++_nbOpeningViews;
            top->GainFocus(restored);
            break;
    }
}

void FlowManager::PopView(bool destroyNow) {
    View* view = _viewStack.Pop();
    bool overlay = false;
    // The overlay entry goes even when the view has already been destroyed, to keep both stacks
    // the same length.
    if (!OverlayStack.empty()) {
        overlay = OverlayStack.back();
        OverlayStack.pop_back();
    }
    if (view == nullptr) return;
    if (destroyNow)
        UnloadSceneOf(*view);
    else
        _viewToPopStack.push_back({Engine::Ref<View>(view), overlay});
}

void FlowManager::DestroyViewToPop() {
    while (!_viewToPopStack.empty()) {
        PoppedView popped = std::move(_viewToPopStack.back());
        _viewToPopStack.pop_back();
        if (View* view = popped.View.get()) UnloadSceneOf(*view);
    }
}

// The overlay follows the top view by an offset but never gets a z above `s_overlayDepth`. With
// offset 1 and limit -2.9, a top view at -4 gives -3, while one at 0 gives 1 and is held at -2.9.
// A node's own offset comes first, even when it is 0.
void FlowManager::RefreshOverlay(const ActionNode& actionNode, const ViewNode* viewNode) {
    float depth = s_overlayDepth;
    const View* top = CurrentView();
    if (viewNode != nullptr && top != nullptr && (s_overlayOffset != 0.0f || viewNode->OverlayOffset)) {
        const float offset = viewNode->OverlayOffset ? *viewNode->OverlayOffset : s_overlayOffset;
        depth = std::min(top->transform()->localPosition().z + offset, s_overlayDepth);
    } else if (s_overlayOffset != 0.0f && top != nullptr) {
        depth = std::min(top->transform()->localPosition().z + s_overlayOffset, s_overlayDepth);
    }
    _overlayInstance = RefreshWidget(actionNode, _overlayInstance.get(), _overlayTemplate.get(), depth, OverlayStack);
}

Engine::GameObject* FlowManager::RefreshWidget(const ActionNode& actionNode, Engine::GameObject* instance,
                                               Engine::GameObject* widgetTemplate, float depth,
                                               const std::vector<bool>& stack) {
    // The action is checked as well as the stack, because the overlay can be refreshed before the
    // new popup's entry has been pushed.
    const bool wanted =
        std::find(stack.begin(), stack.end(), true) != stack.end() || (actionNode.Overlay() && actionNode.Popup());
    if (!wanted) {
        // Hidden rather than destroyed, so the next popup reuses the instance.
        if (instance != nullptr) instance->SetActive(false);
        return instance;
    }
    if (instance == nullptr && widgetTemplate != nullptr) instance = Engine::Instantiate(widgetTemplate, transform());
    if (instance != nullptr) {
        instance->transform()->setLocalPosition({0.0f, 0.0f, depth});
        instance->SetActive(true);
    }
    return instance;
}

bool FlowManager::IsLoadingScreenBusy() const {
    // A screen that has destroyed itself counts as idle, which lets the loops waiting on it end.
    const LoadingScreens::LoadingScreen* screen = _loadingScreen.get();
    return screen != nullptr && screen->IsBusy();
}

// Reuses a live screen, else makes one from the template. With neither, it returns without calling
// `onShown`, and the change goes on with no screen.
void FlowManager::ShowLoading(std::function<void()> onShown, const ParameterDictionary& flowParameters) {
    if (!_loadingScreen && _loadingTemplate) _loadingScreen = Engine::Instantiate(_loadingTemplate.get(), transform());
    LoadingScreens::LoadingScreen* screen = _loadingScreen.get();
    if (screen == nullptr) return;
    // Parented first, because the local position set next is relative to the parent.
    screen->transform()->SetParent(transform(), false);
    screen->transform()->setLocalPosition({0.0f, 0.0f, s_loadingDepth});
    screen->Show(std::move(onShown), flowParameters);
}

void FlowManager::HideLoading(std::function<void()> onHidden) {
    if (LoadingScreens::LoadingScreen* screen = _loadingScreen.get()) screen->Hide(std::move(onHidden));
}

Engine::Routine FlowManager::HideLoadingScreen() {
    LoadingScreens::LoadingScreen* screen = _loadingScreen.get();
    if (screen == nullptr) co_return;
    // Read before hiding, as the screen may no longer exist once the wait is over.
    const bool destroysItself = screen->DestroyOnHidden();
    HideLoading(OnLoadingScreenHidden);
    while (IsLoadingScreenBusy()) co_await Engine::NextFrame{};
    if (destroysItself) {
        // Dropping the reference makes the next ShowLoading create a new screen.
        _loadingScreen.reset();
        co_await Engine::Memory::UnloadUnusedAssets();
    }
}

}  // namespace Tamsel::Flow
