// The settings screen inside a tab of the developer dashboard: the
// "Settings" scene loaded beside the current screens, its screen moved into
// the tab's content rectangle and kept in release builds, its scroll view
// stretched over the tab.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "framework/debugging/SerializableTab.h"

namespace Engine {
class AsyncOperation;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Settings {

class SettingsView;

class SettingsTab : public Debugging::Dashboard::SerializableTab {
public:
    static constexpr const char* SceneName = "Settings";
    static constexpr const char* AlreadyOpenMessage =
        "You cannot open this tab while already in the Settings view.\nPlease close the Settings view to continue.";

    SettingsTab();
    ~SettingsTab() override;

    std::string ContentName() const override { return "Settings"; }
    void LoadElements(Engine::Transform* targetParent) override;
    void UnloadElements() override;

    /// The screen moved into the tab, once its scene has loaded (null before).
    SettingsView* View() const;

private:
    void OnSceneLoaded();
    void MoveIntoTab(Engine::GameObject& root);

    Engine::Scene _settingsScene;
    Engine::Ref<Engine::GameObject> _settingsView;
    Engine::Ref<Engine::Transform> _targetParent;
    std::vector<Engine::Ref<Engine::Transform>> _movedTransforms;
    std::shared_ptr<Engine::AsyncOperation> m_Loading;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);  // the loading's callback outlives no tab
};

}  // namespace Tamsel::Settings
