// The versus screen in front of a race: when it lets the race load (after
// its voice-overs and, with one player, the AI cars' slide-in), the AI cars
// it loads, portrays and hands to the race, what becomes of a racer whose
// car never arrives, the two-player and low-memory forms, and the portrait
// rig that renders a car into its player's texture.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/racing/mode/CarsRenderSetup.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMatrix.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/RaceSceneView.h"
#include "game/stage/RacingModeLoadingScreen.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/stage/RaceSceneFixture.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using ePlayerID = GameEnums::ePlayerID;

// Seats() walks this list by index, so cars[0] goes to PLAYER_ONE and cars[5] to PLAYER_SIX. It
// has six entries, so a list of cars passed to Seats() may not be longer than that.
constexpr ePlayerID kSeats[] = {ePlayerID::PLAYER_ONE,  ePlayerID::PLAYER_TWO,  ePlayerID::PLAYER_THREE,
                                ePlayerID::PLAYER_FOUR, ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX};

// The race tests share one order: seat the racers, call Versus() to start the flow and create the
// screen, hand the screen over with Race(), then count frames until a RaceSceneView exists. The
// portrait rig test needs none of this and instantiates the screen's template on its own.
class VersusScreenTest : public RaceSceneTesting::RaceSceneFixture {
protected:
    /// Player one and five AI racers of these cars.
    static void Seats(const std::vector<std::string>& cars) {
        // The last argument marks a human. It is true for index 0 alone, so the other seats become
        // AI racers; the two-player tests call Seat directly with true for both.
        for (std::size_t i = 0; i < cars.size(); ++i) Seat(kSeats[i], cars[i], i == 0);
    }

    /// The flow at home with the versus screen ready, as car selection holds it.
    RacingModeLoadingScreen* Versus() {
        // The flow's ordinary loading screen template is set before Initialize and Launch. The
        // versus screen is a separate object that replaces it for a single transition, through the
        // parameters Race() passes.
        FlowManager& flow = *FlowManager::Instance();
        flow.SetLoadingScreenTemplate(Engine::Content::LoadTemplate<Tamsel::Flow::LoadingScreens::LoadingScreen>(
            "LoadingScreen/Prefabs/LoadingScreen"));
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        flow.Launch();
        // The launch gets three frames to settle before the screen is added under the flow.
        Frames(3);
        // The screen is parented to the flow's transform rather than to a scene object, so it sits
        // with the flow while the scene behind it changes.
        Engine::GameObject* screen = Engine::Instantiate(
            Engine::Content::LoadTemplate(RacingModeLoadingScreen::TEMPLATE_PATH), flow.transform());
        // Null here means the template could not be instantiated, or has no
        // RacingModeLoadingScreen on its root. Callers assert on it before going on.
        return screen != nullptr ? screen->GetComponent<RacingModeLoadingScreen>() : nullptr;
    }
    // The dictionary is taken by value, so the two entries added here do not show up in the
    // caller's copy. emplace keeps an entry that is already there, so a caller's own "CustomMap"
    // would win over the closed circuit.
    static void Race(RacingModeLoadingScreen* versus, Tamsel::Flow::ParameterDictionary parameters = {}) {
        parameters.emplace("CustomMap", std::any(*Engine::Resources::LoadText("Maps/RaceValidation/ClosedCircuit")));
        // std::any gives a value back only as the exact type it was stored as. Without the cast it
        // would hold a RacingModeLoadingScreen*, and a reader asking for the base LoadingScreen*
        // would not get it.
        parameters.emplace("CustomLoadingScreen",
                           std::any(static_cast<Tamsel::Flow::LoadingScreens::LoadingScreen*>(versus)));
        FlowManager::Instance()->TriggerAction("GO_TO_RACE_SCENE", parameters);
    }
    /// Two humans race behind the screen, with car selection's portraits or without.
    void TwoPlayerRace(bool portraits) {
        // Both seats are human, so no AI racer exists. That is why the checks below expect no
        // loaded AI car and a race of exactly two.
        Seat(ePlayerID::PLAYER_ONE, "Pelmaro", true);
        Seat(ePlayerID::PLAYER_TWO, "Quintrel", true);
        RacingModeLoadingScreen* versus = Versus();
        ASSERT_NE(versus, nullptr);
        // One texture serves both players, since the checks count portraits and do not compare
        // them. It is stored as a shared_ptr to RenderTexture, and std::any keeps that exact type.
        auto portrait = std::make_shared<Engine::RenderTexture>(64, 64, 24);
        Tamsel::Flow::ParameterDictionary parameters;
        if (portraits) {
            parameters.emplace("PlayerOneVehicleRenderTexture", std::any(portrait));
            parameters.emplace("PlayerTwoVehicleRenderTexture", std::any(portrait));
        }
        Race(versus, parameters);
        // The helper returns -1 on a timeout. That value would slip through the "less than 180"
        // check below, so the assertion that it is above zero has to come first.
        const int frames = FramesUntilTheRaceLoads(600);
        ASSERT_GT(frames, 0);
        EXPECT_LT(frames, 3 * 60) << "no slide-in to wait for: the one-second voice-over timer";
        EXPECT_TRUE(versus->LoadedAICars().empty());
        EXPECT_EQ(versus->CarRenderTextures().size(), portraits ? 2u : 0u) << "the human portraits";
        if (portraits) {
            for (const auto& quad : versus->m_AIPlayerCarMeshRenderers)
                EXPECT_FALSE(quad->gameObject()->activeSelf()) << "the AI portraits are hidden";
        }
        Frames(120);
        EXPECT_EQ(RaceCars().size(), 2u) << "the race loads both humans' cars";
    }
    // Looks the view up by type on every call, so the result is null until the race scene has
    // created it. The tests use that moment as the sign that the screen let the race load.
    static RaceSceneView* RaceView() { return Engine::FindObjectOfType<RaceSceneView>(); }
    /// Frames until the race view exists (at most `limit`); the frames it took.
    static int FramesUntilTheRaceLoads(int limit) {
        // Counting starts at 1 and a frame runs before each look, so a success lies between 1 and
        // limit and cannot be confused with the -1 of a timeout.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (RaceView() != nullptr) return frame;
        }
        return -1;
    }
    // Gives the game objects of the cars the race's VehicleManager holds now. The list is empty
    // while no such service is registered, and references that have gone null are left out.
    static std::vector<Engine::GameObject*> RaceCars() {
        std::vector<Engine::GameObject*> cars;
        if (auto* vehicles = RacingServices::Get<VehicleManager>())
            for (const auto& car : vehicles->Vehicles())
                if (car.get() != nullptr) cars.push_back(car->gameObject());
        return cars;
    }
};

TEST_F(VersusScreenTest, OnePlayerWaitsForTheFiveAICarsAndHandsThemToTheRace) {
    Seats({"Pelmaro", "Quintrel", "Ambrak", "Zantor", "Corvane3", "Lumbrix"});
    RacingModeLoadingScreen* versus = Versus();
    ASSERT_NE(versus, nullptr);
    // The raw pointer cannot tell whether the screen still exists. This reference turns false once
    // the object is destroyed, which the test uses twice: it must hold when the race loads and be
    // empty 120 frames later.
    const Engine::Ref<RacingModeLoadingScreen> screen(versus);
    Race(versus);

    const int frames = FramesUntilTheRaceLoads(600);
    ASSERT_GT(frames, 0) << "the race loads behind the screen";
    // "In" (0.5 s), then five panels 0.5 s apart: the race waits for the last one.
    EXPECT_GE(frames, 3 * 60) << "the screen reports shown only after the slide-in";
    ASSERT_TRUE(screen);
    EXPECT_TRUE(versus->AICarSequenceDone());
    EXPECT_EQ(versus->LoadedAICars().size(), 5u);
    EXPECT_EQ(versus->CarRenderTextures().size(), 5u) << "every AI car is portrayed";
    for (const auto& [id, texture] : versus->CarRenderTextures()) {
        // The map hands out a general texture type. The cast proves that the portrait is a render
        // texture, which is needed to ask whether it was created.
        const auto* render = dynamic_cast<const Engine::RenderTexture*>(texture.get());
        ASSERT_NE(render, nullptr);
        EXPECT_TRUE(render->IsCreated()) << Engine::EnumToString(id) << " was rendered";
    }
    // The cars are noted now because the screen that lists them is destroyed during the next 120
    // frames. The game objects themselves live on in the race.
    std::vector<Engine::GameObject*> handed;
    for (const auto& [id, car] : versus->LoadedAICars()) handed.push_back(car->gameObject());

    Frames(120);
    EXPECT_FALSE(screen) << "the versus screen goes once hidden";
    // By now the screen is gone, so the pointer serves as an address to compare and is not
    // followed.
    EXPECT_NE(FlowManager::Instance()->LoadingScreen(), versus);
    RaceSceneView* race = RaceView();
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(race->IsRacingModeStarted());
    const std::vector<Engine::GameObject*> cars = RaceCars();
    EXPECT_EQ(cars.size(), 6u);
    // A count of six would also be right if the race had loaded fresh copies. Comparing the
    // objects themselves shows that the five cars were taken over.
    for (Engine::GameObject* car : handed)
        EXPECT_NE(std::find(cars.begin(), cars.end(), car), cars.end()) << "the race races the cars it was handed";
}

TEST_F(VersusScreenTest, AnAICarThatNeverArrivesCountsAsDoneAndItsRacerLeaves) {
    // "Vossak" is at index 2 and so belongs to PLAYER_THREE, the seat the checks below ask about.
    // The other four AI cars do load.
    Seats({"Pelmaro", "Quintrel", "Vossak", "Zantor", "Corvane3", "Lumbrix"});  // no car asset "Vossak"
    RacingModeLoadingScreen* versus = Versus();
    ASSERT_NE(versus, nullptr);
    Race(versus);
    ASSERT_GT(FramesUntilTheRaceLoads(600), 0) << "one failed car does not hold the screen up";
    EXPECT_EQ(versus->LoadedAICars().size(), 4u);
    EXPECT_FALSE(versus->LoadedAICars().contains(ePlayerID::PLAYER_THREE));
    // Checked as soon as the race view exists, so the racer must have been removed from the status
    // by the time the race loads.
    EXPECT_FALSE(GameStatus::Instance()->HasPlayer(ePlayerID::PLAYER_THREE)) << "no result for a car that never raced";
    Frames(120);
    ASSERT_NE(RaceView(), nullptr);
    EXPECT_TRUE(RaceView()->IsRacingModeStarted());
    // Six seats less the one whose car failed: player one and four AI cars.
    EXPECT_EQ(RaceCars().size(), 5u);
}

TEST_F(VersusScreenTest, WhenNoAICarArrivesPlayerOneRacesAlone) {
    Seats({"Pelmaro", "Vossak", "Fenwold", "Slovin", "Havrok", "Embercall"});  // none of them has a car asset
    RacingModeLoadingScreen* versus = Versus();
    ASSERT_NE(versus, nullptr);
    Race(versus);
    // There is no lower bound on the frames here, unlike in the full line-up, because no panel has
    // to slide in.
    ASSERT_GT(FramesUntilTheRaceLoads(600), 0) << "nothing to slide in holds nothing up";
    EXPECT_TRUE(versus->AICarSequenceDone());
    EXPECT_TRUE(versus->LoadedAICars().empty());
    Frames(120);
    ASSERT_NE(RaceView(), nullptr);
    EXPECT_TRUE(RaceView()->IsRacingModeStarted());
    EXPECT_EQ(RaceCars().size(), 1u);
}

TEST_F(VersusScreenTest, TwoPlayersLoadNoAICarAndGoOnAfterTheVoiceOvers) { TwoPlayerRace(true); }

TEST_F(VersusScreenTest, TwoPlayersWithoutPortraitsStillLoadNoAICar) { TwoPlayerRace(false); }

TEST_F(VersusScreenTest, AMonsterTrucksPortraitIsSmallerOnAPhoneShapedScreen) {
    // 1920 by 1080 is a ratio of about 1.78, the wide shape for which the smaller truck portrait
    // applies. It is set before the screen is created and receives its parameters.
    Engine::Screen::SetResolution(1920, 1080);
    Seat(ePlayerID::PLAYER_ONE, "QuintrelMonsterTruck", true);
    Seat(ePlayerID::PLAYER_TWO, "Pelmaro", true);
    RacingModeLoadingScreen* versus = Versus();
    ASSERT_NE(versus, nullptr);
    // Both scales are read before Race(), while they still hold the template's values. The
    // expectations are relative to them, so a new scale in the template does not break the test.
    const float one = versus->m_HumanPlayerOneCarMeshRenderer->transform()->localScale().x;
    const float two = versus->m_HumanPlayerTwoCarMeshRenderer->transform()->localScale().x;
    auto portrait = std::make_shared<Engine::RenderTexture>(64, 64, 24);
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace("PlayerOneVehicleRenderTexture", std::any(portrait));
    parameters.emplace("PlayerTwoVehicleRenderTexture", std::any(portrait));
    Race(versus, parameters);
    Frame();
    // The truck's portrait is multiplied by 0.8 and the ordinary car's by 1.0. With a template
    // scale of 5, for example, they would end at 4 and 5.
    EXPECT_FLOAT_EQ(versus->m_HumanPlayerOneCarMeshRenderer->transform()->localScale().x, one * 0.8f);
    EXPECT_FLOAT_EQ(versus->m_HumanPlayerTwoCarMeshRenderer->transform()->localScale().x, two * 1.0f);
}

TEST_F(VersusScreenTest, ALowMemoryDevicePortraysTheAICarsButLetsTheRaceLoadItsOwn) {
    // The memory size is process-wide, so the old value is kept and put back as soon as the
    // TierManager has woken with the small one.
    const int memory = Engine::SystemInfo::systemMemorySize();
    Engine::SystemInfo::setSystemMemorySize(512);
    Engine::GameObject* node = Engine::GameObject::Create("TierManager");
    // The node is inactive while the component is added and given its matrices. Activating it
    // afterwards lets the manager start with both in place and with the memory size at 512.
    node->SetActive(false);
    node->AddComponent<TierManager>()->SetMatrices(std::make_shared<Tiers::TierMatrixBenchmark>(),
                                                   std::make_shared<Tiers::TierMatrix>());
    node->SetActive(true);
    Engine::SystemInfo::setSystemMemorySize(memory);
    // Asked after the memory size is back to normal, so the answer must come from what was decided
    // at activation. If it were false, the rest would test the ordinary path.
    ASSERT_TRUE(TierManager::IsRacingLowPolyAI());

    Seats({"Pelmaro", "Quintrel", "Ambrak", "Zantor", "Corvane3", "Lumbrix"});
    RacingModeLoadingScreen* versus = Versus();
    ASSERT_NE(versus, nullptr);
    Race(versus);
    ASSERT_GT(FramesUntilTheRaceLoads(600), 0);
    EXPECT_EQ(versus->CarRenderTextures().size(), 5u) << "the portraits still show";
    EXPECT_TRUE(versus->LoadedAICars().empty()) << "nothing handed over";
    // This wait is 180 frames, not the 120 used elsewhere: nothing was handed over, so the race
    // has five AI cars of its own to load.
    Frames(180);
    ASSERT_NE(RaceView(), nullptr);
    EXPECT_TRUE(RaceView()->IsRacingModeStarted());
    EXPECT_EQ(RaceCars().size(), 6u) << "the race loaded its own AI cars";
    Engine::Object::DestroyImmediate(node);
}

TEST_F(VersusScreenTest, ThePortraitRigBorrowsTheCarAndPutsItBack) {
    // No flow and no race are needed here. The template is instantiated just to reach the portrait
    // rig that it carries.
    Engine::GameObject* rigNode =
        Engine::Instantiate(Engine::Content::LoadTemplate(RacingModeLoadingScreen::TEMPLATE_PATH));
    ASSERT_NE(rigNode, nullptr);
    CarsRenderSetup* rig = rigNode->GetComponent<RacingModeLoadingScreen>()->m_CarsRenderSetup.get();
    ASSERT_NE(rig, nullptr);
    Engine::GameObject* car = Engine::Instantiate(Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/Pelmaro"));
    ASSERT_NE(car, nullptr);
    // The car gets a parent of its own so that a return can be seen. For a car at the root, being
    // put back and being dropped at the root would look the same.
    Engine::GameObject* parent = Engine::GameObject::Create("Parking");
    car->transform()->SetParent(parent->transform(), false);
    car->transform()->setLocalPosition({3.0f, 0.0f, 0.0f});
    GridObject* gridObject = car->GetComponent<GridObject>();
    ASSERT_NE(gridObject, nullptr);

    struct Case {
        ePlayerID id;
        bool texture;
    };
    // The first and last seats cover both ends of the rig's texture slots. NONE has no slot and
    // must give null, while the checks on the car and camera still apply to it.
    for (const Case& c :
         {Case{ePlayerID::PLAYER_ONE, true}, Case{ePlayerID::PLAYER_SIX, true}, Case{ePlayerID::NONE, false}}) {
        SCOPED_TRACE(Engine::EnumToString(c.id));
        const auto texture = rig->SetupCarAndTakeScreenshot(c.id, gridObject, nullptr);
        EXPECT_EQ(texture != nullptr, c.texture);
        if (texture != nullptr) {
            // Slots count from zero and the ids are one higher, so the id with value 6 is found in
            // slot 5. The returned texture must be the very one the rig keeps.
            EXPECT_EQ(texture, rig->CarRenderTextures()[static_cast<std::size_t>(c.id) - 1]);
            EXPECT_TRUE(texture->IsCreated());
        }
        EXPECT_EQ(car->transform()->parent(), parent->transform()) << "the car is back where it was";
        EXPECT_FALSE(rig->m_RenderTextureCamera->gameObject()->activeSelf()) << "the camera is on only to render";
        EXPECT_EQ(rig->m_RenderTextureCamera->targetTexture, nullptr);
    }
    // The count covers temporary textures alone. The portraits the rig still holds do not add to
    // it, so zero means each temporary one was released.
    EXPECT_EQ(Engine::RenderTexture::TemporaryInUseCount(), 0) << "the large render is given back";
}

}  // namespace
