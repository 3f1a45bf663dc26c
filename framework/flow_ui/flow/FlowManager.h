// The app-wide screen navigator. Every screen is a View: the root object of
// a scene loaded additively. The manager keeps the open views on a stack
// (the bottom one the full screen, those above it popups) and changes screen
// through the named actions of the screen-flow graph: TriggerAction finds
// the action, merges its parameters, asks the current view whether it may
// go, turns touch input off, closes the views that must go (or makes the top
// view lose focus) and, when they have reported, runs the display routine:
// loading screen, views taken off, memory freed, the target scene loaded,
// the new view placed in depth, handed its parameters ("FROM" first) and
// opened. Requests that arrive while a change runs are queued (actions with
// `queue`) or dropped. The manager also owns the back button, reports the
// screen orientation and, through its cloud-sync listener, pushes cloud
// values after every completed change.
//
// A change that fails on the way (the target's scene holds no view of that
// name, a redirect to an unknown view) is logged as an error, gives the
// remaining views back (or the previous view again), restores touch input
// and leaves the manager idle, so the app never hangs on a broken change.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/RenderEnums.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManagerXMLData.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "framework/flow_ui/flow/IConfirmationDialog.h"
#include "framework/flow_ui/flow/ViewNode.h"
#include "framework/flow_ui/loading/LoadingScreen.h"

namespace pugi {
class xml_document;
}

namespace Tamsel::Platform {
class IButton;
}

namespace Tamsel::Flow {

class View;
class CloudSyncListener;

/// Raised when a flow document cannot be read (it fails the flow module).
class FlowGraphException : public std::runtime_error {
public:
    explicit FlowGraphException(const std::string& message) : std::runtime_error(message) {}
};

class FlowManager : public Patterns::Singleton::SingletonComponent<FlowManager> {
public:
    static constexpr float LoadingDepth = -75.0f;
    static constexpr float PopupDepth = -3.0f;
    static constexpr float PopupDepthOffset = -1.0f;
    static constexpr float OverlayDepth = -2.9f;
    static constexpr float OverlayOffset = 1.0f;
    /// The log tag of the flow manager.
    static constexpr std::string_view ScriptName = "FlowManager";
    /// The scene the app starts in; launching from it opens the initial view.
    static constexpr std::string_view InitializationSceneName = "Initialization";
    /// The documents every project shares.
    static constexpr std::string_view SharedFlowPath = "XML/Flow";

    // The flow-wide settings, read from the flow documents' `flow` element.
    static inline bool s_clearActionQueue = true;    // queued actions are dropped after every change
    static inline float s_loadingDepth = -75.0f;     // z of the loading screen
    static inline float s_overlayDepth = -2.9f;      // z of the overlay, and its largest z
    static inline float s_overlayOffset = 0.0f;      // overlay offset of nodes without one (0: none)
    static inline float s_popupDepth = -3.0f;        // z of a popup before the per-popup step
    static inline float s_popupDepthOffset = -1.0f;  // z step per view already on the stack
    /// Puts the six settings back to their defaults.
    static void ResetFlowSettings();

    /// The open views, the last one on top.
    class ViewStack {
    public:
        /// The top view, or null when empty.
        View* Peek() const;
        /// Removes and returns the top view, null when empty.
        View* Pop();
        void Push(View* view);
        /// The index of the first view from the bottom with that key, -1 when none.
        int IndexOf(std::string_view viewKey) const;
        int Count() const { return static_cast<int>(m_Views.size()); }
        /// The view at the index from the bottom (null when destroyed).
        View* At(int index) const;
        void Clear() { m_Views.clear(); }

    private:
        std::vector<Engine::Ref<View>> m_Views;
    };

    /// A request kept while the flow was busy.
    struct QueuedAction {
        std::function<void()> Action;              // triggers the request again
        std::shared_ptr<Flow::ViewNode> ViewNode;  // the view node the request belongs to, or null
    };

    // --- Reading the graph -------------------------------------------------

    /// Reads the main documents: every resource under "XML/Flow", then the
    /// project's own document at `path`. A document that is not well-formed
    /// XML raises FlowGraphException.
    static FlowManagerXMLData Load(std::string_view path);
    /// Reads every `/flow/view` of one document into `views`; with `replace`
    /// a view replaces one of the same key, else the first stays (logged).
    static void ProcessXmlViewNodes(const pugi::xml_document& document, ViewTable& views, bool replace);
    /// Merges the overrides document: its actions and views replace those of
    /// the same keys. A missing or empty resource changes nothing; one that
    /// is not well-formed XML raises FlowGraphException.
    static void LoadOverrides(std::string_view path, ViewTable& views, ActionTable& actions);
    /// Reads the graph (when `path` is not empty), merges the overrides (when
    /// `overridesPath` is not empty) and keeps the first view's key (when not empty).
    void Initialize(std::string_view path, std::string_view overridesPath, std::string_view initialViewKey);

    ViewTable Views;
    ActionTable FlowActions;
    /// One entry per view on the stack: whether that view wants the overlay.
    std::vector<bool> OverlayStack;

    // --- Screen changes ----------------------------------------------------

    /// True when the change started; false when it was queued, dropped or
    /// refused. `parameters` may be null.
    bool TriggerAction(std::string_view actionKey, const ParameterDictionary* parameters = nullptr,
                       OnViewDisplayed onViewDisplayed = {},
                       Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive);
    bool TriggerAction(std::string_view actionKey, const ParameterDictionary& parameters,
                       OnViewDisplayed onViewDisplayed = {},
                       Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive) {
        return TriggerAction(actionKey, &parameters, std::move(onViewDisplayed), loadSceneMode);
    }

    /// The action a key names from a view: the view node's own action of
    /// that key, else the global one; null when neither exists.
    std::shared_ptr<ActionNode> FindAction(const std::shared_ptr<ViewNode>& node, std::string_view key) const;
    /// A change is being triggered, closing, loading or opening.
    bool IsBusy() const;
    View* CurrentView() const { return _viewStack.Peek(); }
    /// The node of the top view, null when the stack is empty.
    std::shared_ptr<ViewNode> CurrentViewNode() const;
    bool IsViewOnTheStack(std::string_view viewKey) const { return _viewStack.IndexOf(viewKey) >= 0; }
    const ViewStack& Stack() const { return _viewStack; }
    /// The view that was current when the last display routine began ("" at first).
    const std::string& LastActiveViewKey() const { return _lastActiveViewKey; }
    void SetLastActiveViewKey(std::string key) { _lastActiveViewKey = std::move(key); }
    /// The key of the last action TriggerAction accepted.
    const std::string& LastUsedActionKey() const { return _lastUsedActionKey; }
    void SetLastUsedActionKey(std::string key) { _lastUsedActionKey = std::move(key); }
    /// Adds the entry unless the key is there (then logged; the first value stays).
    static void AddParameter(ParameterDictionary& parameters, std::string_view key, const std::any& value);
    /// The requests kept while busy.
    const std::vector<QueuedAction>& QueuedActions() const { return _queuedActions; }

    // --- Reports from the views --------------------------------------------

    /// A view finished closing or losing focus.
    void OnViewClosedOrFocusLost(const ParameterDictionary& parameters);
    /// A view finished opening or gaining focus.
    void OnViewOpenedOrFocusGained();
    /// A change completed: the callback, then touch input back on.
    void OnLoadingSequenceCompleted(const OnViewDisplayed& callback);

    // --- Launching ---------------------------------------------------------

    /// Displays the initial view.
    void Launch();
    void Launch(std::string_view path, std::string_view overridesPath, std::string_view initialViewKey,
                bool useLoading = false);
    /// From the initialization scene: the initial view. From any other scene:
    /// that scene is unloaded and its view displayed through the flow.
    void LaunchFromScene(Engine::Scene scene, bool useLoading = false);
    void LaunchWithAction(std::string_view path, std::string_view initialViewKey, bool useLoading, bool clearViews,
                          OnViewDisplayed onViewDisplayed, std::string actionOnLoaded,
                          std::optional<ParameterDictionary> actionParameters);
    const std::string& InitialViewKey() const { return _initialViewKey; }

    // --- Set-up ------------------------------------------------------------

    void SetBackButton(Platform::IButton* button);
    Platform::IButton* BackButton() const;
    void SetLoadingScreenTemplate(LoadingScreens::LoadingScreen* screenTemplate) { _loadingTemplate = screenTemplate; }
    void SetOverlayTemplate(Engine::GameObject* overlayTemplate) { _overlayTemplate = overlayTemplate; }
    void SetIsCloudSyncOnSceneChangeEnabled(bool enabled);
    void SetAppQuitConfirmationDialog(std::shared_ptr<IConfirmationDialog> dialog) {
        _appQuitConfirmationDialog = std::move(dialog);
    }
    const std::shared_ptr<IConfirmationDialog>& AppQuitConfirmationDialog() const { return _appQuitConfirmationDialog; }
    bool IsIgnoringTouches() const { return _isIgnoringTouches; }
    void SetIsIgnoringTouches(bool value) { _isIgnoringTouches = value; }
    /// The live loading screen (null when none).
    LoadingScreens::LoadingScreen* LoadingScreen() const;
    /// Replaces the live loading screen; a different live one is destroyed (logged).
    void SetLoadingScreen(LoadingScreens::LoadingScreen* screen);
    Engine::GameObject* OverlayInstance() const { return _overlayInstance.get(); }
    std::function<void()> OnLoadingScreenShown;
    std::function<void()> OnLoadingScreenHidden;

    // --- Back button, orientation, redirects -------------------------------

    /// Replaces the flow's own back handling while it has handlers.
    Tamsel::Event<>& BackButtonReleased() { return _backButtonReleased; }
    void ClearBackButtonAction() { _backButtonReleased.Clear(); }
    /// The back button's handler (subscribed to the button's Released event).
    void OnBackButtonPressed();
    Tamsel::Event<Engine::ScreenOrientation> OrientationChanged;
    /// When set, gives the target view key of every displayed action.
    std::function<std::string(const ActionNode&)> RedirectAction;

    /// Makes the view's scene the active scene.
    void SetActiveScene(View* view);
    /// Makes the scene "Initialization" active again.
    void ResetActiveScene();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class FlowManagerTesting;

    /// What the display routine took off the stack and has not unloaded yet.
    struct PoppedView {
        Engine::Ref<Flow::View> View;
        bool Overlay = false;  // its overlay-stack entry
    };

    bool IsViewWillUnload(View* view, const ActionNode& action) const;
    void StartDisplay(std::shared_ptr<ActionNode> action, ParameterDictionary parameters,
                      OnViewDisplayed onViewDisplayed, Engine::LoadSceneMode mode);
    Engine::Routine DisplayView(std::shared_ptr<ActionNode> actionNode, ParameterDictionary parameters,
                                OnViewDisplayed onViewDisplayed, Engine::LoadSceneMode loadingMode);
    void PopView(bool destroyNow);
    void DestroyViewToPop();
    void RefreshOverlay(const ActionNode& actionNode, const ViewNode* viewNode);
    Engine::GameObject* RefreshWidget(const ActionNode& actionNode, Engine::GameObject* instance,
                                      Engine::GameObject* widgetTemplate, float depth, const std::vector<bool>& stack);
    void ShowLoading(std::function<void()> onShown, const ParameterDictionary& flowParameters);
    void HideLoading(std::function<void()> onHidden);
    Engine::Routine HideLoadingScreen();
    bool IsLoadingScreenBusy() const;
    void CheckForQueuedActions();
    /// After a failed change: gives the views back, restores touch input and
    /// leaves the manager idle.
    void RecoverFromFailedChange(const ParameterDictionary& parameters, bool viewsWereDestroyed,
                                 std::string_view failedTarget);
    void RestoreTouches();
    void LaunchView(std::string_view viewKey, OnViewDisplayed onViewDisplayed, Engine::LoadSceneMode mode);
    Engine::Routine LaunchFromOtherScene(std::string sceneName, std::string viewKey);
    void OnFinishLaunching();
    static void ApplyFlowAttributes(const pugi::xml_document& document);

    Tamsel::Event<> _backButtonReleased;  // a screen's own back handling, while it has handlers
    Engine::Ref<LoadingScreens::LoadingScreen> _loadingTemplate;
    /// The loading screen while one is up: made from the template when a change shows one, dropped
    /// when a screen that destroys itself has hidden.
    Engine::Ref<LoadingScreens::LoadingScreen> _loadingScreen;
    Engine::Ref<Engine::GameObject> _overlayTemplate;
    /// The overlay behind popups: made at the first popup that wants it, then shown and hidden.
    Engine::Ref<Engine::GameObject> _overlayInstance;
    bool _isIgnoringTouches = true;  // the flow turns touch input off during a change, and back on after it
    ViewStack _viewStack;            // the open views: the full screen at the bottom, popups above
    /// The views a change has taken off the stack but not unloaded yet: unloaded once the new view is
    /// in, given back when the change fails.
    std::vector<PoppedView> _viewToPopStack;
    bool _isTriggeringAction = false;  // from an accepted TriggerAction to the end of its display routine
    bool _isLoading = false;           // the display routine runs (a second one waits for it)
    /// LaunchWithAction's callback, until its view is shown.
    OnViewDisplayed _onFinishLaunching;
    /// The running change's callback, run when its view has opened or gained focus.
    OnViewDisplayed _currentOnViewDisplayedDelegate;
    /// The running change's action while the closing views report; handed to the display routine once.
    std::shared_ptr<ActionNode> _currentActionNode;
    Engine::LoadSceneMode _currentLoadSceneMode = Engine::LoadSceneMode::Additive;  // the running change's
    std::string _actionOnLaunch;                              // LaunchWithAction's action, once its view is shown
    std::optional<ParameterDictionary> _actionParamOnLaunch;  // and that action's parameters
    int _nbClosingViews = 0;                   // views of the running change still closing or losing focus
    int _nbOpeningViews = 0;                   // views of the running change still opening or gaining focus
    std::vector<QueuedAction> _queuedActions;  // requests that came while busy, retried after the change
    /// The node of the view that triggered the running change: a request made while busy is looked up
    /// there first. Cleared when the change completes.
    std::shared_ptr<ViewNode> _viewNodeOnActionTriggered;
    std::shared_ptr<IConfirmationDialog> _appQuitConfirmationDialog;  // shown by back on a view that exits
    Platform::IButton* _backButton = nullptr;
    Engine::Ref<Engine::Object> _backButtonObject;  // set when the button is an engine object
    bool _backButtonIsObject = false;               // the button then counts only while its object exists
    std::optional<Engine::ScreenOrientation> _previousOrientation;  // the last one reported; none at first
    std::string _initialViewKey;                                    // the view launching opens, from Initialize
    Engine::Ref<CloudSyncListener> _cloudSyncListener;  // added at Awake; pushes cloud values after each change
    std::string _lastActiveViewKey;  // the top view when the last display routine began: the "FROM" it hands on
    std::string _lastUsedActionKey;  // the last action TriggerAction accepted
};

}  // namespace Tamsel::Flow
