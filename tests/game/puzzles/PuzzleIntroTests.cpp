// The puzzle intro on a small puzzle (start, straight, end piece, and a
// straight far off to the right), with its steps linked as a scene links them.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/TrayData.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/puzzles/PuzzleIntroStates.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeIntroState.h"
#include "game/puzzles/PuzzleSequenceTypes.h"
#include "game/rendering/AssetVisual.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/puzzles/PuzzleSceneTest.h"

namespace PuzzleTesting {
namespace {

using namespace Tamsel::Racing;
using Tamsel::Racing::Ftux::eFtuxStepsType;

class PuzzleIntroTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        RegisterPuzzleSequenceTypes();
        MakePuzzleScene();
        PlacePuzzle(
            {{"RaceStartX1_5", 2, 0, 0, false}, {"1x1_Straight", 2, 1, 0, false}, {"1x1_Straight", 9, 5, 0, false}});
        straight = gridObjects->SnappingGridObjects()[1].get();
        farStraight = gridObjects->SnappingGridObjects()[2].get();
        ftux = std::make_shared<FTUXController>();
        ftux->SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
        RacingServices::Set(ftux);
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set(vehicles);
        Utilities::GameEventDispatcher::AddEventHandler<BuilderModeIntroEndedGameEvent>(
            {this, &PuzzleIntroTest::OnIntroEnded});
    }
    void TearDown() override {
        Utilities::GameEventDispatcher::RemoveEventHandler<BuilderModeIntroEndedGameEvent>(
            {this, &PuzzleIntroTest::OnIntroEnded});
        if (intro != nullptr) intro->Cleanup();
        while (vehicles->TotalNumVehicles() > 0) vehicles->UnRegisterVehicle(vehicles->GetVehicle(0));
        if (car) car->CleanUp();
        RacingServices::Remove<VehicleManager>();
        RacingServices::Remove<FTUXController>();
        RacingServices::Remove<MaterialDuplicator>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        PuzzleSceneTest::TearDown();
    }
    void OnIntroEnded(BuilderModeIntroEndedGameEvent& /*gameEvent*/) { ++introEnds; }

    template <typename S>
    S* Step(const ePuzzleIntroStateID& id) {
        auto* step = Engine::GameObject::Create(id.Value(), intro->transform())->AddComponent<S>();
        step->SetPuzzleIntroStateID(id);
        if (!intro->States().empty()) intro->States().back()->SetNextStateReference(step);
        intro->AddState(step);
        return step;
    }
    /// The intro machine with every step, initialised and waiting in INITIALIZATION.
    void MakeIntro() {
        intro = Engine::GameObject::Create("PuzzleIntro")->AddComponent<PuzzleIntroContext>();
        intro->SetUseEngineUpdate(false);
        auto* first = Step<PuzzleIntroInitializationState>(ePuzzleIntroStateID::INITIALIZATION);
        first->SetNextStateReference(nullptr);
        startPiece = Step<PuzzleIntroStartPieceState>(ePuzzleIntroStateID::START_PIECE);
        pan = Step<PuzzleIntroCameraPanState>(ePuzzleIntroStateID::CAMERA_PATH);
        Step<PuzzleIntroFinishLineState>(ePuzzleIntroStateID::FINISH_LINE);
        Step<PuzzleIntroFinalState>(ePuzzleIntroStateID::FINAL);
        end = Step<PuzzleIntroEndState>(ePuzzleIntroStateID::END);
        intro->SetInitialState(first);
        intro->Initialize();
    }
    /// A hidden car on the start piece, as the puzzle loads it.
    void MakeCar() {
        auto* root = Engine::GameObject::Create("Car");
        root->SetActive(false);
        car = root->AddComponent<GridObject>();
        car->SetItemIDValue("Car");
        auto* component = root->AddComponent<VehicleComponent>();
        component->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        car->AddGridObjectComponent(component, false, false);
        vehicles->RegisterVehicle(car, component, false);
        root->SetActive(false);
    }

    GridObject* straight = nullptr;
    GridObject* farStraight = nullptr;
    std::shared_ptr<FTUXController> ftux;
    std::shared_ptr<VehicleManager> vehicles;
    GridObject* car = nullptr;
    PuzzleIntroContext* intro = nullptr;
    PuzzleIntroStartPieceState* startPiece = nullptr;
    PuzzleIntroCameraPanState* pan = nullptr;
    PuzzleIntroEndState* end = nullptr;
    int introEnds = 0;
};

TEST_F(PuzzleIntroTest, TheStartPieceShowsTheCarAfterTwoSecondsAndEndsOneSecondLaterOnThePauseAwareClock) {
    MakeCar();
    MakeIntro();
    intro->SetState(ePuzzleIntroStateID::START_PIECE);
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    intro->UpdateContext(5.0f);
    pause.Resume();
    EXPECT_FALSE(car->gameObject()->activeSelf()) << "a paused game holds the step";

    intro->UpdateContext(1.0f);
    EXPECT_FALSE(startPiece->HasShownPuzzleVehicle());
    intro->UpdateContext(1.01f);
    EXPECT_TRUE(startPiece->HasShownPuzzleVehicle()) << "without a car-appear sequence the car shows at once";
    EXPECT_TRUE(car->gameObject()->activeSelf());
    intro->UpdateContext(0.9f);
    EXPECT_EQ(intro->CurrentState(), startPiece);
    intro->UpdateContext(0.2f);
    EXPECT_EQ(intro->CurrentState(), pan) << "1 s after the car shows, no voice-over awaited";
}

TEST_F(PuzzleIntroTest, ThePanRaisesWhatItsBandSweepsAndEverythingElseWhenItEnds) {
    MakeIntro();
    ASSERT_EQ(pan->GridObjectRevealers().size(), 2u) << "every piece but the start piece sinks";
    EXPECT_LT(straight->transform()->position().y, pan->GridObjectRevealers().front().CachedHeight());

    intro->SetState(ePuzzleIntroStateID::CAMERA_PATH);
    pan->RevealTilesAround(20.0f);  // columns 1 to 3
    int revealedTiles = 0;
    for (const auto& tile : pan->TileRevealers()) revealedTiles += tile.Revealed() ? 1 : 0;
    EXPECT_EQ(revealedTiles, 3 * kDepth);
    EXPECT_TRUE(pan->GridObjectRevealers()[0].Revealed());
    EXPECT_FALSE(pan->GridObjectRevealers()[1].Revealed()) << "column 9 lies outside the band";

    pan->EndState();
    for (const auto& object : pan->GridObjectRevealers()) EXPECT_TRUE(object.Revealed());
    EXPECT_FLOAT_EQ(farStraight->transform()->position().y, pan->GridObjectRevealers()[1].CachedHeight())
        << "revealed at once when the pan ends";

    auto* left = Engine::GameObject::Create("Left")->transform();
    auto* right = Engine::GameObject::Create("Right")->transform();
    left->setPosition({-10.0f, 0.0f, 0.0f});
    right->setPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(PuzzleIntroCameraPanState::OrderAnchors(left, right, Vector3::zero).first, left) << "a tie starts left";
    EXPECT_EQ(PuzzleIntroCameraPanState::OrderAnchors(left, right, {5.0f, 0.0f, 0.0f}).first, right);
}

TEST_F(PuzzleIntroTest, ASkipShowsEverythingAndEndsTheIntroExceptDuringTheFirstPuzzle) {
    MakeCar();
    MakeIntro();
    intro->SetState(ePuzzleIntroStateID::START_PIECE);
    intro->UpdateContext(0.5f);

    ftux->SetCurrentFtuxStep(eFtuxStepsType::CHALLENGE_SELECTION_FIRST_PUZZLE);
    EXPECT_FALSE(intro->SkipIntro());
    EXPECT_EQ(intro->CurrentState(), startPiece);
    EXPECT_FALSE(car->gameObject()->activeSelf());

    ftux->SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
    EXPECT_TRUE(intro->SkipIntro());
    EXPECT_EQ(introEnds, 1) << "the builder's intro ends";
    EXPECT_TRUE(car->gameObject()->activeSelf());
    for (const auto& tile : pan->TileRevealers()) EXPECT_TRUE(tile.Revealed());
    for (const auto& object : pan->GridObjectRevealers()) {
        EXPECT_TRUE(object.Revealed());
        EXPECT_FLOAT_EQ(object.GridObject()->transform()->position().y, object.CachedHeight());
    }
    intro->UpdateContext(5.0f);
    EXPECT_EQ(introEnds, 1) << "no step runs on after the skip";
}

TEST_F(PuzzleIntroTest, BuildingsNearTheCameraFadeByTheirSquaredDistance) {
    struct Case {
        float squaredDistance;
        float alpha;
    };
    for (const Case& c :
         {Case{3000.0f, 1.0f}, Case{750.0f, 0.0f}, Case{1875.0f, 0.5f}, Case{100.0f, 0.0f}, Case{5000.0f, 1.0f}})
        EXPECT_NEAR(PuzzleModeIntroState::FadeAlpha(c.squaredDistance), c.alpha, 1e-5f) << c.squaredDistance;

    auto duplicator = std::make_shared<MaterialDuplicator>();
    RacingServices::Set(duplicator);
    auto* building = Engine::GameObject::Create("Building");
    auto* deco = building->AddComponent<GridObject>();
    auto* visualNode = Engine::GameObject::Create("Visual", building->transform());
    deco->SetVisual(visualNode->AddComponent<AssetVisual>());
    auto* renderer = visualNode->AddComponent<Engine::MeshRenderer>();
    auto material = std::make_shared<Engine::Material>("Standard");
    renderer->setSharedMaterial(material);
    renderer->setBounds(Engine::Bounds(Vector3::zero, Vector3::one));
    auto* state = Engine::GameObject::Create("Intro")->AddComponent<PuzzleModeIntroState>();
    state->AddDecoGridObject(deco);
    auto cameraAt = [](float squaredDistance) { return Vector3(std::sqrt(squaredDistance), 0.0f, 0.0f); };

    state->FadeBuildings(cameraAt(3000.0f));
    EXPECT_TRUE(state->FadedBuildingRenderers().empty()) << "exactly 3000: not faded";
    state->FadeBuildings(cameraAt(1875.0f));
    ASSERT_EQ(state->FadedBuildingRenderers().size(), 1u);
    EXPECT_NE(renderer->sharedMaterial(), material) << "the building draws with its own copies";
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_NEAR(block.GetColor("_Color").a, 0.5f, 1e-3f);
    state->FadeBuildings(cameraAt(3000.0f));
    EXPECT_EQ(state->FadedBuildingRenderers().size(), 1u) << "exactly 3000: not restored either";
    state->FadeBuildings(cameraAt(3100.0f));
    EXPECT_TRUE(state->FadedBuildingRenderers().empty());
    EXPECT_EQ(renderer->sharedMaterial(), material);
    deco->CleanUp();
}

TEST_F(PuzzleIntroTest, TheShippedIntroRunsEveryStepInOrderAndEndsTheBuildersIntro) {
    MakeCar();
    auto* root = Engine::GameObject::Create("PuzzleMode");
    auto* puzzle = root->AddComponent<PuzzleModeContext>();
    auto* wrapper = root->AddComponent<GameSceneContextWrapperService>();
    wrapper->SetGameSceneContext(puzzle);
    RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    auto limits = std::make_shared<Tamsel::Json::JsonObject>();
    limits->Set("1x1_Curve", 2);
    data->GridSaveData = std::make_shared<Tamsel::Json::JsonObject>();
    data->GridSaveData->Set(Grids::GridSaveLoadHandler::TRAY_ITEMS_LIMITS_KEY, limits);

    const Engine::GameObject* shipped = Engine::Content::LoadTemplate("Templates/Puzzle/PuzzleIntro");
    ASSERT_NE(shipped, nullptr);
    intro = Engine::Instantiate(shipped)->GetComponent<PuzzleIntroContext>();
    ASSERT_NE(intro, nullptr);
    intro->Initialize();
    EXPECT_EQ(intro->CurrentState()->StateID(), "INITIALIZATION");
    EXPECT_EQ(puzzle->GetTrayData(false).ItemIds(), std::vector<std::string>{"1x1_Curve"})
        << "a tray without items is refreshed when the final step is initialised";
    intro->SetState(ePuzzleIntroStateID::START_PIECE);

    std::vector<std::string> seen{"START_PIECE"};
    float elapsed = 0.0f;
    constexpr float kFrame = 1.0f / 60.0f;
    while (introEnds == 0 && elapsed < 20.0f) {
        Engine::Application::Tick(kFrame);
        intro->UpdateContext(kFrame);
        elapsed += kFrame;
        const MachineState* state = intro->CurrentState();
        if (state != nullptr && state->StateID() != seen.back()) seen.push_back(state->StateID());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"START_PIECE", "CAMERA_PATH", "FINISH_LINE", "FINAL"}));
    EXPECT_EQ(introEnds, 1) << "END ends the builder's intro as it starts";
    // 2 s to the car's sequence, its signal at 0.8 s, 1 s more; the pan and its reveal; 2 s of
    // token; the tray's delay and growth.
    EXPECT_NEAR(elapsed, 3.8f + 3.88125f + 0.5f + 2.0f + 1.5f, 0.25f);
    EXPECT_TRUE(car->gameObject()->activeSelf());
    EXPECT_FALSE(puzzle->HidePuzzleVehicleAtStart()) << "a car that loads later shows at once";
    EXPECT_FLOAT_EQ(straight->transform()->position().y, 0.0f) << "the pieces stand where the map put them";
}

}  // namespace
}  // namespace PuzzleTesting
