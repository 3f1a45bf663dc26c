// The puzzle scene opened through the flow on a built-in puzzle map: its
// services and state chain, the missing pieces taken off the grid, the tray
// from the map's limits, the deletion count, and the way to the puzzle race
// once the puzzle is complete (the layout saved as the temporary stage).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/challenges/puzzles/PuzzleModeContext.h"
#include "game/challenges/puzzles/PuzzleModeUIManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/Stage.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/validation/PuzzleRaceConfigurationManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Racing::Grids::Component::PuzzleDataComponent;

class PuzzleSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        Engine::Screen::SetResolution(1024, 768);
    }

    /// The puzzle scene on the map, its intro skipped; frames until its context builds.
    PuzzleModeContext* OpenPuzzle(const std::string& stageId) {
        GameStatus::Instance()->SetSelectedStageId(stageId);
        auto& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "PUZZLE_SCENE");
        flow.Launch();
        for (int i = 0; i < 60; ++i) {
            Frame();
            auto* context = Engine::FindObjectOfType<PuzzleModeContext>();
            const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
            if (state != nullptr && state->StateID() == "INTRO")
                context->SetState(eBuilderModeStateID::PUZZLE_TUTORIAL);
            if (state != nullptr && (state->StateID() == "PLAY" || state->StateID() == "FTUX_PLAY")) return context;
        }
        return Engine::FindObjectOfType<PuzzleModeContext>();
    }

    static std::vector<GridObject*> MissingPieces() {
        std::vector<GridObject*> missing;
        for (const auto& ref : RacingServices::Get<GridObjectManager>()->SnappingGridObjects())
            if (const auto* data = ref ? ref->GetGridObjectComponent<PuzzleDataComponent>() : nullptr)
                if (data->IsPlayerMissingTrack) missing.push_back(ref.get());
        return missing;
    }
};

TEST_F(PuzzleSceneTest, APuzzleOpensWithItsGapsOpenAndItsTrayFromTheMapsLimits) {
    PuzzleModeContext* puzzle = OpenPuzzle("CHAPTER01_01");
    ASSERT_NE(puzzle, nullptr);
    ASSERT_NE(puzzle->CurrentState(), nullptr);
    EXPECT_EQ(puzzle->CurrentState()->StateID(), "PLAY")
        << "without an onboarding the onboarding's play state ends at once";
    EXPECT_NE(dynamic_cast<PuzzleRaceConfigurationManager*>(RacingServices::Get<RaceConfigurationManager>()), nullptr);
    EXPECT_NE(dynamic_cast<PuzzleModeUIManager*>(puzzle->GetBuilderModeUIManager()), nullptr);
    ASSERT_NE(puzzle->GetPuzzleTimer(), nullptr);
    EXPECT_TRUE(puzzle->GetPuzzleTimer()->IsCounting())
        << "the onboarding's play state started the clock, and it runs on";

    const std::vector<GridObject*> missing = MissingPieces();
    ASSERT_FALSE(missing.empty());
    for (const GridObject* piece : missing) EXPECT_FALSE(piece->IsAttachedToGrid()) << piece->ItemID();
    EXPECT_FALSE(RacingServices::Get<RaceConfigurationManager>()->IsRaceValid()) << "the gaps are open";

    const TrayData& tray = puzzle->GetTrayData(true);
    EXPECT_TRUE(tray.IgnoreItemAvailability()) << "every puzzle piece is offered, unlocked or not";

    // Every manual deletion counts, one each.
    for (int i = 0; i < 2; ++i)
        GridObjectManualDeletionEvent::Dispatch(nullptr, GridObjectManualDeletionEvent::eManualDeletionType::UI);
    EXPECT_EQ(puzzle->TrackPiecesDeleted(), 2);
    EXPECT_EQ(puzzle->EndShotTriggerTreshold(), std::numeric_limits<float>::max())
        << "no end shot before the cinematic camera";
}

TEST_F(PuzzleSceneTest, ACompletedPuzzleSavesItsLayoutAsTheTemporaryStageAndOpensThePuzzleRace) {
    PuzzleModeContext* puzzle = OpenPuzzle("CHAPTER01_01");
    ASSERT_NE(puzzle, nullptr);
    auto* ui = dynamic_cast<PuzzleModeUIManager*>(puzzle->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    ui->CompletePuzzle();
    EXPECT_TRUE(RacingServices::Get<RaceConfigurationManager>()->IsRaceValid()) << "every gap filled";
    EXPECT_TRUE(MissingPieces().empty());

    ui->TriggerRaceButton();
    const Stage* stage = RacingServices::Get<Stage>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->StageId(), "TamselQEV_TempStageId");
    EXPECT_EQ(GameStatus::Instance()->SelectedStageId(), "TamselQEV_TempStageId");
    EXPECT_FALSE(puzzle->GetPuzzleTimer()->IsCounting()) << "the puzzle's clock stopped";
    const auto player = GameStatus::Instance()->GetPlayerData(GameEnums::ePlayerID::PLAYER_ONE);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsHuman());
    EXPECT_EQ(player->VehicleDefinition(), puzzle->DefaultVehicle());
    EXPECT_EQ(RacingServices::Get<GridDataManager>()->LeftOverrideBoundsColumn, 0)
        << "the bounds shifted to the left edge";
    Frame();
    EXPECT_EQ(Tamsel::Flow::FlowManager::Instance()->LastUsedActionKey(), "GO_TO_PUZZLE_RACE_SCENE");
}

}  // namespace
