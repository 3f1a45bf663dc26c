#include "tools/debug/DebugButtonGridPlacer.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "framework/core/logging/BuildInfo.h"
#include "game/debug/RacingModeDebugButtons.h"
#include "tools/debug/BuilderModeDebugButtons.h"
#include "tools/debug/ChallengeZoneDebugButtons.h"
#include "tools/debug/EndlessModeDebugButtons.h"
#include "tools/debug/MainMenuDebugButtons.h"
#include "tools/debug/PuzzleModeDebugButtons.h"
#include "tools/debug/RaceChallengeDebugButtons.h"
#include "tools/debug/SettingsDebugButtons.h"

namespace Tamsel::Racing {

namespace {

using GridFactory = std::function<Engine::Behaviour*(Engine::GameObject*)>;

template <typename T>
GridFactory GridOf() {
    return [](Engine::GameObject* node) -> Engine::Behaviour* { return node->AddComponent<T>(); };
}

// The grid sets by the names their types are registered under.
const std::map<std::string, GridFactory, std::less<>>& GridSets() {
    static const std::map<std::string, GridFactory, std::less<>> s_Sets = {
        {"Tamsel.Racing.MainMenuDebugButtons", GridOf<MainMenuDebugButtons>()},
        {"Tamsel.Racing.MainMenu.SettingsDebugButtons", GridOf<MainMenu::SettingsDebugButtons>()},
        {"RXN.Debug.ChallengeZoneDebugButtons", GridOf<::RXN::Debug::ChallengeZoneDebugButtons>()},
        {"Tamsel.Racing.BuilderModeDebugButtons", GridOf<BuilderModeDebugButtons>()},
        {"Tamsel.Racing.PuzzleModeDebugButtons", GridOf<PuzzleModeDebugButtons>()},
        {"Tamsel.Racing.RacingModeDebugButtons", GridOf<RacingModeDebugButtons>()},
        {"Tamsel.Racing.RaceChallengeDebugButtons", GridOf<RaceChallengeDebugButtons>()},
        {"Tamsel.Racing.EndlessModeDebugButtons", GridOf<EndlessModeDebugButtons>()},
    };
    return s_Sets;
}

void PlaceOnLoad(Engine::Scene scene, Engine::LoadSceneMode) { DebugButtonGridPlacer::PlaceIn(scene); }

}  // namespace

void DebugButtonGridPlacer::Install() {
    // Held once, also across the engine's resets of its events.
    Engine::SceneManager::sceneLoaded.Remove(&PlaceOnLoad);
    Engine::SceneManager::sceneLoaded.Add(&PlaceOnLoad);
}

void DebugButtonGridPlacer::Uninstall() { Engine::SceneManager::sceneLoaded.Remove(&PlaceOnLoad); }

Engine::Behaviour* DebugButtonGridPlacer::PlaceIn(Engine::Scene scene) {
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) return nullptr;
    const std::optional<nlohmann::json> table = Engine::Resources::LoadJson(RESOURCE);
    if (!table || !table->is_object()) return nullptr;
    const auto entry = table->find(scene.name());
    if (entry == table->end()) return nullptr;
    if (!entry->is_string()) {
        Engine::Debug::LogError("[DebugButtonGridPlacer] The grid of " + scene.name() + " is not a type name.");
        return nullptr;
    }
    const auto set = GridSets().find(entry->get<std::string>());
    if (set == GridSets().end()) {
        Engine::Debug::LogError("[DebugButtonGridPlacer] " + entry->get<std::string>() + " is no debug button grid.");
        return nullptr;
    }
    return set->second(Engine::GameObject::Create(std::string(NODE_NAME), scene));
}

}  // namespace Tamsel::Racing
