// The race scene plays a built-in map for real: the selected race challenge
// is read from the resources, its pieces load through the catalog (the
// racing variant where the catalog has one) and stand on the grid when the
// game starts; the start piece of a stage without a track follows the
// scene's new-grid setups.
#include <gtest/gtest.h>

#include "game/framework/utilities/DeviceInfo.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/Stage.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

class BuiltInMapTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        Engine::Screen::SetResolution(1024, 768);
    }

    void OpenRaceScene(const std::string& stageId) {
        GameStatus::Instance()->SetSelectedStageId(stageId);
        auto& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "GAME_SCENE");
        flow.Launch();
        for (int i = 0; i < 30; ++i) {
            Frame();
            const Stage* stage = RacingServices::Get<Stage>();
            if (stage != nullptr && stage->GridMechanicsInitialized()) return;
        }
    }
};

TEST_F(BuiltInMapTest, TheRaceScenePlaysTheSelectedRaceChallenge) {
    Engine::ScopedLogCapture log;
    OpenRaceScene("CHAPTER00_01_TopSpeed");
    const Stage* stage = RacingServices::Get<Stage>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->GridMechanicsInitialized());
    const GridLoader* loader = RacingServices::Get<GridLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->IsRacingMode());
    const std::vector<std::string> keys = loader->ObjectAssetKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "1x1_Straight_RM"), keys.end()) << "the racing variant";
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    EXPECT_EQ(manager->SnappingGridObjects().size(), 40u);
    EXPECT_EQ(manager->FreeformGridObjects().size(), 3u) << "two of the map and the finish line the race placed";
    ASSERT_NE(manager->GetStartPiece(), nullptr);
    const Grid* grid = RacingServices::Get<Grid>();
    EXPECT_EQ(grid->Tiles().size(), 300u);
    EXPECT_EQ(grid->GetTileFromIndex(1)->TerrainType(), eTerrainType::GRASS);
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;

    // The stage answers the race configuration's lap count, not a fixed one.
    auto* race = RacingServices::Get<RaceConfigurationManager>();
    ASSERT_NE(race, nullptr);
    race->ValidateRaceConfiguration();
    ASSERT_TRUE(race->IsRaceValid());
    EXPECT_EQ(stage->GridMaxLaps(), race->RaceMaxLaps());
    race->SetRaceMaxLapsOverride(5);
    race->ValidateRaceConfiguration();
    EXPECT_EQ(stage->GridMaxLaps(), 5);
}

TEST_F(BuiltInMapTest, AStageWithoutATrackGetsItsStartPieceWhereASetupPutsIt) {
    OpenRaceScene("");
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    ASSERT_NE(manager, nullptr);
    GridObject* start = manager->GetStartPiece();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->IsAttachedToGrid());
    const int tile = RacingServices::Get<GridHandler>()->GetTileIndexFromWorldPosition(start->transform()->position());
    if (DeviceInfo::DeviceType() == DeviceInfo::eDeviceType::IPAD)
        EXPECT_EQ(tile, 84) << "the tablet's one setup: 0.1 of the width, 0.2 of the depth";
    else
        EXPECT_TRUE(tile == 44 || tile == 45) << tile;  // the phone's: 0.1 or 0.15 of the width, 0.1 of the depth
}

}  // namespace
