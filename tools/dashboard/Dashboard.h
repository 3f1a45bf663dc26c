// The developer dashboard's window: a full-screen canvas over every screen,
// with a row of tab buttons, a drop-down of the contents and a scroll view
// that holds the open one. It opens and closes, and its lock fades it and
// lets touches through to the game. One window lives per run, kept across
// scene loads; its tabs are made when it opens (or at start-up prewarm) and
// discarded when it closes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"

namespace Engine {
class Button;
class CanvasGroup;
class Dropdown;
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class CanvasTouchBlocker;
class TUIEventSystemController;
}  // namespace Tamsel::UI

namespace Tamsel::Debugging::Dashboard {

class FPSDisplay;
class IContent;
class TabButton;

namespace Configurations {
class DashboardConfiguration;
}

class Dashboard : public Engine::Behaviour {
public:
    static constexpr std::string_view TabIndexPrefix = "DetamselDashboard.Index.";
    static constexpr std::string_view TabButtonPrefabUri = "DashboardTabButton";
    static constexpr std::string_view NoContentSelected = "No Content Selected";
    static constexpr std::string_view HomeTabName = "Home";

    /// Loads at start-up the tabs "TabsToPrewarm" lists.
    static void Prewarm();
    /// Takes the authorised content names; null changes nothing, a null list reads as "Home" alone.
    static void UpdateConfiguration(const Configurations::DashboardConfiguration* configuration);
    static bool IsLocked() { return s_isLocked; }
    /// The live window, or null.
    static Dashboard* Instance();
    static const std::vector<std::string>& AuthorizedTabNames() { return s_authorizedTabNames; }
    /// The tab objects made so far (none while the window is closed, unless prewarmed).
    static const std::vector<std::unique_ptr<IContent>>& Tabs() { return s_tabs; }
    /// The tab of that name, or null.
    static IContent* GetContent(std::string_view name);

    void Activate();
    void Deactivate();
    void OnLockedButtonFired();
    void ResetLockState();

    void ToggleFPSDisplay(bool state);
    void ToggleFPSDisplayBackground(bool state);
    bool GetFPSDisplayState() const;
    bool GetFPSDisplayBackgroundState() const;

    /// The drop-down's value listener.
    void OnDropdownChanged(int index);
    /// Opens a content by name (nothing when none has it or it is not authorised).
    void LoadContent(std::string_view name);
    IContent* ActiveTab() const { return _activeTab; }
    const std::vector<Engine::Ref<TabButton>>& TabButtons() const { return _tabButtons; }
    bool IsOpen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<Dashboard>& f);
    /// Forgets the statics (engine reset).
    static void ResetStatics();

private:
    static void InstanceAllContents();
    static void LoadAllContents();
    static void SaveAllContents();
    static std::vector<IContent*> GetOrderedTabs();

    void PopulateDropdown();
    void LoadPrefabs();
    void LoadContent(IContent* content);
    void UnloadContent();
    void ResetScrollViewContent();
    TabButton* GetTabButton(std::string_view name) const;
    void SelectTabButton(std::string_view name);
    void SelectTabButton(TabButton* button);
    void UnselectTabButtons();
    void OnTabFired(TabButton* button);
    void OnTabRemoveFired(TabButton* button);
    void DestroyTabButtons();
    /// Instances a tab button for the content; `position` -1 places it at the end.
    void RequestTabButton(const std::string& name, int position);
    void ApplySafeArea();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::RectTransform> _displayParent;
    Engine::Ref<Engine::Transform> _tabButtonParent;
    Engine::Ref<Engine::Dropdown> _tabDropdown;
    Engine::Ref<Engine::ScrollRect> _tabScrollView;
    Engine::Ref<Engine::RectTransform> _scrollViewDefaultContent;
    Engine::Ref<FPSDisplay> _fpsDisplay;
    Engine::Ref<UI::TUIEventSystemController> _eventSystem;
    Engine::Ref<UI::CanvasTouchBlocker> _mainTouchBlocker;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _lockButton;

    Engine::Rect _lastSafeArea{};
    IContent* _activeTab = nullptr;
    std::vector<Engine::Ref<TabButton>> _tabButtons;
    std::vector<std::string> _pendingButtons;  // names whose button is being instanced
    std::shared_ptr<Dashboard*> _self;

    static inline bool s_isLocked = false;
    static inline std::vector<std::string> s_authorizedTabNames;
    static inline bool s_hasAuthorizedTabNames = false;
    static inline std::vector<std::unique_ptr<IContent>> s_tabs;
};

}  // namespace Tamsel::Debugging::Dashboard
