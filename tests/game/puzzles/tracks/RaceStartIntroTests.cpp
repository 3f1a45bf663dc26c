// The start piece as its template authors it: its launchers and portals,
// its looks in builder and race scenes, the lighting intro's schedule on the
// stage's time, the new-lap portal, and the vehicle elevator.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/saving/SaveManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/StageLight.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/racestart/RaceStartVisualsHandler.h"
#include "game/tracks/racestart/StartPieceArchLightsHandler.h"
#include "game/tracks/racestart/StartPieceScrollingLightsHandler.h"
#include "game/tracks/racestart/StartPieceSpotLightsHandler.h"
#include "game/tracks/racestart/StartPieceVehicleElevator.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Engine::Tweening::Tweens;
using ePlayerID = GameEnums::ePlayerID;

/// The start piece copied from its template into a scene of a chosen mode,
/// with the scene's effects service and its in-game light.
class StartPieceTest : public RoadPieceTest {
protected:
    // The wrapper is registered with no context in it. InScene supplies one later, so a test picks
    // its mode first and makes its pieces afterwards.
    void SetUp() override {
        RoadPieceTest::SetUp();
        wrapper = std::make_shared<GameSceneContextWrapperService>();
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        effects = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
        light = Engine::GameObject::Create("InGameLight")->AddComponent<StageLight>();
        // The lighting tests read `light` directly, so it must be the same light that the effects
        // service hands to the intro.
        effects->SetInGameLight(light);
        RacingServices::Set<VFXHandler>(effects);
    }

    // Pieces are cleaned up first, while the services they were made with are still registered.
    // The base fixture tears down last, after the services and the preferences have been emptied.
    void TearDown() override {
        for (const auto& gridObject : made)
            if (gridObject) gridObject->CleanUp();
        made.clear();
        // Tweens are shared by the whole process. One left running here would be advanced by the
        // next test's StageTime, on objects that no longer exist.
        Tweens::KillAll();
        Utilities::GameEventDispatcher::ClearAllHandlers();
        // Asked before Instance() is touched, so the save manager is fetched just when there is
        // one to destroy.
        if (!Tamsel::Saving::SaveManager::IsInstanceNull())
            Engine::Object::DestroyImmediate(Tamsel::Saving::SaveManager::Instance()->gameObject());
        RacingServices::Clear();
        Engine::PlayerPrefs::Reset();
        RoadPieceTest::TearDown();
    }

    // Puts a fresh mode object into the wrapper that SetUp registered. A later call replaces the
    // context, which lets one test go through several modes; the earlier mode object stays in the
    // scene.
    template <typename Context>
    Context* InScene() {
        auto* context = Engine::GameObject::Create("Mode")->AddComponent<Context>();
        wrapper->SetGameSceneContext(context);
        return context;
    }

    // The cast gives null if the template yields another kind of piece, so callers assert on the
    // result before using it.
    RaceStartTrackPieceComponent* StartPiece() {
        return dynamic_cast<RaceStartTrackPieceComponent*>(MakeRoadPiece("RaceStartX1_5"));
    }

    /// Runs the stage's time: the tweens it advances.
    static void StageTime(float seconds, float step = 0.005f) {
        // Whole steps only: a time that is no multiple of the step is rounded up, so 0.012 s runs
        // three steps of 0.005 s. The small margin keeps float error in the running sum from
        // adding a step at the end, and a time of zero or less runs nothing.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) Tweens::ManualUpdate(step, step);
    }

    // Reads the object's own switch and not that of its parents. A path that isn't found also
    // counts as inactive, so a false result alone doesn't tell an object that is off from one that
    // is absent.
    static bool Active(const char* path, const RaceStartTrackPieceComponent* piece) {
        const Engine::Transform* found = piece->transform()->Find(path);
        return found != nullptr && found->gameObject()->activeSelf();
    }

    // Kept beside the registration so that InScene can change the context after SetUp has run.
    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    VFXHandler* effects = nullptr;
    StageLight* light = nullptr;
};

// Makes one piece in each of the three modes and checks it straight after it is made, with no
// intro or update in between. What is asserted here is therefore the starting state the other
// tests build on.
TEST_F(StartPieceTest, TheTemplateGivesEveryRacerALauncherAndBothPlayersAPortal) {
    struct Case {
        // Serves as the trace label and also selects the mode by string comparison below, so a new
        // row needs a matching InScene line.
        const char* scene;
        std::vector<ePlayerID> players;  // launchers, in order
        bool puzzleVisual;
    };
    const ePlayerID one = ePlayerID::PLAYER_ONE, two = ePlayerID::PLAYER_TWO;
    for (const Case& c : {Case{"builder", {one, two}, false}, Case{"puzzle", {one, two}, true},
                          Case{"race",
                               {one, two, ePlayerID::PLAYER_THREE, ePlayerID::PLAYER_FOUR, ePlayerID::PLAYER_FIVE,
                                ePlayerID::PLAYER_SIX},
                               false}}) {
        SCOPED_TRACE(c.scene);
        if (std::string(c.scene) == "builder") InScene<BuilderModeContext>();
        if (std::string(c.scene) == "puzzle") InScene<PuzzleModeContext>();
        if (std::string(c.scene) == "race") InScene<RacingModeContext>();
        RaceStartTrackPieceComponent* piece = StartPiece();
        ASSERT_NE(piece, nullptr);
        const auto& launchers = piece->VisualsHandler()->LaunchDatas();
        // Has to be an assertion that stops the test: the loop below indexes the expected players
        // by the launcher count and would read past their end if there were more launchers.
        ASSERT_EQ(launchers.size(), c.players.size());
        for (std::size_t i = 0; i < launchers.size(); ++i) {
            EXPECT_EQ(launchers[i].m_PlayerID, c.players[i]);
            EXPECT_TRUE(launchers[i].m_VehicleAnchor && launchers[i].Block && launchers[i].Timeline);
        }
        ExpectNear(piece->Forward(), Vector3::forward);
        EXPECT_EQ(Active("PuzzleOnly", piece), c.puzzleVisual);
        // Portals exist for the first two players in all three modes, even in the race with its
        // six launchers.
        for (ePlayerID player : {one, two}) {
            const auto* entry = piece->GetNewLapSequenceData(player);
            ASSERT_NE(entry, nullptr);
            ASSERT_TRUE(entry->m_PortalRenderCamera && entry->m_PortalVehicleAnchor);
            EXPECT_FALSE(entry->m_PortalRenderCamera->gameObject()->activeSelf()) << "portal cameras start off";
        }
        EXPECT_TRUE(piece->ScrollingLightsHandler() && piece->ArchLightsHandler() && piece->SpotlightsHandler() &&
                    piece->OptionalMeshHandler());
        EXPECT_TRUE(piece->ScreenShotAnchor() && piece->RaceIntroCameraAnchor() &&
                    piece->RaceIntroFullBoostCameraAnchor() && piece->RaceIntroVehicleFrontAnchor() &&
                    piece->RaceIntroVehicleFrontLookAt() && piece->PuzzleIntroCameraAnchor());
        // True for the puzzle as well as the builder, so the puzzle scene is expected to share the
        // builder's looks.
        const bool builder = std::string(c.scene) != "race";
        EXPECT_EQ(Active("Looks/OptionalMeshes/BuilderSign", piece), builder);
        EXPECT_EQ(Active("Looks/OptionalMeshes/RaceBanner", piece), !builder);
        // Outside the race the arch and the spotlights are lit from the beginning. In a race they
        // start dark, because the lighting intro is what switches them on.
        EXPECT_EQ(Active("Looks/ArchLights/Step2", piece), builder);
        EXPECT_EQ(piece->SpotlightsHandler()->IsOn(), builder);
    }
}

// Follows one car from placement to launch on two clocks: tween time pulls the lever and fires the
// car, then component updates let the launcher finish and retract.
TEST_F(StartPieceTest, ACarOnTheTemplatesLauncherIsLaunchedByItsLeverSequences) {
    InScene<BuilderModeContext>();
    RaceStartTrackPieceComponent* piece = StartPiece();
    ASSERT_NE(piece, nullptr);
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    auto* car = go->AddComponent<VehicleComponent>();
    car->SetPlayer(ePlayerID::PLAYER_TWO, true);
    // The launch speed checked below, 10, is half of this maximum, so the two numbers have to
    // change together.
    car->SetMaxVelocity(20.0f);
    // The qualified name calls the grid object base's Initialize directly, passing over any
    // override in the vehicle class.
    car->GridObjectComponent::Initialize(go->AddComponent<GridObject>());
    // Set by hand before the placement, because the start lane is written into this object and
    // read back from it.
    car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
    ASSERT_TRUE(piece->PlaceVehicleAtStartLine(car, true));
    EXPECT_EQ(car->GetVehicleLapDetector().m_RaceProgress->StartLane, static_cast<int>(eLaneType::LEFT))
        << "the race progress's lane too";
    RaceStartVisualsHandler::LaunchData* launcher = piece->VisualsHandler()->GetLaunchData(ePlayerID::PLAYER_TWO);
    // Read before the sequence starts, since the pull moves the block away from this position.
    const float restZ = launcher->Block->localPosition().z;
    piece->VisualsHandler()->StartVehicleStartlineSequence(car, nullptr);
    // The sequence has had 0.2 s by now and the block must be more than 0.9 behind its rest
    // position. The next 0.25 s, 0.45 s in total, must cover the release and the change to normal
    // racing.
    StageTime(0.2f);
    EXPECT_LT(launcher->Block->localPosition().z, restZ - 0.9f) << "fully pulled";
    StageTime(0.25f);
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    EXPECT_FLOAT_EQ(car->CurrentVelocity(), 10.0f);
    // 40 updates of 0.02 s make 0.8 s. No StageTime runs here, so the end of the timeline and the
    // drop to y -1 have to come from UpdateComponent.
    for (int frame = 0; frame < 40; ++frame) piece->VisualsHandler()->UpdateComponent(0.02f);
    EXPECT_FALSE(launcher->Timeline->isPlaying());
    EXPECT_NEAR(launcher->Block->localPosition().y, -1.0f, 1e-3f) << "retracted";
}

// Starts the intro, shows that other clocks don't move it, then samples it at rising times and
// finally checks that the scrolling handler gives its material back.
TEST_F(StartPieceTest, TheLightingIntroRunsOnItsScheduleOnTheStagesTimeOnly) {
    InScene<RacingModeContext>();
    RaceStartTrackPieceComponent* piece = StartPiece();
    ASSERT_NE(piece, nullptr);
    // This pointer is watched throughout the intro and compared with the renderer's material after
    // the clean-up, so it has to be taken before either.
    const Engine::Material* scroll = piece->ScrollingLightsHandler()->RacingModeMaterial();
    ASSERT_NE(scroll, nullptr);
    piece->PrepareForLightingIntroSequence();
    piece->StartLightingIntroSequence();
    // The engine's own frames and tween updates leave it where it is: it waits for the stage.
    Frames(120);
    // Two seconds would carry the scroll to its end and light the first arch step if the intro
    // listened to this update. The offset staying at 0.55 with the spotlights off shows that it
    // doesn't.
    Tweens::Update(Engine::Tweening::UpdateType::Normal, 2.0f, 2.0f);
    EXPECT_FLOAT_EQ(scroll->GetTextureOffset("_MainTex").y, 0.55f);
    EXPECT_FALSE(piece->SpotlightsHandler()->IsOn());

    struct Moment {
        float time;               // seconds since the start
        float offset;             // scroll offset
        std::vector<bool> steps;  // arch steps lit
        bool spotLights;
        // A range and not one value, because the light is sampled in the middle of its fades,
        // where the exact colour depends on the step size.
        float lightMin, lightMax;  // the in-game light's red
    };
    // Times count from the start and must rise. The offset falls from 0.55 through its half,
    // 0.275, at 0.76 s to 0 by 1.55 s; then the arch steps light one by one, the spotlights follow
    // between 2.39 and 2.43 s, and last the in-game light climbs from black through about 0.5 to
    // full.
    const std::vector<Moment> moments = {
        {0.005f, 0.55f, {false, false, false}, false, 0.0f, 1.0f},  // fading to black over 0.01 s
        {0.76f, 0.275f, {false, false, false}, false, 0.0f, 0.0f},
        {1.55f, 0.0f, {false, false, false}, false, 0.0f, 0.0f},
        {1.78f, 0.0f, {true, false, false}, false, 0.0f, 0.0f},
        {2.03f, 0.0f, {true, true, false}, false, 0.0f, 0.0f},
        {2.39f, 0.0f, {true, true, true}, false, 0.0f, 0.0f},
        {2.43f, 0.0f, {true, true, true}, true, 0.0f, 0.1f},
        {2.66f, 0.0f, {true, true, true}, true, 0.45f, 0.55f},
        {2.93f, 0.0f, {true, true, true}, true, 1.0f, 1.0f},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.time);
        // Advances by the difference from the previous sample alone. The second row runs 0.76 -
        // 0.005 = 0.755 s, about 151 steps.
        StageTime(m.time - now);
        now = m.time;
        EXPECT_NEAR(scroll->GetTextureOffset("_MainTex").y, m.offset, 0.01f);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((std::vector<bool>{Active("Looks/ArchLights/Step1", piece), Active("Looks/ArchLights/Step2", piece),
                                     Active("Looks/ArchLights/Step3", piece)}),
                  m.steps);
        EXPECT_EQ(piece->SpotlightsHandler()->IsOn(), m.spotLights);
        EXPECT_EQ(Active("Looks/SpotLights/OnLeft", piece), m.spotLights);
        // The lit and unlit meshes must swap: exactly one of the two is active at each sample.
        EXPECT_EQ(Active("Looks/SpotLights/OffLeft", piece), !m.spotLights);
        EXPECT_GE(light->LightColor().r, m.lightMin - 1e-4f);
        EXPECT_LE(light->LightColor().r, m.lightMax + 1e-4f);
    }
    EXPECT_FALSE(piece->IsLightingIntroPlaying());

    StartPieceScrollingLightsHandler* scrolling = piece->ScrollingLightsHandler();
    scrolling->CleanUp();
    // From here on `scroll` is compared as an address and not dereferenced, because the clean-up
    // may already have destroyed the copy it points to.
    const Engine::Material* restored = scrolling->m_RacingModeRenderer->sharedMaterial().get();
    EXPECT_TRUE(restored != nullptr && restored != scroll) << "the private copy goes, the original comes back";
}

// Makes the same two calls as the race test, so the different outcome comes from the mode alone.
TEST_F(StartPieceTest, InTheBuilderOnlyTheSpotLightsAndTheInGameLightPlayTheirIntro) {
    InScene<BuilderModeContext>();
    RaceStartTrackPieceComponent* piece = StartPiece();
    ASSERT_NE(piece, nullptr);
    piece->PrepareForLightingIntroSequence();
    piece->StartLightingIntroSequence();
    // Longer than the race schedule, whose last sample is at 2.93 s, so a step that is still off
    // now was skipped and isn't merely late.
    StageTime(3.0f);
    // Step1 is the telling one: Step2 is already lit in the builder before any intro runs.
    EXPECT_FALSE(Active("Looks/ArchLights/Step1", piece)) << "the arch intro does nothing in the builder";
    EXPECT_FLOAT_EQ(piece->ScrollingLightsHandler()->CurrentScrollingYOffset(), 0.55f);
    EXPECT_TRUE(piece->SpotlightsHandler()->IsOn());
    EXPECT_FLOAT_EQ(light->LightColor().g, 1.0f);
}

TEST_F(StartPieceTest, WithoutItsLightHandlersTheIntroLeavesTheLightAlone) {
    InScene<RacingModeContext>();
    RaceStartTrackPieceComponent* piece = StartPiece();
    ASSERT_NE(piece, nullptr);
    // Only the arch handler goes, and the whole intro is still expected to stand down. It is
    // destroyed immediately so that it is gone before the preparation looks for it.
    Engine::Object::DestroyImmediate(piece->ArchLightsHandler());
    // A colour that is neither black nor white, so either end of the intro's fade would show up in
    // the check.
    light->SetLightColor(Engine::Color(0.2f, 0.3f, 0.4f, 1.0f), 0.0f);
    piece->PrepareForLightingIntroSequence();
    piece->StartLightingIntroSequence();
    StageTime(3.0f);
    EXPECT_FLOAT_EQ(light->LightColor().r, 0.2f);
    EXPECT_FALSE(piece->IsLightingIntroPlaying());
}

// Uses two copies of the start piece: the car drives on one, the portal belongs to the other. The
// anchor must take over the car's sideways offset, while its place along the road comes from the
// progress value.
TEST_F(StartPieceTest, ThePortalFollowsTheCarAlongTheStartRoadWithinItsRatios) {
    InScene<RacingModeContext>();
    RaceStartTrackPieceComponent* piece = StartPiece();
    ASSERT_NE(piece, nullptr);
    // Moving the portal's piece by 100 in x separates it from the car's copy. If the anchor were
    // placed at the car itself, its x would be about 100 off.
    piece->transform()->setPosition({100, 0, 0});  // the portal car stands on the start piece, wherever the car is
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    auto* car = go->AddComponent<VehicleComponent>();
    car->SetPlayer(ePlayerID::PLAYER_TWO, true);
    auto* follower = go->AddComponent<TRVehicleBase>();
    follower->SetVehicleComponent(car);
    RaceStartTrackPieceComponent* other = StartPiece();  // the car drives another copy's left lane
    TrackPath* lane = LaneA(other);
    follower->InitPosition(lane, lane->GetPointOnPath(0.5f));
    auto* reference = Engine::GameObject::Create("RaceCamera")->AddComponent<Engine::Camera>();
    reference->fieldOfView = 42.0f;
    // Field of view and mask both get unusual values, so the checks can tell that the first is
    // copied to the portal camera and the second isn't.
    reference->cullingMask = 5;
    // The portal camera must later stand at this same offset, (0, 2, -3), from its own anchor.
    reference->transform()->setPosition(follower->transform()->position() + Vector3(0, 2, -3));
    reference->transform()->setForward(Vector3::forward);

    const auto* entry = piece->GetNewLapSequenceData(ePlayerID::PLAYER_TWO);
    Engine::Camera* portal = entry->m_PortalRenderCamera.get();
    const int portalMask = portal->cullingMask;
    auto texture = std::make_shared<Engine::RenderTexture>(64, 64, 24);
    piece->StartPortalSequence(texture, reference, car);
    EXPECT_TRUE(portal->gameObject()->activeSelf());
    EXPECT_EQ(portal->targetTexture, texture);
    EXPECT_EQ(portal->cullingMask, portalMask) << "the portal keeps its own layers";
    EXPECT_FLOAT_EQ(portal->fieldOfView, 42.0f);

    const float laneX = follower->transform()->position().x;
    struct Case {
        // Limited to 0..1, then scaled to a road ratio of at most 0.8. Progress 0.5 gives ratio
        // 0.4, and with 10 units of z per full ratio that is -5 + 4 = -1; progress 7 ends at 3
        // just as 1 does.
        float progress;
        float anchorZ;  // on the start piece's road: ratio 0 at z -5, 0.8 at z 3
    };
    for (const Case& c :
         {Case{-0.5f, -5.0f}, Case{0.0f, -5.0f}, Case{0.5f, -1.0f}, Case{1.0f, 3.0f}, Case{7.0f, 3.0f}}) {
        SCOPED_TRACE(c.progress);
        piece->UpdatePortalCameraTransform(c.progress, reference, car);
        const Vector3 anchor = entry->m_PortalVehicleAnchor->position();
        EXPECT_NEAR(anchor.z, c.anchorZ, 0.05f);
        EXPECT_NEAR(anchor.x, 100.0f + laneX, 0.05f) << "with the car's offset from its road";
        ExpectNear(portal->transform()->position(), anchor + Vector3(0, 2, -3), 0.05f);
        ExpectNear(portal->transform()->forward(), Vector3::forward, 0.01f);
    }
    // Stopping hands back the portal camera's transform, and it must also switch the camera off
    // and let go of the texture.
    EXPECT_EQ(piece->StopPortalSequence(car), portal->transform());
    EXPECT_FALSE(portal->gameObject()->activeSelf());
    EXPECT_EQ(portal->targetTexture, nullptr);

    Engine::ScopedLogCapture log;
    // The same car now belongs to player three, who has a launcher in a race but no portal entry.
    // Starting logs an error and stopping returns null.
    car->SetPlayer(ePlayerID::PLAYER_THREE, false);
    piece->StartPortalSequence(texture, reference, car);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "No new-lap portal")) << "a player without an entry is refused";
    EXPECT_EQ(piece->StopPortalSequence(car), nullptr);
}

// Goes through an animated show, two snaps and an animated hide. The completions list grows across
// all of them, so each check also covers the moves before it.
TEST_F(StartPieceTest, TheElevatorJumpsSilentlyAndReportsEachAnimatedMoveOnce) {
    Engine::GameObject* root = Engine::GameObject::Create("Elevator");
    auto* elevator = root->AddComponent<StartPieceVehicleElevator>();
    auto anchor = [](const char* name, Vector3 at) {
        Engine::Transform* t = Engine::GameObject::Create(name)->transform();
        t->setPosition(at);
        return t;
    };
    elevator->m_AnimationTransform = anchor("Platform", {0, -3, 0});
    elevator->m_ShowAnchor = anchor("Shown", {0, 0, 0});
    elevator->m_HideAnchor = anchor("Hidden", {0, -3, 0});
    elevator->m_VehicleAnchor = anchor("CarSpot", {0, -3, 0});
    // Parented with its world position kept, so the car spot stays at y -3 now and rises with the
    // platform later.
    elevator->m_VehicleAnchor->SetParent(elevator->m_AnimationTransform.get(), true);
    elevator->m_TargetLightShaftColor = Engine::Color(1.0f, 0.9f, 0.5f, 1.0f);
    elevator->Initialize();
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    auto* car = go->AddComponent<VehicleComponent>();
    car->GridObjectComponent::Initialize(go->AddComponent<GridObject>());
    // Any speed above zero will do; it makes the stop on assignment visible.
    car->SetCurrentVelocity(12.0f);
    std::vector<bool> completions;
    elevator->OnAnimationCompleted().Add({this, [&completions](bool shown) { completions.push_back(shown); }});

    elevator->AssignVehicle(car, false);
    EXPECT_TRUE(car->IsMovementLocked());
    EXPECT_FLOAT_EQ(car->CurrentVelocity(), 0.0f);
    // Going by the checks below, the flags are: snap instead of animate, restart from the opposite
    // end, and update the shown status.
    elevator->Show(false, false, true);
    StageTime(0.75f);
    EXPECT_TRUE(car->IsMovementLocked()) << "held until the platform is up";
    // The way up is 3 units, so a steady move would be at -1.5 at half time. Being above -1 proves
    // the easing.
    EXPECT_GT(car->OwnerGridObject()->GridAnchor()->position().y, -1.0f) << "ease-out: past halfway at half time";
    StageTime(0.8f);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_FALSE(car->IsMovementLocked());
    EXPECT_NEAR(car->OwnerGridObject()->GridAnchor()->position().y, 0.0f, 1e-4f) << "the car rode up";
    EXPECT_FLOAT_EQ(elevator->TargetLightShaftColor().a, 0.0f) << "the shaft fades out";
    StageTime(1.05f);
    EXPECT_FLOAT_EQ(elevator->LightShaftColorTransitionRatio(), 1.0f);

    // The snap down records the hidden status. The snap up that follows moves the platform to y 0
    // without recording it, so IsShown stays false although the platform is up.
    elevator->Hide(true, false, true);
    elevator->Show(true, false, false);
    // Leaves time for a delayed report to arrive, so the unchanged count means that none was
    // pending.
    StageTime(2.0f);
    EXPECT_EQ(completions.size(), 1u) << "snaps report nothing";
    EXPECT_FALSE(elevator->IsShown()) << "a snap without the flag keeps the status";

    elevator->Hide(false, true, true);
    EXPECT_NEAR(elevator->m_AnimationTransform->position().y, 0.0f, 1e-4f) << "a restart snaps to shown first";
    StageTime(1.05f);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    EXPECT_NEAR(elevator->m_AnimationTransform->position().y, -3.0f, 1e-4f);
    elevator->CleanUp();
    EXPECT_EQ(elevator->Vehicle(), nullptr);
}

}  // namespace
