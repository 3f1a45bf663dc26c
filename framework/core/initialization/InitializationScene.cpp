/*
 * Turns a JSON resource into a live AppInitializer when the engine builds the scene. The document
 * is checked before any object is created, so missing or malformed content leaves the scene
 * without a half-built object.
 */
#include "framework/core/initialization/InitializationScene.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "framework/core/assets/DataAssetLoader.h"
#include "framework/core/initialization/AppInitializer.h"

namespace Tamsel::Initialization {

void InitializationScene::Register(std::string sceneName, std::string contentPath) {
    // The path is captured by value because the builder runs after Register has returned and its
    // parameter is gone.
    Engine::SceneManager::RegisterSceneBuilder(std::move(sceneName), [contentPath](Engine::Scene scene) {
        Build(scene, contentPath);
    });
}

AppInitializer* InitializationScene::Build(Engine::Scene scene, std::string_view contentPath) {
    auto document = Engine::Resources::LoadJson(contentPath);
    if (!document) {
        Engine::Debug::LogError(Tamsel::Format("Initialization scene: the content '{0}' is missing.", contentPath));
        return nullptr;
    }
    auto fields = document->find("AppInitializer");
    if (fields == document->end() || !fields->is_object()) {
        Engine::Debug::LogError(
            Tamsel::Format("Initialization scene: '{0}' holds no \"AppInitializer\" object.", contentPath));
        return nullptr;
    }
    // Built inactive so the fields are set before the component wakes.
    Engine::GameObject* object = Engine::GameObject::Create("AppInitializer", scene);
    object->SetActive(false);
    auto* initializer = object->AddComponent<AppInitializer>();
    Assets::DataAssetReader reader(*fields, std::string(contentPath));
    initializer->SetModuleInitializers(reader.ReadReferences<ModuleInitializer>("_moduleInitializers"));
    initializer->SetPostInitializationActions(reader.ReadReferences<ScriptableAction>("_postInitializationActions"));
    // Waking runs Awake, which copies the module list into the start queue. Modules set after this
    // point would not be started, so both lists have to be filled first.
    object->SetActive(true);
    return initializer;
}

}  // namespace Tamsel::Initialization
