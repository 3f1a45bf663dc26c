/*
 * Puts a debug button grid into loaded scenes that a JSON table lists, in development builds only.
 * Install hooks the scene-loaded event, PlaceIn turns the scene's name into a type name, and the
 * type registry makes the component for a new node.
 */
#include "tools/debug/DebugButtonGridPlacer.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/logging/BuildInfo.h"
#include "game/debug/DebugButtonGrid.h"

namespace Tamsel::Racing {

namespace {

// A new component of the registered type the name gives, when that type is a
// debug button grid that can be made; null (and the reason logged) else.
std::unique_ptr<Engine::Component> MakeDebugGrid(const std::string& typeName) {
    const Engine::TypeInfo* grid = Engine::TypeRegistry::Find<DebugButtonGrid>();
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(typeName);
    // The null tests must stay ahead of the calls on type. IsA is also what makes the downcast to
    // Component below valid.
    if (grid == nullptr || type == nullptr || !type->IsA(*grid) || !type->CanCreate()) {
        Engine::Debug::LogError("[DebugButtonGridPlacer] " + typeName + " is no debug button grid.");
        return nullptr;
    }
    std::unique_ptr<Engine::Object> made = type->Create();
    return std::unique_ptr<Engine::Component>(static_cast<Engine::Component*>(made.release()));
}

void PlaceOnLoad(Engine::Scene scene, Engine::LoadSceneMode) { DebugButtonGridPlacer::PlaceIn(scene); }

}  // namespace

void DebugButtonGridPlacer::Install() {
    // Held once, also across the engine's resets of its events.
    Engine::SceneManager::sceneLoaded.Remove(&PlaceOnLoad);
    // PlaceIn does not look for an earlier grid, so a second subscription would place two in a
    // listed scene.
    Engine::SceneManager::sceneLoaded.Add(&PlaceOnLoad);
}

void DebugButtonGridPlacer::Uninstall() { Engine::SceneManager::sceneLoaded.Remove(&PlaceOnLoad); }

Engine::Behaviour* DebugButtonGridPlacer::PlaceIn(Engine::Scene scene) {
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) return nullptr;
    const std::optional<nlohmann::json> table = Engine::Resources::LoadJson(RESOURCE);
    // A missing table or an unlisted scene ends quietly; an entry that is no string is logged.
    if (!table || !table->is_object()) return nullptr;
    const auto entry = table->find(scene.name());
    if (entry == table->end()) return nullptr;
    if (!entry->is_string()) {
        Engine::Debug::LogError("[DebugButtonGridPlacer] The grid of " + scene.name() + " is not a type name.");
        return nullptr;
    }
    // Made before the node, so a bad type name leaves no empty node in the scene.
    std::unique_ptr<Engine::Component> made = MakeDebugGrid(entry->get<std::string>());
    if (!made) return nullptr;
    Engine::GameObject* node = Engine::GameObject::Create(std::string(NODE_NAME), scene);
    // The component moves into the node; the caller gets a plain pointer and must not delete it.
    return static_cast<Engine::Behaviour*>(node->AddComponent(std::move(made)));
}

}  // namespace Tamsel::Racing
