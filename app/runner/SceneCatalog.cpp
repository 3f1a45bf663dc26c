/*
 * Builds the list of names a run can start from and turns one of them into a scene name. Read
 * fills both lists from the resources, and Describe prints them as text. Resolve takes only the
 * views from the catalog and asks the scene manager about scenes, so its answer does not depend on
 * m_Scenes.
 */
#include "app/runner/SceneCatalog.h"

#include <exception>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/FlowSettings.h"

namespace Tamsel::Racing {

SceneCatalog SceneCatalog::Read() {
    SceneCatalog catalog;
    const std::string prefix = std::string(Engine::Content::kScenesFolder) + "/";
    // The folder prefix is cut off to leave a bare name: "Scenes/Garage" becomes "Garage". A path
    // without the prefix is skipped.
    for (const std::string& path : Engine::Resources::LoadAllPaths(Engine::Content::kScenesFolder))
        if (path.starts_with(prefix)) catalog.m_Scenes.push_back(path.substr(prefix.size()));
    // The scenes are gathered before this, so a flow graph that throws still leaves them in the
    // catalog.
    try {
        const Flow::FlowManagerXMLData flow = Flow::FlowManager::Load(Flow::FlowSettings::DefaultFlowResourcePath);
        for (const auto& [key, node] : flow.Views)
            if (node) catalog.m_Views.push_back({key, node->Name});
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("rallux: the flow graph is unreadable, so no view is known: ") + e.what());
    }
    return catalog;
}

std::optional<std::string> SceneCatalog::Resolve(std::string_view name) const {
    if (!name.empty() && Engine::SceneManager::SceneExists(name)) return std::string(name);
    // A view whose scene does not exist is passed over.
    for (const View& view : m_Views)
        if (view.key == name && Engine::SceneManager::SceneExists(view.scene)) return view.scene;
    return std::nullopt;
}

std::string SceneCatalog::Describe() const {
    std::string text = "scenes:\n";
    for (const std::string& scene : m_Scenes) text += "  " + scene + "\n";
    if (m_Scenes.empty()) text += "  (none)\n";
    text += "flow views (the scene each opens in):\n";
    for (const View& view : m_Views) text += "  " + view.key + " (" + view.scene + ")\n";
    if (m_Views.empty()) text += "  (none)\n";
    return text;
}

}  // namespace Tamsel::Racing
