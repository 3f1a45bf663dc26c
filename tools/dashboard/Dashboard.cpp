/*
 * Runs the debug dashboard window and the list of tabs it shows. Activate creates the tabs, fills
 * the drop-down and the tab row and opens the home tab; after that the drop-down and the row
 * buttons switch tabs through LoadContent, which unloads the active tab first. The tabs, the lock
 * flag and the authorized names are static and shared, while the row buttons and the active tab
 * belong to the window. Row buttons arrive asynchronously, so their callback checks again that the
 * window is alive and open. The active tab is a plain pointer into the tab list, so it has to be
 * unloaded before the list is cleared.
 */
#include "tools/dashboard/Dashboard.h"

#include <algorithm>
#include <map>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/debugging/BuildInfo.h"
#include "framework/debugging/IContent.h"
#include "framework/debugging/SerializableTab.h"
#include "framework/debugging/TabRegistry.h"
#include "framework/flow_ui/buttons/CanvasTouchBlocker.h"
#include "framework/meta/ui/input/InputSystemHandler.h"
#include "framework/meta/ui/input/TUIEventSystemController.h"
#include "tools/dashboard/DashboardConfiguration.h"
#include "tools/dashboard/FPSDisplay.h"
#include "tools/dashboard/TabButton.h"

namespace Tamsel::Debugging::Dashboard {

using Engine::AssetCatalog::AsyncOperationHandle;
using Engine::AssetCatalog::AsyncOperationStatus;
using Engine::AssetCatalog::Catalogs;

namespace {

Engine::Ref<Dashboard>& DashboardInstanceRef() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // other files' statics are built.
    static Engine::Ref<Dashboard> s_Instance;
    return s_Instance;
}

bool HasName(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Dashboard* Dashboard::Instance() { return DashboardInstanceRef().get(); }

void Dashboard::ResetStatics() {
    s_isLocked = false;
    s_authorizedTabNames.clear();
    s_hasAuthorizedTabNames = false;
    s_tabs.clear();
    DashboardInstanceRef() = nullptr;
}

// ---- configuration and tabs ---------------------------------------------------------

void Dashboard::UpdateConfiguration(const Configurations::DashboardConfiguration* configuration) {
    // Without a configuration the names from an earlier call stay in force.
    if (configuration == nullptr) return;
    s_authorizedTabNames = configuration->AuthorizedTabNames;
    s_hasAuthorizedTabNames = true;
}

void Dashboard::InstanceAllContents() {
    // A filled list is kept, so tabs made by Prewarm are the same objects Activate later shows. It
    // also means that names authorized afterwards add no tabs until the list has been cleared and
    // built again.
    if (!s_tabs.empty()) return;
    for (auto& tab : TabRegistry::CreateAll())
        if (BuildInfo::IsDevelopmentBuild() || HasName(s_authorizedTabNames, tab->ContentName()))
            s_tabs.push_back(std::move(tab));
}

IContent* Dashboard::GetContent(std::string_view name) {
    for (const auto& tab : s_tabs)
        if (tab->ContentName() == name) return tab.get();
    // Callers rely on null for a name that is unknown or was filtered out.
    return nullptr;
}

void Dashboard::LoadAllContents() {
    for (const auto& tab : s_tabs) tab->Load();
}

void Dashboard::SaveAllContents() {
    for (const auto& tab : s_tabs) tab->Save();
}

void Dashboard::Prewarm() {
    const std::vector<std::string> names = SerializableTab::PrewarmNames();
    // With nothing to prewarm, no tab is created before the dashboard is opened.
    if (names.empty()) return;
    InstanceAllContents();
    for (const std::string& name : names)
        if (IContent* tab = GetContent(name)) tab->Load();
}

std::vector<IContent*> Dashboard::GetOrderedTabs() {
    // An index of -1 means the tab has no place in the row. The map sorts the others by index, so
    // tabs at 4, 0 and 4 give two results: the one at 0, then the first one found at 4.
    std::map<int, IContent*> byIndex;  // the first tab at an index keeps it
    for (const auto& tab : s_tabs)
        if (tab->TabIndex() != -1) byIndex.emplace(tab->TabIndex(), tab.get());
    std::vector<IContent*> ordered;
    for (const auto& [index, tab] : byIndex) ordered.push_back(tab);
    return ordered;
}

// ---- opening, closing, lock ----------------------------------------------------------

bool Dashboard::IsOpen() const {
    const Engine::RectTransform* display = _displayParent.get();
    return display != nullptr && display->gameObject()->activeSelf();
}

void Dashboard::Activate() {
    // While locked the window is still open, only faded and letting touches through. Activating it
    // then just unlocks it, and the tabs and the active content stay as they were.
    if (s_isLocked) {
        ResetLockState();
        return;
    }
    // The tabs have to exist first: the drop-down, the row and the home tab are all looked up in
    // this list.
    InstanceAllContents();
    LoadAllContents();
    PopulateDropdown();
    LoadPrefabs();
    ResetLockState();
    if (Engine::RectTransform* display = _displayParent.get()) display->gameObject()->SetActive(true);
    if (UI::CanvasTouchBlocker* blocker = _mainTouchBlocker.get()) blocker->gameObject()->SetActive(true);
    LoadContent(HomeTabName);
    if (UI::TUIEventSystemController* system = _eventSystem.get()) {
        const std::string id = system->Id();
        // Skipped when this system is already the current one, so it is not activated twice.
        if (UI::InputSystemHandler::CurrentSystemId() != id) UI::InputSystemHandler::ActivateSystem(id);
    }
}

void Dashboard::Deactivate() {
    // The current input system is ended only if it is the dashboard's own; one that has taken over
    // since is left running.
    if (UI::TUIEventSystemController* system = _eventSystem.get();
        system != nullptr && UI::InputSystemHandler::CurrentSystemId() == system->Id())
        UI::InputSystemHandler::DeactivateCurrentSystem();
    // From here on IsOpen is false, so a row button still being loaded is released by its callback
    // when it arrives.
    if (Engine::RectTransform* display = _displayParent.get()) display->gameObject()->SetActive(false);
    if (UI::CanvasTouchBlocker* blocker = _mainTouchBlocker.get()) blocker->gameObject()->SetActive(false);
    // Saved while the tabs still exist; the list is cleared a few lines below.
    SaveAllContents();
    DestroyTabButtons();
    // Has to come before the list is cleared, because the active tab points into it and is saved
    // and unloaded here.
    UnloadContent();
    s_tabs.clear();
    // PopulateDropdown fills only an empty drop-down, so without this the next opening would show
    // the old names.
    if (Engine::Dropdown* dropdown = _tabDropdown.get()) dropdown->ClearOptions();
    ResetScrollViewContent();
}

// Fades the window and lets touches pass to what lies behind it. The window's own buttons stop
// responding as well, so the way back is Activate, which sees the flag and calls ResetLockState.
void Dashboard::OnLockedButtonFired() {
    s_isLocked = true;
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->setAlpha(0.3f);
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (UI::CanvasTouchBlocker* blocker = _mainTouchBlocker.get()) {
        for (const auto& blocking : blocker->Blockers()) blocking->GetTouchHandler().IsEnabled = false;
        blocker->setEnabled(false);
    }
}

// Undoes OnLockedButtonFired step by step. Activate also runs it on a normal opening, so the
// window starts at full opacity and takes input whatever state it was left in.
void Dashboard::ResetLockState() {
    s_isLocked = false;
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->setAlpha(1.0f);
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (UI::CanvasTouchBlocker* blocker = _mainTouchBlocker.get()) {
        blocker->setEnabled(true);
        for (const auto& blocking : blocker->Blockers()) blocking->GetTouchHandler().IsEnabled = true;
    }
}

// ---- FPS readout -----------------------------------------------------------------------

void Dashboard::ToggleFPSDisplay(bool state) {
    if (FPSDisplay* display = _fpsDisplay.get()) display->gameObject()->SetActive(state);
}

void Dashboard::ToggleFPSDisplayBackground(bool state) {
    if (FPSDisplay* display = _fpsDisplay.get())
        if (Engine::Image* background = display->FPSBackground()) background->setEnabled(state);
}

bool Dashboard::GetFPSDisplayState() const {
    const FPSDisplay* display = _fpsDisplay.get();
    return display != nullptr && display->gameObject()->activeSelf();
}

bool Dashboard::GetFPSDisplayBackgroundState() const {
    const FPSDisplay* display = _fpsDisplay.get();
    // Reads the image's own flag, so the background can count as on while the whole readout is
    // hidden.
    const Engine::Image* background = display != nullptr ? display->FPSBackground() : nullptr;
    return background != nullptr && background->enabled();
}

// ---- the drop-down and the tab row -------------------------------------------------------

void Dashboard::PopulateDropdown() {
    Engine::Dropdown* dropdown = _tabDropdown.get();
    if (dropdown == nullptr) return;
    if (dropdown->options().empty()) {
        std::vector<std::string> names;
        for (const auto& tab : s_tabs)
            if (tab->DisplayInDashboard()) names.push_back(tab->ContentName());
        std::sort(names.begin(), names.end());
        // Put in after sorting so that it stays first: tabs "Logs" and "Audio" give this entry,
        // "Audio", "Logs". The reset to value 0 below then shows it.
        names.insert(names.begin(), std::string(NoContentSelected));
        dropdown->AddOptions(names);
    }
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
    dropdown->onValueChanged.Add({this, &Dashboard::OnDropdownChanged});
}

void Dashboard::LoadPrefabs() {
    const std::vector<IContent*> ordered = GetOrderedTabs();
    // The place in the row is the rank, not the stored index: tabs at 0, 3 and 7 are asked for at
    // 0, 1 and 2, and the callback stores the new number in the tab.
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const std::string name = ordered[i]->ContentName();
        if (GetTabButton(name) == nullptr) RequestTabButton(name, static_cast<int>(i));
    }
}

// A position of 0 or more puts the button at that place in the row. A negative one is for a tab
// that has just been opened: its button goes to the tab's own index, or to the end if it has none,
// and is selected.
void Dashboard::RequestTabButton(const std::string& name, int position) {
    Engine::Transform* parent = _tabButtonParent.get();
    if (parent == nullptr) return;
    auto handle = Catalogs::InstantiateAsync(TabButtonPrefabUri, parent, false);
    // The load can finish after the window is gone. The callback therefore holds a weak reference
    // to a shared cell containing the window's address, which OnDestroy sets to null.
    std::weak_ptr<Dashboard*> self = _self;
    handle.Completed() += Tamsel::Delegate<void(AsyncOperationHandle<Engine::GameObject>)>(
        _self.get(), [self, name, position](AsyncOperationHandle<Engine::GameObject> done) {
            auto alive = self.lock();
            Dashboard* window = alive ? *alive : nullptr;
            Engine::GameObject* instance = done.Status() == AsyncOperationStatus::Succeeded ? done.Result() : nullptr;
            if (instance == nullptr) return;
            // A window that closed meanwhile, or a button that appeared meanwhile: not wanted.
            if (window == nullptr || !window->IsOpen() || window->GetTabButton(name) != nullptr) {
                // Two requests for one tab can be under way: Activate asks for the whole row and
                // then opens the home tab, whose button has not arrived yet, so it is asked for
                // again. The second to arrive ends here.
                Catalogs::ReleaseInstance(instance);
                // The request came from opening the tab, so the button that is already there is
                // selected in place of the released one.
                if (window != nullptr && position < 0) window->SelectTabButton(name);
                return;
            }
            auto* button = instance->GetComponent<TabButton>();
            IContent* tab = GetContent(name);
            if (button == nullptr || tab == nullptr) return;  // stays in the row untracked
            if (Engine::Button* open = button->TabActivatorButton())
                open->onClick.Add({button, [window, button] { window->OnTabFired(button); }});
            if (Engine::Button* close = button->TabCloseButton())
                close->onClick.Add({button, [window, button] { window->OnTabRemoveFired(button); }});
            window->_tabButtons.emplace_back(button);
            // GetTabButton and the click handlers find the tab by this name.
            button->SetTabName(name);
            if (position >= 0) {
                tab->SetTabIndex(position);
                instance->transform()->SetSiblingIndex(position);
            } else {
                // The new button is already in the list, so size - 1 is its own place: the third
                // button gives index 2. A tab that has an index keeps it.
                if (tab->TabIndex() == -1) tab->SetTabIndex(static_cast<int>(window->_tabButtons.size()) - 1);
                instance->transform()->SetSiblingIndex(tab->TabIndex());
                window->SelectTabButton(name);
            }
            // The tab may have been opened before its row button arrived, in which case nothing
            // could be selected at the time.
            if (window->_activeTab == tab) window->SelectTabButton(button);
        });
}

TabButton* Dashboard::GetTabButton(std::string_view name) const {
    for (const auto& ref : _tabButtons)
        if (TabButton* button = ref.get(); button != nullptr && button->TabName() == name) return button;
    return nullptr;
}

void Dashboard::SelectTabButton(std::string_view name) {
    if (TabButton* button = GetTabButton(name)) SelectTabButton(button);
}

void Dashboard::SelectTabButton(TabButton* button) {
    // Done before the null test, so that passing null just clears the selection.
    UnselectTabButtons();
    if (button == nullptr) return;
    // The selected tab's button is the one that cannot be pressed.
    if (Engine::Button* open = button->TabActivatorButton()) open->setInteractable(false);
    Engine::Dropdown* dropdown = _tabDropdown.get();
    if (dropdown == nullptr) return;
    const auto& options = dropdown->options();
    // Matched by text, because the drop-down is sorted by name and the row by index. A tab that is
    // not listed leaves the shown value as it is.
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].text != button->TabName()) continue;
        // The listener is off while the value changes, so that showing the tab's name is not taken
        // for a choice by the user, which would unload the tab just opened.
        dropdown->onValueChanged.Remove({this, &Dashboard::OnDropdownChanged});
        dropdown->SetValueWithoutNotify(static_cast<int>(i));
        dropdown->onValueChanged.Add({this, &Dashboard::OnDropdownChanged});
        break;
    }
    dropdown->RefreshShownValue();
}

void Dashboard::UnselectTabButtons() {
    for (const auto& ref : _tabButtons)
        if (TabButton* button = ref.get())
            if (Engine::Button* open = button->TabActivatorButton()) open->setInteractable(true);
}

void Dashboard::OnDropdownChanged(int index) {
    UnselectTabButtons();
    // Unloading comes before the lookup, so an entry that matches no tab, such as the first one,
    // leaves the window without content.
    UnloadContent();
    Engine::Dropdown* dropdown = _tabDropdown.get();
    if (dropdown == nullptr || index < 0 || index >= static_cast<int>(dropdown->options().size())) return;
    LoadContent(dropdown->options()[static_cast<std::size_t>(index)].text);
}

void Dashboard::OnTabFired(TabButton* button) {
    if (button != nullptr) LoadContent(button->TabName());
}

void Dashboard::OnTabRemoveFired(TabButton* button) {
    if (button != nullptr) {
        // -1 takes the tab out of GetOrderedTabs, so the renumbering below closes the gap: after
        // closing the middle of 0, 1, 2, the tabs left at 0 and 2 become 0 and 1.
        if (IContent* tab = GetContent(button->TabName())) tab->SetTabIndex(-1);
        // The button leaves the list before its object is released, while the pointer can still be
        // compared and read.
        std::erase_if(_tabButtons, [button](const Engine::Ref<TabButton>& ref) { return ref.get() == button; });
        Catalogs::ReleaseInstance(button->gameObject());
    }
    const std::vector<IContent*> ordered = GetOrderedTabs();
    for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i]->SetTabIndex(static_cast<int>(i));
}

void Dashboard::DestroyTabButtons() {
    for (const auto& ref : _tabButtons)
        if (TabButton* button = ref.get()) Catalogs::ReleaseInstance(button->gameObject());
    _tabButtons.clear();
}

// ---- contents ----------------------------------------------------------------------------

void Dashboard::LoadContent(std::string_view name) { LoadContent(GetContent(name)); }

void Dashboard::LoadContent(IContent* content) {
    // Null covers names that match no tab. The active tab is not loaded again, so pressing its
    // entry twice loses nothing on screen.
    if (content == nullptr || content == _activeTab) return;
    // Checked again although the list was filtered when built, because the configuration can have
    // been replaced since.
    if (!BuildInfo::IsDevelopmentBuild() && !HasName(s_authorizedTabNames, content->ContentName())) return;
    UnloadContent();
    // Set before the button is requested, since the callback compares its tab with this to decide
    // on the selection.
    _activeTab = content;
    // Puts the default content back first, so that the parent read below is not something the
    // previous tab left in the scroll view.
    ResetScrollViewContent();
    content->Load();
    Engine::ScrollRect* scroll = _tabScrollView.get();
    Engine::RectTransform* parent = scroll != nullptr ? scroll->content() : _scrollViewDefaultContent.get();
    content->LoadElements(parent != nullptr ? parent->transform() : nullptr);
    const std::string name = content->ContentName();
    // With no button in the row yet, one is requested at -1 and selected when it arrives.
    if (GetTabButton(name) != nullptr)
        SelectTabButton(name);
    else
        RequestTabButton(name, -1);
}

void Dashboard::UnloadContent() {
    if (_activeTab == nullptr) return;
    IContent* tab = _activeTab;
    // Cleared before the calls below, so that code they reach already sees no active tab. The tab
    // saves while its elements still exist and unloads them afterwards.
    _activeTab = nullptr;
    tab->Save();
    tab->UnloadElements();
}

void Dashboard::ResetScrollViewContent() {
    Engine::ScrollRect* scroll = _tabScrollView.get();
    if (scroll == nullptr) return;
    Engine::RectTransform* current = scroll->content();
    // Content put in place of the default is released here. The default belongs to the window and
    // is used again, so it must not be released.
    if (current != nullptr && current != _scrollViewDefaultContent.get())
        Catalogs::ReleaseInstance(current->gameObject());
    scroll->setContent(_scrollViewDefaultContent.get());
}

// ---- life cycle ------------------------------------------------------------------------------

void Dashboard::Awake() {
    // The shared cell that button callbacks watch; it has to exist before the first request.
    _self = std::make_shared<Dashboard*>(this);
    DashboardInstanceRef() = this;
}

void Dashboard::OnEnable() {
    if (Engine::Button* close = _closeButton.get()) close->onClick.Add({this, &Dashboard::Deactivate});
    if (Engine::Button* lock = _lockButton.get()) lock->onClick.Add({this, &Dashboard::OnLockedButtonFired});
}

void Dashboard::OnDisable() {
    if (Engine::Button* close = _closeButton.get()) close->onClick.Remove({this, &Dashboard::Deactivate});
    if (Engine::Button* lock = _lockButton.get()) lock->onClick.Remove({this, &Dashboard::OnLockedButtonFired});
    // This listener is added by PopulateDropdown and SelectTabButton, not by OnEnable.
    if (Engine::Dropdown* dropdown = _tabDropdown.get())
        dropdown->onValueChanged.Remove({this, &Dashboard::OnDropdownChanged});
}

void Dashboard::Update() { ApplySafeArea(); }

void Dashboard::ApplySafeArea() {
    const Engine::Rect area = Engine::Screen::safeArea();
    // Runs each frame, so an unchanged area ends here. Exact comparison works because the stored
    // values are plain copies.
    if (area.x == _lastSafeArea.x && area.y == _lastSafeArea.y && area.width == _lastSafeArea.width &&
        area.height == _lastSafeArea.height)
        return;
    _lastSafeArea = area;
    Engine::RectTransform* display = _displayParent.get();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    if (display == nullptr || w <= 0.0f || h <= 0.0f) return;
    // Anchors are fractions of the screen. On a 1000 by 2000 screen, an area at (0, 100) sized
    // 1000 by 1800 gives (0, 0.05) and (1, 0.95).
    display->anchorMin = {area.x / w, area.y / h};
    display->anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

void Dashboard::OnDestroy() {
    // Comes first, so that a button arriving from now on finds no window and is released.
    if (_self) *_self = nullptr;
    SaveAllContents();
    DestroyTabButtons();
    // A newer window may have taken the place in its Awake, so it is cleared only if it is still
    // this one.
    if (DashboardInstanceRef().get() == this) DashboardInstanceRef() = nullptr;
}

void Dashboard::DescribeFields(Engine::FieldTable<Dashboard>& f) {
    // Each name is paired with its member; the code above tests these references for null before
    // using them, so a control left unset is skipped.
    f.Field("_canvasGroup", &Dashboard::_canvasGroup);
    f.Field("_displayParent", &Dashboard::_displayParent);
    f.Field("_tabButtonParent", &Dashboard::_tabButtonParent);
    f.Field("_tabDropdown", &Dashboard::_tabDropdown);
    f.Field("_tabScrollView", &Dashboard::_tabScrollView);
    f.Field("_scrollViewDefaultContent", &Dashboard::_scrollViewDefaultContent);
    f.Field("_fpsDisplay", &Dashboard::_fpsDisplay);
    f.Field("_eventSystem", &Dashboard::_eventSystem);
    f.Field("_mainTouchBlocker", &Dashboard::_mainTouchBlocker);
    f.Field("_closeButton", &Dashboard::_closeButton);
    f.Field("_lockButton", &Dashboard::_lockButton);
}

}  // namespace Tamsel::Debugging::Dashboard
