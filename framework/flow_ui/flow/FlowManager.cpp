/*
 * Runs screen changes in stages, one at a time. TriggerAction checks an action and asks views to
 * close or lose focus; their last report reaches OnViewClosedOrFocusLost, which starts the
 * DisplayView coroutine. Reports of opened views then lead to the caller's callback and give
 * touches back. The _current fields carry the change from one stage to the next, and IsBusy makes
 * further triggers wait in the queue or be refused. The launch methods have no view to close first
 * and go directly to StartDisplay.
 */
#include "framework/flow_ui/flow/FlowManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Memory.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/platforms/IButton.h"
#include "framework/flow_ui/flow/CloudSyncListener.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Flow {

RALLUX_CONTENT_NAMES(Scene, FlowManager::InitializationSceneName);

// --- ViewStack ---------------------------------------------------------------

View* FlowManager::ViewStack::Peek() const { return m_Views.empty() ? nullptr : m_Views.back().get(); }

// Null is returned for an empty stack and also for an entry whose view no longer exists, so a loop
// that empties the stack must test Count(). The view's object is left alone; destroying it is up
// to the caller.
View* FlowManager::ViewStack::Pop() {
    if (m_Views.empty()) return nullptr;
    View* top = m_Views.back().get();
    m_Views.pop_back();
    return top;
}

void FlowManager::ViewStack::Push(View* view) { m_Views.emplace_back(view); }

// The search runs from the bottom, index 0, and returns the lowest match. Entries whose view is
// gone are skipped but still count towards the index.
int FlowManager::ViewStack::IndexOf(std::string_view viewKey) const {
    for (std::size_t i = 0; i < m_Views.size(); ++i)
        if (const View* view = m_Views[i].get(); view != nullptr && view->Key() == viewKey) return static_cast<int>(i);
    return -1;
}

View* FlowManager::ViewStack::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_Views[static_cast<std::size_t>(index)].get();
}

// --- Life cycle --------------------------------------------------------------

void FlowManager::Awake() {
    SingletonComponent::Awake();
    _cloudSyncListener = gameObject()->AddComponent<CloudSyncListener>();
    _lastActiveViewKey.clear();
}

void FlowManager::OnDestroy() {
    StopAllCoroutines();
    // Detaches the handler bound to this object; left in the button's event, it would call a
    // destroyed manager.
    SetBackButton(nullptr);
    SingletonComponent::OnDestroy();
}

void FlowManager::Update() {
    Engine::ScreenOrientation orientation = Engine::Screen::orientation();
    // Both portrait directions count as one, and so do both landscape ones, so turning a device
    // from LandscapeLeft to LandscapeRight raises no event. While no previous orientation is
    // stored, the event is raised whatever the value.
    if (orientation == Engine::ScreenOrientation::PortraitUpsideDown) orientation = Engine::ScreenOrientation::Portrait;
    if (orientation == Engine::ScreenOrientation::LandscapeRight)
        orientation = Engine::ScreenOrientation::LandscapeLeft;
    if (_previousOrientation && *_previousOrientation == orientation) return;
    _previousOrientation = orientation;
    OrientationChanged.Invoke(orientation);
}

// --- Queries -----------------------------------------------------------------

bool FlowManager::IsBusy() const {
    // The terms cover the successive stages: checking the action, waiting for views to leave,
    // loading, and waiting for views to open. Dropping one would let a second change overwrite the
    // _current fields midway.
    return _isTriggeringAction || _isLoading || _nbClosingViews > 0 || _nbOpeningViews > 0;
}

std::shared_ptr<ViewNode> FlowManager::CurrentViewNode() const {
    const View* top = CurrentView();
    if (top == nullptr) return nullptr;
    // The node is looked up by the top view's key, so a view that is not in the graph gives null
    // just like an empty stack.
    const auto* node = Views.Find(top->Key());
    return node ? *node : nullptr;
}

std::shared_ptr<ActionNode> FlowManager::FindAction(const std::shared_ptr<ViewNode>& node, std::string_view key) const {
    if (node)
        if (auto action = node->GetAction(key)) return action;
    const auto* global = FlowActions.Find(std::string(key));
    return global ? *global : nullptr;
}

// The first value wins. TriggerAction relies on this: it starts from the caller's parameters, so
// they take precedence over those of the action.
void FlowManager::AddParameter(ParameterDictionary& parameters, std::string_view key, const std::any& value) {
    auto found = parameters.find(key);
    if (found == parameters.end()) {
        parameters.emplace(std::string(key), value);
        return;
    }
    Detamsel::LogFormat(ScriptName, "Tried to add the parameter {0} twice with the values \"{1}\" and \"{2}\"", key,
                        ParameterText(found->second), ParameterText(value));
}

// --- Triggering ----------------------------------------------------------------

bool FlowManager::TriggerAction(std::string_view actionKey, const ParameterDictionary* parameters,
                                OnViewDisplayed onViewDisplayed, Engine::LoadSceneMode loadSceneMode) {
    // An owned copy is needed because a queued request outlives the caller's string view.
    const std::string key(actionKey);
    if (IsBusy()) {
        std::shared_ptr<ActionNode> action;
        std::shared_ptr<ViewNode> owner;
        const std::shared_ptr<ViewNode> current = CurrentViewNode();
        // The action is sought first in the view the running change started from, then in the
        // current view, then among the global ones. Only the first case sets an owner, which ties
        // the request to that view; the others may run in whichever view is current later.
        if (_viewNodeOnActionTriggered && (action = _viewNodeOnActionTriggered->GetAction(key))) {
            owner = _viewNodeOnActionTriggered;
        } else if (current && current != _viewNodeOnActionTriggered && (action = current->GetAction(key))) {
            owner = nullptr;
        } else if (const auto* global = FlowActions.Find(key)) {
            action = *global;
        }
        if (!action || !action->Queue()) return false;
        std::optional<ParameterDictionary> kept;
        // The caller's dictionary may be gone when the request runs, so its content is copied.
        if (parameters != nullptr) kept = *parameters;
        _queuedActions.push_back({[key, kept = std::move(kept), callback = std::move(onViewDisplayed), loadSceneMode] {
                                      if (FlowManager::IsInstanceNull()) return;
                                      FlowManager::Instance()->TriggerAction(key, kept ? &*kept : nullptr, callback,
                                                                             loadSceneMode);
                                  },
                                  owner});
        // False means that no change was started now, so a queued request and a refused one look
        // alike to the caller.
        return false;
    }

    _isTriggeringAction = true;
    // The destructor clears the flag on every way out, including an exception. While it is set, a
    // TriggerAction call made from the view's OnTriggerAction finds the flow busy and cannot nest.
    struct ResetTriggering {
        bool& flag;
        ~ResetTriggering() { flag = false; }
    } resetTriggering{_isTriggeringAction};

    const std::shared_ptr<ViewNode> currentNode = CurrentViewNode();
    if (!currentNode) {
        Detamsel::Log(ScriptName, "Can't trigger the action " + key + " as the current view is null");
        return false;
    }
    std::shared_ptr<ActionNode> action = FindAction(currentNode, key);
    if (!action) {
        Detamsel::Log(ScriptName,
                      "Can't trigger the action " + key + " as it isn't defined in the view " + currentNode->Key);
        return false;
    }
    _lastUsedActionKey = action->Key();
    const std::string& target = action->View();
    const bool hasTarget = !target.empty();
    if (hasTarget && !Views.ContainsKey(target)) {
        Detamsel::Log(ScriptName, "Can't trigger the action " + key + " as the view " + target + " isn't defined");
        return false;
    }
    if (hasTarget) {
        // Refused here, before anything closes: a target whose scene does not exist.
        const std::string& sceneName = (*Views.Find(target))->Name;
        if (!Engine::SceneManager::SceneExists(sceneName)) {
            Detamsel::LogError(ScriptName, "Can't trigger the action " + key + " as the scene " + sceneName +
                                               " of the view " + target + " doesn't exist");
            return false;
        }
    }

    ParameterDictionary merged = parameters != nullptr ? *parameters : ParameterDictionary{};
    for (const auto& [name, value] : action->Parameters()) AddParameter(merged, name, value);

    Detamsel::LogBacktraceBreadcrumb("Tamsel:Flow:Action: " + action->Key());

    View* top = CurrentView();
    // The view on top can veto the change. It is asked before touches, counters or the _current
    // fields are altered, so a refusal has nothing to undo.
    if (top != nullptr && !top->OnTriggerAction(actionKey, merged)) {
        Detamsel::Log(ScriptName, "Can't trigger the action " + key + " as the current view " + top->Key() +
                                      " canceled it in the virtual function OnTriggerAction");
        return false;
    }

    // Touches go off only after the last check that can refuse the action;
    // OnLoadingSequenceCompleted turns them on again at the end of the change.
    if (_isIgnoringTouches) Input::TouchManager::Instance()->SetIsHandlingTouches(false);

    // These fields must be filled before any view is told to leave, since a view that reports at
    // once already needs them in OnViewClosedOrFocusLost.
    _viewNodeOnActionTriggered = currentNode;
    _currentLoadSceneMode = loadSceneMode;
    _currentOnViewDisplayedDelegate = onViewDisplayed;
    _currentActionNode = action;

    const bool targetOnStack = hasTarget && _viewStack.IndexOf(target) >= 0;
    // Skipped for just one case: a plain change to a view not on the stack while two or more
    // entries are there. It goes to StartDisplay without asking a view to leave.
    if (targetOnStack || _viewStack.Count() < 2 || action->Popup() || !hasTarget || action->UnstackAllPopup() ||
        action->UnstackPreviousPopup()) {
        std::vector<Engine::Ref<View>> closing;
        for (int i = 0; i < _viewStack.Count(); ++i) {
            View* view = _viewStack.At(i);
            if (view == nullptr) continue;
            // A target already on the stack stays there unless a reload is asked for. With three
            // views and a plain action leading to the bottom one, the upper two are closed and the
            // bottom one is kept.
            if (hasTarget && view->Key() == target && !action->Reload()) continue;
            if (IsViewWillUnload(view, *action)) closing.emplace_back(view);
        }
        if (!closing.empty()) {
            // The full count is set before the first CloseView. If it grew inside the loop, a view
            // reporting immediately would bring it to 0 and start the display while others were
            // still open.
            _nbClosingViews = static_cast<int>(closing.size());
            for (const auto& view : closing)
                if (View* live = view.get()) live->CloseView(merged);
            return true;
        }
        // Nothing has to close, for example when a popup opens over the current view. The top view
        // merely loses focus, and its report is awaited as if one view were closing.
        if (hasTarget && top != nullptr && top->Key() != target) {
            _nbClosingViews = 1;
            top->LoseFocus(merged);
            return true;
        }
    }
    StartDisplay(action, std::move(merged), std::move(onViewDisplayed), loadSceneMode);
    return true;
}

// Tells whether the action removes this view from the stack. The rules are tried in order and the
// first match decides; TriggerAction has already set aside a target that is not to be reloaded.
bool FlowManager::IsViewWillUnload(View* view, const ActionNode& action) const {
    const bool hasTarget = !action.View().empty();
    // A plain change to a target replaces everything, so the finer rules below matter only for
    // popups and for actions that just close the top view.
    if (!action.Popup() && hasTarget) return true;
    const View* top = CurrentView();
    if (!action.Popup() && !hasTarget && view == top) return true;
    const View* bottom = _viewStack.At(0);
    if (view == top && (!hasTarget || action.UnstackPreviousPopup())) return true;
    if (action.UnstackAllPopup() && view != bottom) return true;
    if (action.Reload() && view->Key() == action.View()) return true;
    if (hasTarget) {
        const int targetIndex = _viewStack.IndexOf(action.View());
        int viewIndex = -1;
        for (int i = 0; i < _viewStack.Count(); ++i)
            if (_viewStack.At(i) == view) viewIndex = i;
        // Views above the target go, so that it ends up on top. For a popup target at index 0, the
        // views at 1 and 2 close because 0 is less than both.
        if (targetIndex >= 0 && targetIndex < viewIndex) return true;
    }
    return false;
}

void FlowManager::StartDisplay(std::shared_ptr<ActionNode> action, ParameterDictionary parameters,
                               OnViewDisplayed onViewDisplayed, Engine::LoadSceneMode mode) {
    StartCoroutine(DisplayView(std::move(action), std::move(parameters), std::move(onViewDisplayed), mode));
}

// --- Reports -------------------------------------------------------------------

void FlowManager::OnViewClosedOrFocusLost(const ParameterDictionary& parameters) {
    --_nbClosingViews;
    // With two views closing, the first report leaves 1 and returns; the second reaches 0 and
    // continues with the parameters it brought. A surplus report would give -1, which the reset
    // below turns back into 0.
    if (_nbClosingViews > 0) return;
    _nbClosingViews = 0;
    // The change is handed over once: a late report from a view outside it starts nothing.
    std::shared_ptr<ActionNode> action = std::exchange(_currentActionNode, nullptr);
    if (!action) return;
    StartDisplay(std::move(action), parameters, _currentOnViewDisplayedDelegate, _currentLoadSceneMode);
}

// Mirrors the closing side: the last view to report ends the change, and surplus reports cannot
// leave a negative count.
void FlowManager::OnViewOpenedOrFocusGained() {
    --_nbOpeningViews;
    if (_nbOpeningViews > 0) return;
    _nbOpeningViews = 0;
    OnLoadingSequenceCompleted(_currentOnViewDisplayedDelegate);
}

void FlowManager::OnLoadingSequenceCompleted(const OnViewDisplayed& callback) {
    if (callback) {
        const OnViewDisplayed run = callback;  // the callback may start the next change
        run();
    }
    RestoreTouches();
}

void FlowManager::RestoreTouches() {
    if (_isIgnoringTouches) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
}

// --- Queue -----------------------------------------------------------------------

void FlowManager::CheckForQueuedActions() {
    View* top = CurrentView();
    // Requests stay queued while there is no top view or the top view does not handle them.
    if (!_queuedActions.empty() && top != nullptr && top->HandlesQueuedActions()) {
        // Only the requests present now run in this pass; a request that
        // finds the flow busy again is queued anew behind them.
        std::vector<QueuedAction> pending = std::move(_queuedActions);
        _queuedActions.clear();
        std::vector<QueuedAction> kept;
        for (QueuedAction& request : pending) {
            // The current node is read again for each request because an earlier one may have
            // changed it. A request tied to another view is kept until that view is current or the
            // queue is cleared.
            if (!request.ViewNode || request.ViewNode == CurrentViewNode()) {
                if (request.Action) request.Action();
            } else {
                kept.push_back(std::move(request));
            }
        }
        // Older requests stay ahead of new ones. If the first of three starts a change, the second
        // belongs to another view and the third is queued again, the result is second, then third.
        kept.insert(kept.end(), std::make_move_iterator(_queuedActions.begin()),
                    std::make_move_iterator(_queuedActions.end()));
        _queuedActions = std::move(kept);
    }
    const std::shared_ptr<ViewNode> current = CurrentViewNode();
    if ((current && current->ClearActionQueue) || s_clearActionQueue) _queuedActions.clear();
    // The change is over, so later lookups for a busy flow must not begin from the view it was
    // triggered in.
    _viewNodeOnActionTriggered.reset();
}

// --- Back button and orientation ---------------------------------------------------

void FlowManager::SetBackButton(Platform::IButton* button) {
    const Tamsel::Event<>::Handler handler(this, &FlowManager::OnBackButtonPressed);
    // This must run before the fields are overwritten, as it needs the old button. BackButton()
    // gives null for a destroyed one, so its event is not touched.
    if (Platform::IButton* previous = BackButton()) previous->Released().Remove(handler);
    _backButton = button;
    Engine::Object* object = dynamic_cast<Engine::Object*>(button);
    _backButtonObject = object;
    _backButtonIsObject = object != nullptr;
    if (button == nullptr) return;
    // Removing before adding leaves a single handler even if the button already had it; otherwise
    // one press could trigger two actions.
    button->Released().Remove(handler);
    button->Released().Add(handler);
}

Platform::IButton* FlowManager::BackButton() const {
    // A button that is an engine object counts only while it exists.
    if (_backButtonIsObject && !_backButtonObject) return nullptr;
    return _backButton;
}

void FlowManager::OnBackButtonPressed() {
    // Presses are ignored while touches are off, which includes the time of a screen change when
    // touches are being blocked.
    if (Input::TouchManager::IsInstanceNull() || !Input::TouchManager::Instance()->IsHandlingTouches()) return;
    const std::shared_ptr<ViewNode> node = CurrentViewNode();
    if (!node) return;
    // Handlers of the manager's own event replace the default behaviour entirely. Without them, a
    // view that exits on back shows the quit dialog if one is set, and any other view triggers its
    // default action if it has one.
    if (!_backButtonReleased.Empty()) {
        _backButtonReleased.Invoke();
        return;
    }
    if (node->ExitsOnBack) {
        if (_appQuitConfirmationDialog) _appQuitConfirmationDialog->Show();
        return;
    }
    if (!node->DefaultAction.empty()) TriggerAction(node->DefaultAction);
}

// --- Set-up ------------------------------------------------------------------------

LoadingScreens::LoadingScreen* FlowManager::LoadingScreen() const { return _loadingScreen.get(); }

void FlowManager::SetLoadingScreen(LoadingScreens::LoadingScreen* screen) {
    LoadingScreens::LoadingScreen* previous = _loadingScreen.get();
    // Setting the same screen again keeps it, while setting null destroys the previous one.
    if (previous != nullptr && previous != screen) {
        // A screen that has stepped aside (inactive: the default screen that
        // handed a change over to a custom one) is replaced as it means to
        // be; only a screen still on show is a leftover worth a warning.
        if (previous->gameObject()->activeInHierarchy())
            Detamsel::LogWarning(ScriptName, "Tried to set a new loading screen while the previous was not destroyed");
        Engine::Object::Destroy(previous->gameObject());
    }
    _loadingScreen = screen;
}

void FlowManager::SetIsCloudSyncOnSceneChangeEnabled(bool enabled) {
    if (CloudSyncListener* listener = _cloudSyncListener.get()) listener->AllowPushCloudValues = enabled;
}

void FlowManager::SetActiveScene(View* view) {
    if (view != nullptr) Engine::SceneManager::SetActiveScene(view->gameObject()->scene());
}

void FlowManager::ResetActiveScene() {
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(InitializationSceneName));
}

// --- Launching -----------------------------------------------------------------------

void FlowManager::LaunchView(std::string_view viewKey, OnViewDisplayed onViewDisplayed, Engine::LoadSceneMode mode) {
    if (!Views.ContainsKey(std::string(viewKey))) return;
    // A temporary action stands in for one from the graph, with every flag off except reposition.
    // Its key is empty because no action was triggered.
    auto action = std::make_shared<ActionNode>(std::string(), std::string(viewKey), false, false, false, true, false,
                                               false, false, false);
    StartDisplay(std::move(action), ParameterDictionary{}, std::move(onViewDisplayed), mode);
}

void FlowManager::Launch() {
    if (_initialViewKey.empty()) {
        Detamsel::LogError(ScriptName, "Cannot launch flow. m_InitialViewKey is null/empty. Was Initialize() called?");
        return;
    }
    // An unknown key is only reported here; LaunchView then returns without displaying anything.
    if (!Views.ContainsKey(_initialViewKey))
        Detamsel::LogError(ScriptName, "Cannot launch flow: the initial view " + _initialViewKey + " isn't defined");
    LaunchView(_initialViewKey, {}, Engine::LoadSceneMode::Additive);
}

void FlowManager::Launch(std::string_view path, std::string_view overridesPath, std::string_view initialViewKey,
                         bool /*useLoading*/) {
    Initialize(path, overridesPath, initialViewKey);
    Launch();
}

void FlowManager::LaunchFromScene(Engine::Scene scene, bool /*useLoading*/) {
    const std::string sceneName = scene.IsValid() ? scene.name() : std::string();
    if (sceneName == InitializationSceneName) {
        Launch();
        return;
    }
    std::string key;
    // If several views share the scene, the first in the order of Views is chosen.
    for (const auto& [viewKey, node] : Views)
        if (node && node->Name == sceneName) {
            key = viewKey;
            break;
        }
    if (key.empty()) {
        Detamsel::LogWarning(ScriptName,
                             "No view of the flow is shown in the scene " + sceneName + "; nothing is displayed");
        return;
    }
    StartCoroutine(LaunchFromOtherScene(sceneName, key));
}

// The strings are taken by value because the coroutine goes on after LaunchFromScene, which owns
// the originals, has returned.
Engine::Routine FlowManager::LaunchFromOtherScene(std::string sceneName, std::string viewKey) {
    // The temporary scene keeps one loaded while the starting scene is unloaded; it is removed
    // once the launch has been started.
    Engine::SceneManager::CreateScene(std::string(ScriptName));
    co_await Engine::SceneManager::UnloadSceneAsync(sceneName);
    Launch({}, {}, viewKey);
    co_await Engine::SceneManager::UnloadSceneAsync(ScriptName);
    co_await Engine::Memory::UnloadUnusedAssets();
}

void FlowManager::LaunchWithAction(std::string_view path, std::string_view initialViewKey, bool /*useLoading*/,
                                   bool clearViews, OnViewDisplayed onViewDisplayed, std::string actionOnLoaded,
                                   std::optional<ParameterDictionary> actionParameters) {
    // An empty path keeps the graph that is already loaded.
    if (!path.empty()) {
        FlowManagerXMLData data = Load(path);
        Views = std::move(data.Views);
        FlowActions = std::move(data.FlowActions);
    }
    _isTriggeringAction = false;
    _isLoading = false;
    if (!initialViewKey.empty()) _initialViewKey = std::string(initialViewKey);
    // These are stored for OnFinishLaunching, since the follow-up action can be triggered only
    // when a view is on the stack.
    _onFinishLaunching = std::move(onViewDisplayed);
    _actionOnLaunch = std::move(actionOnLoaded);
    _actionParamOnLaunch = std::move(actionParameters);
    if (clearViews) {
        while (_viewStack.Count() > 0) {
            View* view = _viewStack.Pop();
            if (view == nullptr) continue;
            // The name is read before the object is destroyed. It serves as the scene name, and
            // the unload is requested only if such a scene is valid.
            const std::string scene = view->gameObject()->name();
            Engine::Object::DestroyImmediate(view->gameObject());
            if (Engine::SceneManager::GetSceneByName(scene).IsValid()) Engine::SceneManager::UnloadSceneAsync(scene);
        }
        _viewStack.Clear();
        OverlayStack.clear();
        if (Engine::GameObject* overlay = _overlayInstance.get()) overlay->SetActive(false);
    }
    LaunchView(
        _initialViewKey, [this] { OnFinishLaunching(); }, _currentLoadSceneMode);
}

void FlowManager::OnFinishLaunching() {
    OnViewDisplayed callback = std::move(_onFinishLaunching);
    // Cleared before the call, so a callback that launches again can store its own without losing
    // it here.
    _onFinishLaunching = nullptr;
    if (callback) callback();
    std::string action = std::move(_actionOnLaunch);
    std::optional<ParameterDictionary> parameters = std::move(_actionParamOnLaunch);
    _actionOnLaunch.clear();
    // A moved-from optional still counts as holding a value, so it needs an explicit reset;
    // otherwise a later launch could find stale parameters.
    _actionParamOnLaunch.reset();
    if (!action.empty()) TriggerAction(action, parameters ? &*parameters : nullptr);
}

}  // namespace Tamsel::Flow
