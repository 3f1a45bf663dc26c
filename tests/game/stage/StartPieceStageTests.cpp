// The start piece in a race scene driven by its stage: the lighting intro
// runs on the stage's time and stands still while the stage is paused.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/rendering/StageLight.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/racestart/RaceStartVisualsHandler.h"
#include "game/tracks/racestart/StartPieceSpotLightsHandler.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "tests/game/stage/StageTestScene.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

// Holds one scene and the start piece placed in it, so that TearDown can clean the piece up even
// when a test stops at a failed assertion.
class StartPieceStageTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        scene = std::make_unique<StageTesting::Scene<RaceServicesHandler>>();
    }
    // The piece is cleaned up first, while the scene and its services still exist. The
    // IsInstanceNull checks pass over singletons that the test never woke, and the base class
    // comes last because the calls before it still need the engine.
    void TearDown() override {
        if (start) start->CleanUp();
        if (!GameStatus::IsInstanceNull()) Engine::Object::DestroyImmediate(GameStatus::Instance()->gameObject());
        Utilities::GameEventDispatcher::ClearAllHandlers();
        if (!Tamsel::Saving::SaveManager::IsInstanceNull())
            Engine::Object::DestroyImmediate(Tamsel::Saving::SaveManager::Instance()->gameObject());
        Engine::PlayerPrefs::Reset();
        EngineTest::TearDown();
    }

    // Call it after the stage's Initialize, since the stage sets the piece up. The result is null
    // when the template lacks the component, so callers assert on it before use.
    RaceStartTrackPieceComponent* PlaceStartPiece() {
        Engine::GameObject* copy = Engine::Instantiate(TrackPieceTemplates::LoadItem("RaceStartX1_5"));
        start = copy->GetComponent<GridObject>();
        scene->stage->InitializeGridObject(start, true);
        return copy->GetComponent<RaceStartTrackPieceComponent>();
    }

    std::unique_ptr<StageTesting::Scene<RaceServicesHandler>> scene;
    GridObject* start = nullptr;
};

TEST_F(StartPieceStageTest, ARaceOfTwoPeopleStartsOnTheTwoLaneLayout) {
    GameStatus* status = GameStatus::Instance();
    // Both seats must be filled before Initialize, because the context takes its copy there. Two
    // people then get two launch positions, where a single one gets six.
    for (GameEnums::ePlayerID seat : {GameEnums::ePlayerID::PLAYER_ONE, GameEnums::ePlayerID::PLAYER_TWO}) {
        auto car = Engine::DataAsset::CreateInstance<VehicleDefinition>();
        status->SetPlayerData(std::make_shared<Players::PlayerData>(car, seat, true));
    }
    scene->stage->Initialize("Track", {});
    EXPECT_TRUE(scene->context->IsMultiplayer()) << "the race scene copies the game status's seats";
    RaceStartTrackPieceComponent* piece = PlaceStartPiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->VisualsHandler()->LaunchDatas().size(), 2u);
}

TEST_F(StartPieceStageTest, TheLightingIntroWaitsWhileTheStageIsPaused) {
    scene->stage->Initialize("Track", {});
    auto* light = Engine::GameObject::Create("InGameLight")->AddComponent<StageLight>();
    scene->vfx->SetInGameLight(light);
    RaceStartTrackPieceComponent* piece = PlaceStartPiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->VisualsHandler()->LaunchDatas().size(), 6u) << "one person races: six lanes";
    ASSERT_NE(piece->SpotlightsHandler(), nullptr);

    piece->PrepareForLightingIntroSequence();
    piece->StartLightingIntroSequence();
    // Sixty frames make a second. The intro's clock reads 60 + 84 = 144 frames, or 2.40 s, at the
    // next check of the spotlights, and 147 frames, or 2.45 s, at the one after it. If the 300
    // paused frames counted, the lights would be on long before.
    Frames(60);  // one second of the race
    EXPECT_FLOAT_EQ(light->LightColor().r, 0.0f);
    scene->stage->SetIsPaused(true, false);
    Frames(300);
    EXPECT_FALSE(piece->SpotlightsHandler()->IsOn()) << "five paused seconds: the intro waits";
    EXPECT_FLOAT_EQ(light->LightColor().r, 0.0f);
    scene->stage->SetIsPaused(false, false);
    Frames(84);  // 2.40 s of stage time
    EXPECT_FALSE(piece->SpotlightsHandler()->IsOn());
    Frames(3);  // 2.45 s
    EXPECT_TRUE(piece->SpotlightsHandler()->IsOn());
    // The spotlights come on while the in-game light is still dim. Half a second later, at 177
    // frames, the light has reached its full value.
    EXPECT_LT(light->LightColor().r, 0.2f);
    Frames(30);  // 2.95 s
    EXPECT_FLOAT_EQ(light->LightColor().r, 1.0f);
}

}  // namespace
