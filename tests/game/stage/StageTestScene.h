// A playable scene built in code for the stage tests: a stage with a services
// handler of the chosen kind, the component services every playable scene
// lists (grid-object manager, effects, the mode wrapper around a racing
// context that counts its updates) and an optional probe service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/framework/services/SerializedRacingServiceList.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/VFXHandler.h"
#include "game/stage/Stage.h"
#include "game/stage/StageServicesHandler.h"

namespace StageTesting {

using namespace Tamsel::Racing;

/// A racing context that counts its per-frame updates and its game start.
class CountingRacingContext : public RacingModeContext {
public:
    void UpdateContext(float deltaTime) override {
        ++updates;
        lastDeltaTime = deltaTime;
    }
    void OnGameStart() override { ++gameStarts; }

    int updates = 0;
    int gameStarts = 0;
    float lastDeltaTime = -1.0f;
};

/// A component service that runs a callback when it initialises and records
/// its clean-up (at the effects' priorities, so after the grid loader).
class ProbeService : public SerializedRacingService {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VFXHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::TerrainPool; }
    void Initialize() override {
        if (onInitialize) onInitialize();
    }
    void CleanUp() override { ++cleanUps; }

    std::function<void()> onInitialize;
    int cleanUps = 0;
};

/// A grid object that counts its passes.
class CountingGridObject : public GridObject {
public:
    void UpdateGridObject(float) override { ++updates; }
    void LateUpdateGridObject(float) override { ++lateUpdates; }
    int updates = 0;
    int lateUpdates = 0;
};

template <typename Handler = RaceServicesHandler>
struct Scene {
    Scene() {
        root = Engine::GameObject::Create("StageRoot");
        stage = root->AddComponent<Stage>();
        handler = root->AddComponent<Handler>();
        list = root->AddComponent<SerializedRacingServiceList>();
        gridObjects = root->AddComponent<GridObjectManager>();
        vfx = root->AddComponent<VFXHandler>();
        context = root->AddComponent<CountingRacingContext>();
        wrapper = root->AddComponent<GameSceneContextWrapperService>();
        probe = root->AddComponent<ProbeService>();
        wrapper->SetGameSceneContext(context);
        list->AddSerializedService(gridObjects);
        list->AddSerializedService(vfx);
        list->AddSerializedService(wrapper);
        list->AddSerializedService(probe);
        handler->SetSerializedServiceList(list);
        stage->SetServicesHandler(handler);
    }

    /// Adds a counting grid object registered through the stage.
    CountingGridObject* AddGridObject(const std::string& name = "Piece") {
        auto* object = Engine::GameObject::Create(name)->AddComponent<CountingGridObject>();
        stage->InitializeGridObject(object, true);
        return object;
    }

    Engine::GameObject* root = nullptr;
    Stage* stage = nullptr;
    Handler* handler = nullptr;
    SerializedRacingServiceList* list = nullptr;
    GridObjectManager* gridObjects = nullptr;
    VFXHandler* vfx = nullptr;
    CountingRacingContext* context = nullptr;
    GameSceneContextWrapperService* wrapper = nullptr;
    ProbeService* probe = nullptr;
};

}  // namespace StageTesting
