/*
 * Hosts a screen built as its own scene inside a rectangle of another screen. LoadElements starts
 * an additive load and returns; when it completes, OnSceneLoaded finds the scene by name and
 * MoveIntoTab puts its root, and then its scroll view, under the target rectangle. The moved
 * objects no longer go away with their scene, so UnloadElements, which the destructor runs too,
 * destroys them through the references kept in _settingsView and _movedTransforms as well as
 * unloading the scene.
 */
#include "framework/meta/settings/SettingsTab.h"

#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/logging/DisplayDebugButtons.h"
#include "framework/debugging/ProductionAvailability.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/settings/SettingsView.h"
#include "framework/meta/ui/controls/TUIAutoScroller.h"

namespace Tamsel::Settings {

namespace {

using Debugging::Dashboard::ProductionAvailability;

/// Keeps `root` and what lies below it when a release build strips the tab.
void KeepInRelease(Engine::GameObject& object, Engine::Transform* root) {
    // The component is added on the first call for an object; a later call finds it and appends
    // another root to the same list.
    auto* availability = object.GetComponent<ProductionAvailability>();
    if (availability == nullptr) availability = object.AddComponent<ProductionAvailability>();
    availability->AvailableRoots().emplace_back(root);
}

/// Spreads a rectangle over the whole of its parent.
void Stretch(Engine::RectTransform* rect) {
    if (rect == nullptr) return;
    // Offsets are measured from the anchors, so zero offsets on corner anchors give exactly the
    // parent's rectangle, whatever its size.
    rect->anchorMin = Engine::Vector2(0.0f, 0.0f);
    rect->anchorMax = Engine::Vector2(1.0f, 1.0f);
    rect->pivot = Engine::Vector2(0.5f, 0.5f);
    rect->setOffsetMin(Engine::Vector2(0.0f, 0.0f));
    rect->setOffsetMax(Engine::Vector2(0.0f, 0.0f));
    rect->transform()->setLocalScale(Engine::Vector3::one);
}

}  // namespace

SettingsTab::SettingsTab() = default;

// A tab let go with its dashboard takes what it moved with it: the moved
// objects now hang under the dashboard, and nothing of the settings scene is
// left pointing at parents that are gone.
SettingsTab::~SettingsTab() { UnloadElements(); }

SettingsView* SettingsTab::View() const {
    Engine::GameObject* view = _settingsView.get();
    return view != nullptr ? view->GetComponent<SettingsView>() : nullptr;
}

void SettingsTab::LoadElements(Engine::Transform* targetParent) {
    _targetParent = targetParent;
    if (!Flow::FlowManager::IsInstanceNull()) {
        const Flow::View* current = Flow::FlowManager::Instance()->CurrentView();
        if (current != nullptr && current->gameObject() != nullptr && current->gameObject()->name() == SceneName) {
            Engine::Debug::LogWarning(AlreadyOpenMessage);
            return;
        }
    }
    if (m_Loading != nullptr || _settingsScene.isLoaded()) return;  // loading or loaded already
    m_Loading = Engine::SceneManager::LoadSceneAsync(SceneName, Engine::LoadSceneMode::Additive);
    if (m_Loading == nullptr) return;
    // The operation can complete after the tab is destroyed. The weak pointer expires together
    // with m_Life, so the callback then touches no member.
    const std::weak_ptr<int> alive = m_Life;
    m_Loading->completed.Add(
        Tamsel::Delegate<void(Engine::AsyncOperation&)>(this, [this, alive](Engine::AsyncOperation&) {
            if (!alive.expired()) OnSceneLoaded();
        }));
}

void SettingsTab::OnSceneLoaded() {
    m_Loading.reset();
    _settingsScene = Engine::SceneManager::GetSceneByName(SceneName);
    if (!_settingsScene.IsValid()) return;
    // The root that bears the scene's own name is the screen; other roots stay where they are in
    // the scene.
    for (Engine::GameObject* root : _settingsScene.GetRootGameObjects())
        if (root != nullptr && root->name() == SceneName) MoveIntoTab(*root);
}

void SettingsTab::MoveIntoTab(Engine::GameObject& root) {
    Engine::Transform* parent = _targetParent.get();
    KeepInRelease(root, root.transform());
    root.transform()->SetParent(parent, false);
    _settingsView = &root;
    // The flow did not open this screen, so its loaded step is run by hand, without parameters.
    // OnViewOpened is not called here, so hosting the screen neither counts a visit nor turns
    // cameras off.
    if (auto* view = root.GetComponent<SettingsView>()) view->OnViewLoaded(Flow::ParameterDictionary{});
    if (auto* debugButtons = root.GetComponentInChildren<Debugging::DisplayDebugButtons>(true))
        debugButtons->setEnabled(false);
    if (auto* scroll = root.GetComponentInChildren<Engine::ScrollRect>(true)) {
        if (auto* autoScroller = scroll->GetComponentInChildren<UI::TUIAutoScroller>(true))
            Engine::Object::Destroy(autoScroller);
        Engine::GameObject& scrollObject = *scroll->gameObject();
        KeepInRelease(scrollObject, scrollObject.transform());
        scrollObject.transform()->SetParent(parent, false);
        // The scroll view has left the root, so destroying the root no longer reaches it;
        // UnloadElements needs this separate reference.
        _movedTransforms.emplace_back(scrollObject.transform());
        Stretch(scrollObject.GetComponent<Engine::RectTransform>());
        Stretch(scroll->viewport());
    }
    // Done last: the scroll view already hangs under the tab by now, so switching the canvas off
    // hides only what stayed behind in the root.
    if (auto* canvas = root.GetComponentInChildren<Engine::Canvas>()) canvas->gameObject()->SetActive(false);
}

// References are cleared as they are used, so the destructor's call after an ordinary unload
// destroys nothing twice.
void SettingsTab::UnloadElements() {
    m_Loading.reset();
    if (_settingsScene.IsValid() && _settingsScene.isLoaded()) Engine::SceneManager::UnloadSceneAsync(_settingsScene);
    _settingsScene = Engine::Scene();
    if (Engine::GameObject* view = _settingsView.get()) Engine::Object::Destroy(view);
    _settingsView = nullptr;
    for (const auto& moved : _movedTransforms)
        if (Engine::Transform* transform = moved.get()) Engine::Object::Destroy(transform->gameObject());
    _movedTransforms.clear();
}

}  // namespace Tamsel::Settings
