/*
 * Checks which services a stage's handler sets up, in what order, and what remains of them after
 * clean-up. Each test builds a Scene from the shared test header, usually initialises its stage,
 * and then asks RacingServices for services by type. That registry is shared by all scenes, so a
 * stage that is torn down must remove its own entries and leave those of another. Where a test
 * checks what is gone, it calls TryTriggerCleanUp and then lets one frame pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/types/TypeName.h"
#include "game/grid/UndoRedoManager.h"
#include "game/grid/files/GridDataManager.h"
#include "game/puzzles/PuzzleSolutionManager.h"
#include "game/racing/AIManager.h"
#include "game/tracks/finish/FinishLineManager.h"
#include "game/tracks/props/TrackPropsManager.h"
#include "game/tracks/validation/PuzzleRaceConfigurationManager.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/stage/StageTestScene.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using StageTesting::Scene;

// Keeps the handler's current order and names each service by its dynamic type, so a derived
// service appears under its own name. The null check comes first because typeid on a dereferenced
// null pointer throws.
std::vector<std::string> ServiceNames(const StageServicesHandler& handler) {
    std::vector<std::string> names;
    for (const auto& entry : handler.Services())
        names.push_back(entry.Service() ? Tamsel::SimpleTypeName(typeid(*entry.Service())) : "<destroyed>");
    return names;
}

class StageServicesHandlerTest : public EngineTesting::EngineTest {};

TEST_F(StageServicesHandlerTest, RaceHandlerInitialisesAndCleansUpInPriorityOrder) {
    Scene<RaceServicesHandler> scene;
    // Initialising leaves the list sorted by initialisation priority. ProbeService shares the
    // priority of VFXHandler and lands directly after it.
    scene.stage->Initialize("Track", {});
    EXPECT_EQ(
        ServiceNames(*scene.handler),
        (std::vector<std::string>{"GridObjectManager", "GridDataManager", "VehicleManager", "CollisionManager",
                                  "RaceConfigurationManager", "GridLoader", "VFXHandler", "ProbeService",
                                  "GameSceneContextWrapperService", "FinishLineManager", "GridObjectReplacementHandler",
                                  "StageScreenshotHandler", "AIManager", "TrackPropsManager", "TerrainPool"}));

    // Cleaning up puts the same fifteen services in a second order. ProbeService now shares the
    // priority of TerrainPool and stays ahead of it, as in the first list. The objects are still
    // alive, so every name can be read.
    scene.handler->CleanUpServices();
    EXPECT_EQ(
        ServiceNames(*scene.handler),
        (std::vector<std::string>{"VFXHandler", "GameSceneContextWrapperService", "RaceConfigurationManager",
                                  "GridLoader", "CollisionManager", "VehicleManager", "GridObjectManager",
                                  "FinishLineManager", "GridObjectReplacementHandler", "StageScreenshotHandler",
                                  "AIManager", "TrackPropsManager", "ProbeService", "TerrainPool", "GridDataManager"}));
    EXPECT_EQ(scene.probe->cleanUps, 1);
}

TEST_F(StageServicesHandlerTest, PuzzleResolvesBaseTypesAndCleanUpRemovesThoseKeys) {
    Scene<PuzzleServicesHandler> scene;
    scene.stage->Initialize("Puzzle", {});

    // The cast proves the concrete type behind the base key, and also fails when nothing is
    // registered, since casting null gives null.
    EXPECT_NE(dynamic_cast<PuzzleRaceConfigurationManager*>(RacingServices::Get<RaceConfigurationManager>()), nullptr);
    EXPECT_NE(dynamic_cast<PuzzleVehicleManager*>(RacingServices::Get<VehicleManager>()), nullptr);
    EXPECT_EQ(RacingServices::Get<PuzzleRaceConfigurationManager>(), nullptr) << "registered under the base only";
    EXPECT_NE(RacingServices::Get<PuzzleSolutionManager>(), nullptr);
    ASSERT_NE(RacingServices::Get<GridDataManager>(), nullptr);
    EXPECT_TRUE(RacingServices::Get<GridDataManager>()->LoadCustomGridSize);

    // Goes through the stage and not the handler, so the stage's own entry is removed as well.
    scene.stage->TryTriggerCleanUp();
    Frame();
    // No entry outlives its scene, base-type registrations included.
    EXPECT_EQ(RacingServices::Get<RaceConfigurationManager>(), nullptr);
    EXPECT_EQ(RacingServices::Get<VehicleManager>(), nullptr);
    EXPECT_EQ(RacingServices::Get<PuzzleSolutionManager>(), nullptr);
    EXPECT_EQ(RacingServices::Get<GridObjectManager>(), nullptr);
    EXPECT_EQ(RacingServices::Get<Stage>(), nullptr);
}

TEST_F(StageServicesHandlerTest, RemovalLeavesRegistrationsOfTheNextStage) {
    Scene<RaceServicesHandler> first;
    first.stage->Initialize("First", {});
    // The next scene registers its own services before the first one is torn down.
    auto next = std::make_shared<RaceConfigurationManager>();
    // Replaces the first stage's entry under the same key. The test keeps its own shared pointer,
    // so the address compared at the end stays valid.
    RacingServices::Set<RaceConfigurationManager>(next);
    // This scene is built but not initialised, so the entries standing for the next stage are the
    // two set by hand.
    Scene<RaceServicesHandler> second;
    RacingServices::Set<Stage>(second.stage);

    first.stage->TryTriggerCleanUp();
    Frame();
    EXPECT_EQ(RacingServices::Get<RaceConfigurationManager>(), next.get());
    EXPECT_EQ(RacingServices::Get<Stage>(), second.stage);
    // Nothing replaced this entry, so it still belonged to the first stage and goes with it.
    EXPECT_EQ(RacingServices::Get<AIManager>(), nullptr);
}

TEST_F(StageServicesHandlerTest, RaceHandlerFollowsFromPuzzleMode) {
    struct Case {
        const char* name;
        // Empty means that the key is left out of the parameters altogether, which must act like
        // an explicit false.
        std::optional<bool> fromPuzzle;
        bool expected;
    };
    for (const Case& c : {Case{"absent", std::nullopt, false}, Case{"false", false, false}, Case{"true", true, true}}) {
        SCOPED_TRACE(c.name);
        Scene<RaceServicesHandler> scene;
        ParameterDictionary parameters;
        if (c.fromPuzzle) parameters.emplace(std::string(RaceServicesHandler::FROM_PUZZLE_MODE_KEY), *c.fromPuzzle);
        scene.stage->Initialize("Race", parameters);
        EXPECT_EQ(RacingServices::Get<GridDataManager>()->LoadCustomGridSize, c.expected);
        EXPECT_EQ(scene.context->IsFromPuzzleMode(), c.expected);
        // Empties the registry before the next case, so a value read there cannot come from this
        // one.
        scene.stage->TryTriggerCleanUp();
        Frame();
    }
}

TEST_F(StageServicesHandlerTest, FreePlayBuilderAddsUndoAndKeepsDeletedObjects) {
    Scene<FreePlayBuilderServicesHandler> scene;
    scene.stage->Initialize("Builder", {});
    EXPECT_NE(RacingServices::Get<UndoRedoManager>(), nullptr);
    EXPECT_TRUE(scene.gridObjects->EnableDeletedCache());

    auto* piece = scene.AddGridObject();
    scene.gridObjects->DeleteGridObject(piece);
    // A destruction requested by the delete would be carried out in this frame, so finding the
    // piece afterwards proves that it was kept.
    Frame();
    ASSERT_EQ(scene.gridObjects->DeletedGridObjects().size(), 1u) << "kept in the cache, not destroyed";
    // Clears the cache of deleted objects too, not just the pieces still on the grid.
    scene.gridObjects->DestroyAllRegisteredObjects();
    Frame();
    EXPECT_EQ(scene.gridObjects->DeletedGridObjects().size(), 0u);
}

/// A race configuration that finds every track a valid open road.
class OpenRoadRaceConfiguration : public RaceConfigurationManager {
public:
    // Marks the race valid without looking at the grid, yet still raises the event, because the
    // listeners count on hearing every validation.
    void ValidateRaceConfiguration() override {
        m_IsRaceValid = true;
        OnRaceConfigurationUpdated().Invoke();
    }
};

TEST_F(StageServicesHandlerTest, RaceValidationReachesEveryTrackService) {
    Scene<RaceServicesHandler> scene;
    scene.stage->Initialize("Track", {});
    int validations = 0, vfxUpdates = 0;
    RacingServices::Get<RaceConfigurationManager>()->OnRaceConfigurationUpdated().Add(
        {&validations, [&validations] { ++validations; }});
    scene.vfx->OnTrackConnectionsUpdated().Add({&vfxUpdates, [&vfxUpdates] { ++vfxUpdates; }});

    // The argument says whether the finish line should be placed. It has no effect here, as the
    // race is not valid.
    scene.context->UpdateRaceValidation(true);
    EXPECT_FALSE(RacingServices::Get<RaceConfigurationManager>()->IsRaceValid()) << "no start piece on the grid";
    EXPECT_EQ(RacingServices::Get<FinishLineManager>()->FinishLineObject(), nullptr);
    EXPECT_EQ(validations, 1) << "heard also when the race is not valid";

    auto valid = std::make_shared<OpenRoadRaceConfiguration>();
    // The earlier listener sits on the service being replaced, so the new one needs its own to
    // keep the same counter running.
    valid->OnRaceConfigurationUpdated().Add({&validations, [&validations] { ++validations; }});
    // The context picks up the replacement on its next update, without the stage being initialised
    // again.
    RacingServices::Set<RaceConfigurationManager>(valid);
    scene.context->UpdateRaceValidation(false);
    EXPECT_EQ(RacingServices::Get<FinishLineManager>()->FinishLineObject(), nullptr) << "not asked to place it";
    scene.context->UpdateRaceValidation(true);
    EXPECT_EQ(RacingServices::Get<FinishLineManager>()->FinishLineObject(), nullptr)
        << "a valid race without a path has no last piece to stand on";
    // One call on the first service and two on the replacement make 3; a finish line that
    // validated again would push the count higher.
    EXPECT_EQ(validations, 3) << "validated once per call, not again by the finish line";
    EXPECT_EQ(vfxUpdates, 3);
}

}  // namespace
