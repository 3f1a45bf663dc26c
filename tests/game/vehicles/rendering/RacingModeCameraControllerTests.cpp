// A player's race camera controller: its viewports, layer and shake channel
// per player, the car's states turned into camera modes, the track-effect
// vignettes, and the screen-effects camera that is on only while an effect
// is busy.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/rendering/CrashEffect.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/MarketingRacingCameraState.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/RacingCameraState.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/WaterVignettesHandler.h"
#include "game/rendering/WhiteFlashVignettesHandler.h"
#include "game/rendering/eRacingCameraMode.h"
#include "game/vehicles/VehicleCameraTarget.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector3;
using namespace Tamsel::Racing;
using Mode = eRacingCameraMode;
using Vignette = RacingModeCameraController::eTrackEffectVignette;

/// A jump camera that counts its double jumps.
class TestJumpCameraState final : public RacingCameraState {
public:
    // Lets a test tell a second flight, which calls this hook on the running jump camera, from a
    // jump that is entered anew.
    void OnDoubleJump() override { ++doubleJumps; }
    int doubleJumps = 0;
};

class RacingModeCameraControllerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::LayerMask::SetLayerName(10, "RaceCam");
        Engine::LayerMask::SetLayerName(11, "RaceCam2");
        car = GameObject::Create("Car")->AddComponent<VehicleComponent>();
        // A second car whose events the controller must ignore.
        otherCar = GameObject::Create("OtherCar")->AddComponent<VehicleComponent>();
        target = std::make_unique<EngineTesting::TestRacingCameraTarget>(car);

        GameObject* root = GameObject::Create("RacingModeCameraController");
        // The root stays inactive while its components are added and wired together, and is
        // switched on once every reference is in place.
        root->SetActive(false);
        controller = root->AddComponent<RacingModeCameraController>();
        GameObject* mainNode = GameObject::Create("Main", root->transform());
        camera = mainNode->AddComponent<Engine::Camera>();
        // Only layer 0 is drawn at first, so the bit the controller adds for the player's own
        // layer can be checked exactly.
        camera->cullingMask = 1;
        brain = mainNode->AddComponent<Engine::Rig::CameraBrain>();
        controller->SetMainCamera(camera);
        controller->SetViewRig(brain);
        GameObject* effectsNode = GameObject::Create("ScreenEffects", root->transform());
        // The distance of 10 is the unit for the players: player one keeps it and player two's
        // effects camera moves to 20.
        effectsNode->transform()->setLocalPosition(Vector3(0, 0, 10));
        effects = effectsNode->AddComponent<Engine::Camera>();
        controller->m_ScreenEffectsCamera = effects;
        // One shake source per player, in the order of the player index.
        for (int i = 0; i < 2; ++i)
            controller->m_ShakeSources.emplace_back(
                GameObject::Create("Shake", root->transform())->AddComponent<Engine::Rig::ImpulseSource>());

        context = GameObject::Create("Context", root->transform())->AddComponent<RacingCameraContext>();
        // The context neither updates with the engine's frames nor starts by itself, so its state
        // changes only when the controller or a test asks for it.
        context->SetUseEngineUpdate(false);
        context->SetStartMachineOnInitialize(false);
        controller->m_RacingCameraContext = context;
        for (const Mode* mode : {&Mode::INTRO, &Mode::INTRO_BEHIND_START, &Mode::NORMAL_RACING, &Mode::SPEED_BOOST,
                                 &Mode::JUMP_BACKWARDS, &Mode::AIRBORN, &Mode::WIN, &Mode::VORTEX_RACE_END,
                                 &Mode::JUMP_LANDING, &Mode::KNOCKED_OUT, &Mode::JUMP_ANTICIPATION})
            AddState<RacingCameraState>(mode->Value());
        // The jump mode gets the counting state in place of a plain one, which is why it is absent
        // from the list above.
        jump = AddState<TestJumpCameraState>(Mode::JUMP.Value());

        GameObject* waterNode = GameObject::Create("Water", root->transform());
        water = waterNode->AddComponent<WaterVignettesHandler>();
        waterParticles = GameObject::Create("Drops", waterNode->transform())->AddComponent<Engine::ParticleSystem>();
        water->m_ParticleSystems.emplace_back(waterParticles);
        // Only the water and cheese handlers are wired. The mud handler is left empty, so a test
        // can show that an effect without a handler does nothing.
        controller->m_WaterVignettesHandler = water;
        GameObject* cheeseNode = GameObject::Create("Cheese", root->transform());
        cheese = cheeseNode->AddComponent<WaterVignettesHandler>();
        cheeseParticles = GameObject::Create("Drops", cheeseNode->transform())->AddComponent<Engine::ParticleSystem>();
        cheese->m_ParticleSystems.emplace_back(cheeseParticles);
        controller->m_CheeseVignettesHandler = cheese;
        root->SetActive(true);
        // Both systems are stopped and emptied after the root is switched on, so no leftover drop
        // makes an effect count as busy when a test begins.
        for (Engine::ParticleSystem* particles : {waterParticles, cheeseParticles})
            particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    void TearDown() override {
        // The controller goes first, because its clean-up removes the ground-hit handler from the
        // target, which must still exist. A test that has already cleaned up sets the pointer to
        // null, so this does not run twice.
        if (controller != nullptr) controller->CleanUp();
        target.reset();
        EngineTest::TearDown();
    }
    template <typename State>
    State* AddState(const std::string& mode) {
        return EngineTesting::AddTestCameraState<State>(context, mode);
    }
    void Initialize(int playerIndex, int totalPlayers) {
        ParameterDictionary parameters;
        // The cast fixes the type under which the pointer is stored: the interface, not the test
        // class. The player index counts from 0, so index 1 is player two.
        parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(target.get());
        parameters["PlayerIndex"] = playerIndex;
        parameters["TotalPlayers"] = totalPlayers;
        controller->Initialize(parameters);
        controller->ActivateCamera();
    }
    std::string CurrentMode() const {
        return context->CurrentState() != nullptr ? context->CurrentState()->StateID() : std::string();
    }
    static void CarEntered(VehicleComponent* vehicle, const std::string& state) {
        // The event takes the same way as a real car's: through the dispatcher to whichever
        // controllers listen, each of which compares the car with its own.
        VehicleContextChangeStateEvent event(vehicle, state, false);
        Utilities::GameEventDispatcher::DispatchEvent(event);
    }
    static void ExpectRect(const Rect& actual, const Rect& expected) {
        EXPECT_FLOAT_EQ(actual.x, expected.x);
        EXPECT_FLOAT_EQ(actual.y, expected.y);
        EXPECT_FLOAT_EQ(actual.width, expected.width);
        EXPECT_FLOAT_EQ(actual.height, expected.height);
    }

    VehicleComponent* car = nullptr;
    VehicleComponent* otherCar = nullptr;
    std::unique_ptr<EngineTesting::TestRacingCameraTarget> target;
    RacingModeCameraController* controller = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Camera* effects = nullptr;
    Engine::Rig::CameraBrain* brain = nullptr;
    RacingCameraContext* context = nullptr;
    TestJumpCameraState* jump = nullptr;
    WaterVignettesHandler* water = nullptr;
    WaterVignettesHandler* cheese = nullptr;
    Engine::ParticleSystem* waterParticles = nullptr;
    Engine::ParticleSystem* cheeseParticles = nullptr;
};

TEST(RacingModeCameraControllerRects, IntroAndFinalViewportsSplitTheScreenIntoStrips) {
    struct Case {
        int players, index;
        Rect intro, final;
    };
    // For two players the intro gives player one the whole screen and places player two at x = 1,
    // just beyond the right edge. The final viewports are halves: x = 0 and x = 0.5, both 0.5
    // wide. A player count of zero or less is treated as one.
    const Case cases[] = {
        {1, 0, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {2, 0, {0, 0, 1, 1}, {0, 0, 0.5f, 1}},
        {2, 1, {1, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}},
        {0, 0, {0, 0, 1, 1}, {0, 0, 1, 1}},  // no players counts as one, not a division by zero
        {-2, 0, {0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, index " << c.index);
        const Rect intro = RacingModeCameraController::GetIntroCameraRect(c.players, c.index);
        const Rect final = RacingModeCameraController::GetFinalCameraRect(c.players, c.index);
        EXPECT_EQ(intro.x, c.intro.x);
        EXPECT_EQ(intro.width, c.intro.width);
        EXPECT_FLOAT_EQ(final.x, c.final.x);
        EXPECT_FLOAT_EQ(final.width, c.final.width);
        EXPECT_EQ(final.height, 1.0f);
    }
}

TEST_F(RacingModeCameraControllerTest, PlayerTwoGetsItsLayerChannelAndViewportThroughTheIntro) {
    Initialize(1, 2);
    const int layer = Engine::LayerMask::NameToLayer("RaceCam2");
    ASSERT_GE(layer, 0);
    // RaceCam2 is layer 11, so the mask becomes 1 | 2048 = 2049. Layer 0 must survive, otherwise
    // this player would lose the ordinary scene.
    EXPECT_EQ(camera->cullingMask, 1 | (1 << layer)) << "its own layer added to the mask";
    EXPECT_EQ(jump->m_VirtualCamera.get()->gameObject()->layer(), layer);
    EXPECT_EQ(jump->m_ShakeListeners[0].get()->m_ChannelMask, 1 << 2) << "shake channel 2";
    EXPECT_EQ(context->ShakeSource(), controller->m_ShakeSources[1].get());
    EXPECT_EQ(effects->transform()->localPosition(), Vector3(0, 0, 20)) << "twice as far as player one's";
    EXPECT_EQ(controller->m_PlayerID, GameEnums::ePlayerID::PLAYER_TWO);
    EXPECT_EQ(controller->m_Vehicle.get(), nullptr) << "a test target names no scene car";
    EXPECT_EQ(CurrentMode(), "NORMAL_RACING");

    controller->SetCameraMode(Mode::INTRO);
    // Both cameras must always be given the same viewport, otherwise player two's effects would be
    // drawn over another part of the screen than the view they belong to.
    ExpectRect(camera->rect, {1, 0, 0.5f, 1});
    ExpectRect(effects->rect, camera->rect);
    controller->SetCameraMode(Mode::INTRO_BEHIND_START);
    // INTRO_BEHIND_START is the mode that moves the player from the intro viewport to the final
    // one, here from x = 1 to x = 0.5.
    ExpectRect(camera->rect, {0.5f, 0, 0.5f, 1});
    ExpectRect(effects->rect, {0.5f, 0, 0.5f, 1});
    controller->SetCameraMode(Mode::INTRO);  // a new intro restores the intro viewport
    ExpectRect(camera->rect, {1, 0, 0.5f, 1});
}

TEST_F(RacingModeCameraControllerTest, TheCarsStatesBecomeCameraModes) {
    struct Case {
        const char* what;
        const Mode* before;
        const char* carState;
        bool lightweight, backwards;
        const char* after;
    };
    // The rows also pin the order of the questions. AIR_BOOST is both a boost and a physics state;
    // were physics asked first, it would start the jump camera. A lightweight car is asked about
    // before the direction, so it gets SPEED_BOOST even when it flies backwards. A trick boost and
    // a return to racing give a landing when they follow a jump.
    const Case cases[] = {
        {"trick boost lands", &Mode::JUMP, "TRICK_BOOST", false, false, "JUMP_LANDING"},
        {"another boost leaves the camera", &Mode::AIRBORN, "SPEED_BOOST", false, false, "AIRBORN"},
        {"the race-start boost too", &Mode::NORMAL_RACING, "RACE_START_BOOST", false, false, "NORMAL_RACING"},
        {"air boost is a boost first", &Mode::NORMAL_RACING, "AIR_BOOST", false, false, "NORMAL_RACING"},
        {"knock-out", &Mode::NORMAL_RACING, "KNOCK_OUT", false, false, "KNOCKED_OUT"},
        {"a jump", &Mode::NORMAL_RACING, "PHYSICS_SIMULATION", false, false, "JUMP"},
        {"a backwards jump", &Mode::NORMAL_RACING, "PHYSICS_SIMULATION", false, true, "JUMP_BACKWARDS"},
        {"a lightweight car boosts, even backwards", &Mode::NORMAL_RACING, "PHYSICS_SIMULATION", true, true,
         "SPEED_BOOST"},
        {"the vortex keeps its camera", &Mode::VORTEX_RACE_END, "PHYSICS_SIMULATION", false, false, "VORTEX_RACE_END"},
        {"airborne", &Mode::NORMAL_RACING, "AIRBORN", false, false, "AIRBORN"},
        {"racing after a jump lands", &Mode::JUMP, "NORMAL_RACING", false, false, "JUMP_LANDING"},
        {"racing after anything else", &Mode::AIRBORN, "NORMAL_RACING", false, false, "NORMAL_RACING"},
        {"the intro", &Mode::NORMAL_RACING, "INTRO", false, false, "INTRO"},
        {"a crash changes no mode", &Mode::AIRBORN, "CRASH", false, false, "AIRBORN"},
        {"other states do nothing", &Mode::AIRBORN, "STOP", false, false, "AIRBORN"},
        {"the win camera is final", &Mode::WIN, "NORMAL_RACING", false, false, "WIN"},
    };
    Initialize(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from the normal camera and only then enters its own mode, so nothing of
        // the previous row carries over.
        controller->SetCameraMode(Mode::NORMAL_RACING);
        controller->SetCameraMode(*c.before);
        // The flags are set before the event, since the controller asks the target for them while
        // it handles the change.
        target->lightweight = c.lightweight;
        target->backwards = c.backwards;
        CarEntered(car, c.carState);
        EXPECT_EQ(CurrentMode(), c.after);
        // Once the win camera runs, SetCameraMode is ignored, so the test has to leave it through
        // the context. Otherwise the checks after the loop would all find WIN.
        if (CurrentMode() == "WIN") {
            controller->SetCameraMode(Mode::INTRO);
            EXPECT_EQ(CurrentMode(), "WIN") << "any request is ignored";
            context->SetState(std::string_view("NORMAL_RACING"));  // leave by the context itself
        }
    }

    // This jump comes from a direct request, so the physics event that follows is already the
    // second flight. It must call the hook on the running state and must not enter the mode again.
    controller->SetCameraMode(Mode::JUMP);
    CarEntered(car, "PHYSICS_SIMULATION");
    EXPECT_EQ(CurrentMode(), "JUMP");
    EXPECT_EQ(jump->doubleJumps, 1) << "a second flight during a jump";

    // KNOCK_OUT is a state that does change the mode when it comes from the own car, so the
    // unchanged mode can only be due to the comparison of the cars.
    CarEntered(otherCar, "KNOCK_OUT");
    EXPECT_EQ(CurrentMode(), "JUMP") << "another car's change is not ours";

    CarEntered(car, "RESPAWN");
    EXPECT_EQ(CurrentMode(), "NORMAL_RACING");
    EXPECT_EQ(target->respawnParticles, 1);

    // Jump anticipation comes by an event of its own, not by a change of the car's state, so the
    // controller has to listen to both kinds.
    VehicleCameraChangeStateEvent anticipation(car, VehicleCameraChangeStateEvent::eEventType::JUMP_ANTICIPATION_ENTER);
    Utilities::GameEventDispatcher::DispatchEvent(anticipation);
    EXPECT_EQ(CurrentMode(), "JUMP_ANTICIPATION");
}

TEST_F(RacingModeCameraControllerTest, TrackEffectVignettesAndTheScreenEffectsCamera) {
    Initialize(0, 1);
    // The effects camera is switched in UpdateCamera, not when an effect starts or stops. That is
    // why an update comes before each check of its enabled flag.
    controller->UpdateCamera(1.0f / 60.0f);
    EXPECT_FALSE(effects->enabled()) << "nothing busy: off";

    for (Vignette nothing : {Vignette::LAVA, Vignette::NONE}) {
        controller->ShowTrackEffectVignette(nothing);
        EXPECT_FALSE(water->IsShowing());
        EXPECT_FALSE(cheese->IsShowing());
    }
    controller->ShowTrackEffectVignette(Vignette::CHEESE);
    EXPECT_TRUE(cheese->IsShowing());
    EXPECT_FALSE(water->IsShowing());
    // Several effects share a handler and differ only in the colour of their drops: cheese uses
    // the muddy colour on its own handler, dirty water the dirty colour on the water handler.
    EXPECT_EQ(cheeseParticles->main().startColor.colorMax, RacingModeCameraController::MUDDY_DROPLET_COLOR);
    controller->ShowTrackEffectVignette(Vignette::DIRTY_WATER);
    EXPECT_EQ(waterParticles->main().startColor.colorMax, RacingModeCameraController::DIRTY_DROPLET_COLOR);
    controller->ShowTrackEffectVignette(Vignette::MUDDY_WATER);  // no mud handler: nothing
    controller->UpdateCamera(1.0f / 60.0f);
    EXPECT_TRUE(effects->enabled()) << "an effect is busy";

    controller->HideTrackEffectVignette(Vignette::CHEESE);
    // Hiding goes by handler, not by the effect last shown: the water was started as DIRTY_WATER
    // and is ended here by GAS_WATER.
    controller->HideTrackEffectVignette(Vignette::GAS_WATER);  // hides the water handler
    EXPECT_FALSE(cheese->IsShowing());
    EXPECT_FALSE(water->IsShowing());
    // The vignettes stop showing at once, while the effects camera may stay on until they are no
    // longer busy. The limit of 600 frames, ten seconds of game time, ends the loop if it never
    // goes off.
    for (int frames = 0; effects->enabled() && frames < 600; ++frames) controller->UpdateCamera(1.0f / 60.0f);
    EXPECT_FALSE(effects->enabled()) << "off once the vignettes are gone";
    EXPECT_FLOAT_EQ(controller->ShowRaceResultBadge(), -1.0f) << "no badge";
}

TEST_F(RacingModeCameraControllerTest, APortalWarpMovesTheCamerasToTheReferenceAndRestartsThem) {
    Initialize(0, 1);
    // The plane gives the context something to lose. Without it, the empty list after the warp
    // would prove nothing.
    context->AddOnGroundPlane();
    ASSERT_FALSE(context->AvoidancePlanes().empty());
    Engine::Transform* reference = GameObject::Create("PortalCamera")->transform();
    reference->setPosition(Vector3(4, 3, -2));
    reference->setEulerAngles(Vector3(10, 90, 0));
    controller->OnWarpedThroughPortal(reference);
    const RacingCameraState* normal = controller->GetRacingCameraState(Mode::NORMAL_RACING);
    EXPECT_EQ(normal->m_VirtualCamera.get()->transform()->position(), Vector3(4, 3, -2));
    // The real camera must move along with the virtual one; a camera left behind would sweep
    // across the track to its new place.
    EXPECT_EQ(camera->transform()->position(), Vector3(4, 3, -2));
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(context->AvoidancePlanes().empty()) << "the camera restarts from there";
    EXPECT_EQ(controller->GetRacingCameraState(Mode::NONE), nullptr) << "no state serves NONE";
}

TEST_F(RacingModeCameraControllerTest, ShakesAndAGroundHitReachThisPlayersSource) {
    Initialize(0, 1);
    Engine::Rig::ImpulseSource* source = controller->m_ShakeSources[0].get();
    controller->TriggerCameraShake(Vector3(1, 1, 1), 2.0f);
    EXPECT_FLOAT_EQ(source->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime, 2.0f);
    // The sustain time falls from the 2.0 set above to the default 0.6, so the change shows that
    // the ground hit itself reached the source.
    target->hitGround.Invoke();
    EXPECT_FLOAT_EQ(source->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime, 0.6f) << "the default time";
    controller->CleanUp();
    EXPECT_EQ(target->hitGround.Count(), 0u) << "the ground-hit handler is removed";
    CarEntered(car, "KNOCK_OUT");
    EXPECT_EQ(CurrentMode(), "NORMAL_RACING") << "no events after the clean-up";
    // The clean-up has been done here, so the teardown must not repeat it.
    controller = nullptr;
}

// The ground-hit event lives in the car: a car destroyed with its scene before
// the cameras are cleaned up takes the handler with it, and the clean-up
// touches nothing that went.
TEST_F(RacingModeCameraControllerTest, ACarDestroyedBeforeTheCleanUpIsLeftAlone) {
    VehicleCameraTarget real(car);
    ParameterDictionary parameters;
    parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(&real);
    parameters["PlayerIndex"] = 0;
    parameters["TotalPlayers"] = 1;
    controller->Initialize(parameters);
    // One handler on the car's own event proves that the controller has attached itself, so
    // destroying the car really does take something away from it.
    EXPECT_EQ(car->GetVehicleSimulationController().OnSimulationHitGround().Count(), 1u);
    Engine::Object::DestroyImmediate(car->gameObject());
    car = nullptr;
    controller->CleanUp();
    controller = nullptr;
}

}  // namespace

namespace {

// These tests use the template from the game's content in place of a controller built by hand, so
// they also check its references, layers and materials. The rendering types are registered in
// SetUp, ahead of the first template that is loaded.
class RacingModeCameraTemplateTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
    }
    /// The template's controller for a one-player race, live on the normal camera.
    static RacingModeCameraController* OnePlayersCamera(EngineTesting::TestRacingCameraTarget& car) {
        const char* path = "RacingMode/CameraController/Prefabs/RacingModeCameraController";
        car.car = GameObject::Create("Car")->AddComponent<VehicleComponent>();
        auto* controller =
            Engine::Instantiate(Engine::Content::LoadTemplate(path))->GetComponent<RacingModeCameraController>();
        // A null result means that the template has no controller on its root; callers check for
        // it before going on. The target passed in is kept by pointer, so it has to live until the
        // controller is cleaned up.
        if (controller == nullptr) return nullptr;
        ParameterDictionary parameters;
        parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(&car);
        parameters["PlayerIndex"] = 0;
        parameters["TotalPlayers"] = 1;
        controller->Initialize(parameters);
        controller->ActivateCamera();
        controller->SetCameraMode(Mode::NORMAL_RACING);
        return controller;
    }
};

TEST_F(RacingModeCameraTemplateTest, TheTemplateGivesEachOfTwoPlayersALiveCameraOnItsHalf) {
    const char* path = "RacingMode/CameraController/Prefabs/RacingModeCameraController";
    // The document is checked before it is instantiated, so broken content fails with the report's
    // text and not with a puzzling null further down.
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(path);
    ASSERT_TRUE(report.ok()) << report.ToString();
    // The names are set before the controllers are initialised, since each looks up its layer by
    // name. Layers 10 and 11 are what the mask check below computes as 10 + i.
    Engine::LayerMask::SetLayerName(10, "RaceCam");
    Engine::LayerMask::SetLayerName(11, "RaceCam2");
    EngineTesting::TestRacingCameraTarget cars[2];
    RacingModeCameraController* controllers[2] = {};
    for (int i = 0; i < 2; ++i) {
        cars[i].car = GameObject::Create("Car")->AddComponent<VehicleComponent>();
        cars[i].ground->setPosition(Vector3(static_cast<float>(i) * 5.0f, 0, 0));
        controllers[i] =
            Engine::Instantiate(Engine::Content::LoadTemplate(path))->GetComponent<RacingModeCameraController>();
        ASSERT_NE(controllers[i], nullptr);
        ParameterDictionary parameters;
        parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(&cars[i]);
        parameters["PlayerIndex"] = i;
        parameters["TotalPlayers"] = 2;
        controllers[i]->Initialize(parameters);
        controllers[i]->ActivateCamera();
        // Passing through INTRO_BEHIND_START gives each player the final half of the screen; the
        // normal camera is then entered with that viewport in place.
        controllers[i]->SetCameraMode(Mode::INTRO_BEHIND_START);
        controllers[i]->SetCameraMode(Mode::NORMAL_RACING);
    }
    // All controllers update before the first of them does its late update, and the engine's frame
    // closes the round. Thirty rounds, half a second, give the rig time to make the normal camera
    // live.
    for (int frame = 0; frame < 30; ++frame) {
        for (RacingModeCameraController* controller : controllers) controller->UpdateCamera(1.0f / 60.0f);
        for (RacingModeCameraController* controller : controllers) controller->LateUpdateCamera(1.0f / 60.0f);
        Frame();
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        RacingModeCameraController* controller = controllers[i];
        const RacingCameraState* normal = controller->GetRacingCameraState(Mode::NORMAL_RACING);
        ASSERT_NE(normal, nullptr);
        EXPECT_EQ(controller->m_RacingCameraContext.get()->CurrentState(), normal);
        EXPECT_TRUE(controller->ViewRig()->IsLive(normal->m_VirtualCamera.get()));
        EXPECT_FLOAT_EQ(controller->MainCamera()->rect.x, 0.5f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(controller->MainCamera()->rect.width, 0.5f);
        EXPECT_EQ(controller->MainCamera()->cullingMask & (1 << (10 + i)), 1 << (10 + i));
        EXPECT_EQ(controller->m_ShakeSources.size(), 2u);
        // A car's shakes reach only its own player's cameras: every race camera (all but the intro's, which
        // leaves its cameras as they are) hears the channel of this player's shake source alone.
        const int channel = controller->m_ShakeSources[i].get()->m_ImpulseDefinition.m_ImpulseChannel;
        EXPECT_EQ(channel, 1 << controller->ShakeLayerNumber());
        const Engine::Transform* intro = controller->transform()->Find("RacingCameraContext/INTRO");
        for (const Engine::Rig::ImpulseListener* listener :
             controller->GetComponentsInChildren<Engine::Rig::ImpulseListener>(true)) {
            bool inIntro = false;
            // Walks from the listener up through its parents to see whether it hangs below the
            // intro node. Inactive cameras are included in the search, because a wrong channel
            // there would show only once their mode is entered.
            for (const Engine::Transform* t = listener->transform(); t != nullptr && !inIntro; t = t->parent())
                inIntro = t == intro;
            if (inIntro) continue;
            EXPECT_EQ(listener->m_ChannelMask, channel)
                << listener->gameObject()->name() << " of " << listener->transform()->parent()->gameObject()->name();
        }
        EXPECT_FALSE(controller->m_ScreenEffectsCamera.get()->enabled()) << "no effect on screen";
        controller->ShowTrackEffectVignette(Vignette::WATER);
        controller->UpdateCamera(1.0f / 60.0f);
        EXPECT_TRUE(controller->m_ScreenEffectsCamera.get()->enabled());
    }
    // Must happen before the cars array goes out of scope, as the controllers hold pointers to its
    // elements.
    for (RacingModeCameraController* controller : controllers) controller->CleanUp();
}

// With the marketing preference on, the template's three buttons work its marketing camera.
TEST_F(RacingModeCameraTemplateTest, WithTheMarketingPreferenceTheTemplatesButtonsWorkItsMarketingCamera) {
    // The preference is set before the template is instantiated, so the marketing state finds it
    // from the start. It is deleted at the end to keep it from later tests.
    Engine::PlayerPrefs::SetInt(MarketingRacingCameraState::MARKETING_CAMERA_PREFERENCE, 1);
    EngineTesting::TestRacingCameraTarget car;
    RacingModeCameraController* controller = OnePlayersCamera(car);
    ASSERT_NE(controller, nullptr);
    auto* marketing = dynamic_cast<MarketingRacingCameraState*>(controller->GetRacingCameraState(Mode::MARKETING));
    ASSERT_NE(marketing, nullptr);
    ASSERT_NE(marketing->m_BottomLeftButton.get(), nullptr);
    ASSERT_NE(marketing->m_BottomMiddleButton.get(), nullptr);
    // ASSERT_NE leaves only this lambda, not the whole test: a missing button is recorded as a
    // failure and its press is skipped.
    auto press = [](const Engine::Ref<Tamsel::UI::UIButton>& button) {
        ASSERT_NE(button.get(), nullptr);
        button.get()->ButtonFiredResponse.Invoke();
    };
    press(marketing->m_ToggleStateButton);
    EXPECT_EQ(controller->m_RacingCameraContext.get()->CurrentState(), marketing);
    press(marketing->m_ToggleStaticCameraButton);
    EXPECT_EQ(marketing->CurrentStaticCameraIndex(), 1) << "the second of the asset's static poses";
    press(marketing->m_ToggleCarCameraButton);
    EXPECT_FALSE(marketing->IsStaticCameraActive());
    // The same button works both ways: the first press entered the marketing camera, and this one
    // goes back to the normal one.
    press(marketing->m_ToggleStateButton);
    EXPECT_EQ(controller->m_RacingCameraContext.get()->CurrentState(),
              controller->GetRacingCameraState(Mode::NORMAL_RACING));
    controller->CleanUp();
    Engine::PlayerPrefs::DeleteAll();
}

// The template's white flash and crash effect run their sequences in race time and end by
// themselves; its pickup burst plays on the screen-effects camera.
TEST_F(RacingModeCameraTemplateTest, TheTemplatesFlashCrashAndBurstPlayOnTheScreenEffectsCamera) {
    EngineTesting::TestRacingCameraTarget car;
    RacingModeCameraController* controller = OnePlayersCamera(car);
    ASSERT_NE(controller, nullptr);
    auto run = [&](float seconds) {
        // The small margin keeps rounding from adding a step: five steps of 0.02 may add up to
        // slightly less than 0.1, and a plain comparison would then make a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) controller->UpdateCamera(0.02f);
    };
    WhiteFlashVignettesHandler* flash = controller->m_WhiteFlashVignettesHandler.get();
    ASSERT_NE(flash, nullptr);
    const Engine::Transform* quad = flash->transform()->Find("Flash");
    ASSERT_NE(quad, nullptr);
    const auto* flashRenderer = quad->gameObject()->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(flashRenderer, nullptr);
    // The alpha is read from the renderer's property block, where the flash is animated. The
    // shared material stays clear, so the quad is invisible whenever no flash has written to the
    // block.
    const auto flashAlpha = [&] { return flashRenderer->propertyBlock().GetColor("_Color").a; };
    EXPECT_FLOAT_EQ(flashRenderer->sharedMaterial()->GetColor("_Color").a, 0.0f) << "clear between flashes";
    flash->TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType::POSITIVE);
    run(0.1f);
    EXPECT_TRUE(flash->IsBusy());
    EXPECT_GT(flashAlpha(), 0.8f) << "the flash shows over the view";
    EXPECT_GT(flashRenderer->propertyBlock().GetColor("_Color").r, 0.9f) << "in its material's colour";
    EXPECT_TRUE(controller->m_ScreenEffectsCamera.get()->enabled());
    run(0.5f);
    EXPECT_FALSE(flash->IsBusy());
    EXPECT_NEAR(flashAlpha(), 0.0f, 1e-4f);

    Cameras::CrashEffect* crash = controller->m_CrashEffect.get();
    ASSERT_NE(crash, nullptr);
    const auto* crashRenderer = crash->transform()->Find("Crash")->gameObject()->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(crashRenderer, nullptr);
    crash->PlayCrashEffect();
    // Measured from its start, the crash shows strongly at 0.3 s, is still busy at 1.0 s and has
    // ended by 1.4 s. The last 0.1 s gives the controller further updates in which it finds
    // nothing busy and switches the camera off.
    run(0.3f);
    EXPECT_GT(crashRenderer->propertyBlock().GetColor("_Color").a, 0.5f) << "the red crash quad shows";
    run(0.7f);
    EXPECT_TRUE(crash->IsBusy());
    run(0.4f);
    EXPECT_FALSE(crash->IsBusy()) << "the crash sequence ran its time";
    run(0.1f);
    EXPECT_FALSE(controller->m_ScreenEffectsCamera.get()->enabled()) << "nothing busy any more";

    // The pickup burst is requested like a vignette but plays a particle system of its own, and it
    // starts at once, without waiting for an update.
    controller->ShowTrackEffectVignette(Vignette::PICKUP_EXPLOSION);
    ASSERT_NE(controller->m_PickupExplosion.get(), nullptr);
    EXPECT_TRUE(controller->m_PickupExplosion.get()->isPlaying());
    controller->CleanUp();
}

}  // namespace
