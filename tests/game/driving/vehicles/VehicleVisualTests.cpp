// The car's looks: the blob shadow rendered once into its texture, the
// guiding arrow following the steering and its player's setting, and the
// siren bar's sequence with its extension.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/PoliceSirensAnimation.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleCameraTarget.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleDirectionArrow.h"
#include "game/vehicles/VehicleShadow.h"
#include "game/vehicles/VehicleVisual.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

// Each test builds its car parts by hand, calls the class under test and reads back what it left
// in the scene. VehicleShadowTest hangs coloured squares and a projector under a VehicleVisual,
// then checks pixels, layers and projector values. VehicleDirectionArrowTest feeds a car's input
// and state to an arrow and reads its ratio, its timeline and its container. Both take their car
// and services from VehicleSceneTest, while PoliceSirensTest needs only the engine fixture, steps
// frames and watches two lights and the bar's lifetime. Layer names are shared static state, so
// the shadow fixture sets and resets them around each test.
constexpr int kVehicleLayer = 9;

class VehicleShadowTest : public VehicleTesting::VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        // The name has to be bound to its number before any shadow is made, because the tests
        // expect the renderers to end up on layer 9.
        Engine::LayerMask::SetLayerName(kVehicleLayer, "Vehicle");
        visual = GameObject::Create("CarVisual")->AddComponent<VehicleVisual>();
    }
    void TearDown() override {
        // Layer names are static and outlive the scene, so without this the name would carry over
        // into later tests.
        Engine::LayerMask::ResetNames();
        VehicleSceneTest::TearDown();
    }
    /// A red square lying flat under the visual, on its own layer.
    Engine::MeshRenderer* AddBody(const char* name, int layer) {
        Engine::MeshRenderer* body = RenderTesting::AddDrawable(name, RenderTesting::MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f),
                                                                RenderTesting::MakeMaterial(Color::red), layer);
        body->transform()->SetParent(visual->transform(), false);
        // The square is built upright; a quarter turn about X shows its face, not its edge, to a
        // view from above.
        body->transform()->setLocalEulerAngles(Vector3(90, 0, 0));
        return body;
    }
    VehicleVisual* visual = nullptr;
};

// With no projector under the visual InitializeShadow returns false, and the calls that follow in
// a car's life, the update and the clean-up, must still work in that state.
TEST_F(VehicleShadowTest, AVisualWithoutAProjectorGetsAnEmptyShadow) {
    AddBody("Body", 3);
    EXPECT_FALSE(visual->InitializeShadow(Vector3(1, -1, 0), nullptr));
    visual->UpdateVehicleVisual(0.1f);  // does nothing
    EXPECT_EQ(visual->transform()->Find("Body")->gameObject()->layer(), 3) << "renderers are not moved";
    visual->CleanUp();
    EXPECT_EQ(visual->Shadow(), nullptr);
}

// The two renderers start on different layers, 3 and 5, both move to 9 for the shadow, and each
// must return to its own number. A single remembered layer would pass for the body and fail for
// the wheel.
TEST_F(VehicleShadowTest, TheCarIsRenderedOnceFromAboveIntoTheShadowTextureAndEveryLayerComesBack) {
    Engine::MeshRenderer* body = AddBody("Body", 3);
    Engine::MeshRenderer* wheel = AddBody("Wheel", 5);
    // At a tenth of the size and in the same place, the wheel stays inside the body's outline and
    // does not change the pixels checked below.
    wheel->transform()->setLocalScale(Vector3(0.1f, 0.1f, 0.1f));
    GameObject* projectorNode = GameObject::Create("Projector", visual->transform());
    projectorNode->transform()->setLocalPosition(Vector3(0, 2, 0));
    auto* projector = projectorNode->AddComponent<Engine::Projector>();
    projector->material = RenderTesting::MakeMaterial(Color::white);
    // Switched off first, so that the enabled check further down proves InitializeShadow turned it
    // on.
    projector->setEnabled(false);
    // Something else on the scene under the camera's path must not show.
    GameObject* other = RenderTesting::AddDrawable("Other", RenderTesting::MakeQuad(-5, -5, 5, 5),
                                                   RenderTesting::MakeMaterial(Color::blue), kVehicleLayer)
                            ->gameObject();
    // This blue square is ten units wide, lies one unit below the car and is already on the layer
    // the car's renderers are moved to. Filtering by layer alone would therefore let it into a
    // picture taken at this spot.
    other->transform()->setLocalEulerAngles(Vector3(90, 0, 0));
    other->transform()->setPosition(Vector3(0, -1, 0));

    ASSERT_TRUE(visual->InitializeShadow(Vector3(1, -1, 0), nullptr));
    VehicleShadow* shadow = visual->Shadow();
    EXPECT_EQ(body->gameObject()->layer(), kVehicleLayer);
    EXPECT_EQ(wheel->gameObject()->layer(), kVehicleLayer);
    EXPECT_TRUE(projector->enabled());
    EXPECT_EQ(body->shadowCastingMode, Engine::ShadowCastingMode::Off);
    EXPECT_EQ(visual->transform()->position(), Vector3::zero) << "moved back after its render";

    Engine::RenderTexture& texture = *shadow->RenderTexture();
    EXPECT_EQ(texture.width(), 64);
    EXPECT_EQ(texture.height(), 64);
    EXPECT_EQ(texture.name(), "RenderTexture_CarShadow");
    // Pixel 32, 32 is the middle of the 64 x 64 texture, where the body lies.
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(texture, 32, 32), Engine::Color32(255, 0, 0, 255)))
        << "the car's body seen from above";
    // A corner pixel keeps the clear colour, white with zero alpha.
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(texture, 1, 1), Engine::Color32(255, 255, 255, 0)))
        << "clear around the car (the other object is not seen)";
    EXPECT_NE(projector->material, nullptr);

    shadow->UpdateVehicleShadow();
    // The visual has a scale of 1 here, which gives 1.2; the next test doubles the scale and
    // expects 2.4.
    EXPECT_FLOAT_EQ(projector->orthographicSize, 1.2f);
    EXPECT_FLOAT_EQ(projector->farClipPlane, 4.0f);
    // The light direction given above is (1, -1, 0), so the projector, placed at x = 0, moves a
    // little toward positive x.
    EXPECT_NEAR(projector->transform()->localPosition().x, 0.03f, 1e-5f) << "shifted along the light";

    visual->CleanUp();
    EXPECT_EQ(body->gameObject()->layer(), 3);
    EXPECT_EQ(wheel->gameObject()->layer(), 5) << "each renderer back on its own layer, not the first one's";
}

// The car's own frame keeps its visual's shadow under it, scaled with the visual, and the car's
// clean-up gives the renderers their layers back.
TEST_F(VehicleShadowTest, TheCarsFrameUpdatesItsVisualsShadowAndItsCleanUpReleasesIt) {
    Engine::MeshRenderer* body = AddBody("Body", 3);
    GameObject* projectorNode = GameObject::Create("Projector", visual->transform());
    projectorNode->transform()->setLocalPosition(Vector3(0, 2, 0));
    auto* projector = projectorNode->AddComponent<Engine::Projector>();
    projector->material = RenderTesting::MakeMaterial(Color::white);
    ASSERT_TRUE(visual->InitializeShadow(Vector3(1, -1, 0), nullptr));

    VehicleTesting::MadeCar made = MakeCar("ShadowCar");
    visual->transform()->SetParent(made.car->transform(), false);
    made.car->SetVisual(visual->gameObject());
    made.car->SetVehicleAnimationController(made.car->gameObject()->AddComponent<VehicleAnimationController>());
    made.car->Initialize(made.gridObject);
    made.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    // The scale changes only after the shadow was made, so the 2.4 below (1.2 x 2) can come only
    // from an update in the car's frame.
    visual->transform()->setLocalScale(Vector3(2, 2, 2));
    made.car->UpdateComponent(0.01f);
    EXPECT_FLOAT_EQ(projector->orthographicSize, 2.4f) << "the shadow grew with the visual in the car's frame";
    EXPECT_EQ(body->gameObject()->layer(), kVehicleLayer);
    // Only the car is cleaned up here, not the visual, so the layer coming back to 3 shows that
    // the car passes the clean-up on.
    made.car->CleanUp();
    EXPECT_EQ(body->gameObject()->layer(), 3);
}

// The race cameras place themselves by the car's visual: its asset visual when the grid object has
// one, else the visual node the car's template carries.
TEST_F(VehicleShadowTest, TheCameraTargetSeesTheCarThroughItsAssetVisualElseItsVisualNode) {
    VehicleTesting::MadeCar made = MakeCar("SeenCar");
    made.car->Initialize(made.gridObject);
    // One target serves the whole test. Its answer goes from null to the node to the asset visual,
    // so it must look the visual up on each call and not keep what it found when it was made.
    const VehicleCameraTarget target(made.car);
    EXPECT_EQ(target.VisualTransform(), nullptr);
    GameObject* node = GameObject::Create("Visual", made.car->transform());
    made.car->SetVisual(node);
    EXPECT_EQ(target.VisualTransform(), node->transform());
    visual->transform()->SetParent(made.car->transform(), false);
    // The car still has its visual node at this point, so the check below shows which of the two
    // wins.
    made.gridObject->SetVisual(visual);
    EXPECT_EQ(target.VisualTransform(), visual->transform());
    // MakeCar does not register the car, so the test cleans it up itself.
    made.car->CleanUp();
}

// Sets up a racing car with an arrow under it, but leaves both uninitialised. Each test then
// chooses whether to initialise the arrow directly or through the car.
class VehicleDirectionArrowTest : public VehicleTesting::VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        made = MakeCar("Car");
        made.car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
        made.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
        GameObject* node = GameObject::Create("Arrow", made.car->transform());
        container = GameObject::Create("Container", node->transform());
        auto asset = std::make_shared<Engine::SequenceAsset>("Arrow");
        // With a fixed length of 2 s the expected timeline time is simply twice the ratio: an
        // arrow pointing straight ahead, at 0.5, stands at 1 s.
        asset->setFixedDuration(2.0);
        director = node->AddComponent<Engine::Director>();
        director->setPlayOnAwake(false);
        // In manual mode the director does not advance by itself, so its time is whatever the
        // arrow sets.
        director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        director->setPlayableAsset(asset);
        node->SetActive(false);  // wakes with its parts set, as from a template
        arrow = node->AddComponent<VehicleDirectionArrow>();
        arrow->m_VisualContainer = container;
        arrow->m_Timeline = director;
        node->SetActive(true);
        // Stored before a test initialises the arrow, so that showing it does not depend on a
        // value an earlier test saved.
        Tamsel::Saving::SaveManager::Instance()->Save("ShowGuidingArrowSINGLEPLAYER", true, false);
    }
    void TearDown() override {
        // One test has already released the arrow through its car by now, so the arrow's clean-up
        // has to bear a second call.
        arrow->CleanUp();
        VehicleSceneTest::TearDown();
    }
    void Run(float seconds) {
        // Steps of 10 ms. The small margin stops float rounding from adding a step: 0.2 s gives 20
        // steps even when the summed time falls just short of 0.2.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) arrow->DoUpdate(0.01f);
    }
    VehicleTesting::MadeCar made;
    GameObject* container = nullptr;
    Engine::Director* director = nullptr;
    VehicleDirectionArrow* arrow = nullptr;
};

// The ratio runs from 0 at full left through 0.5 straight ahead to 1 at full right, so an input of
// -1 aims for 0. The arrow covers 0.5 to 0.2, about 60 percent of the way, in 0.2 s; after release
// the same share, 0 to 0.3, takes 0.5 s.
TEST_F(VehicleDirectionArrowTest, FullLeftReachesTheStartInAboutItsLerpTimeAndReleasingComesBackSlower) {
    EXPECT_FALSE(container->activeSelf()) << "hidden when made";
    arrow->Initialize(made.car);
    EXPECT_TRUE(container->activeSelf());
    made.car->SetCurrentInputRatio(-1.0f);
    Run(0.2f);
    EXPECT_NEAR(arrow->CurrentRatio(), 0.2f, 0.03f) << "most of the way after 0.2 s";
    Run(0.8f);
    EXPECT_NEAR(arrow->CurrentRatio(), 0.0f, 0.01f);
    EXPECT_NEAR(director->time(), 2.0 * arrow->CurrentRatio(), 1e-6);
    // An empty input means that nobody is steering, and the arrow then heads for the middle, 0.5.
    made.car->SetCurrentInputRatio(std::nullopt);
    Run(0.5f);
    EXPECT_NEAR(arrow->CurrentRatio(), 0.3f, 0.03f) << "back with the slower reset time";
    Run(2.0f);
    EXPECT_NEAR(arrow->CurrentRatio(), 0.5f, 0.01f);
    made.car->SetCurrentInputRatio(3.0f);  // beyond full right counts as full right
    Run(2.0f);
    EXPECT_NEAR(arrow->CurrentRatio(), 1.0f, 0.01f);
}

TEST_F(VehicleDirectionArrowTest, TheCarsHubWakesStepsAndReleasesItsArrow) {
    // The arrow is not initialised by the test; the car has to find it among its children and do
    // so.
    made.car->Initialize(made.gridObject);
    EXPECT_TRUE(container->activeSelf()) << "initialised with the car";
    made.car->SetCurrentInputRatio(-1.0f);
    for (int i = 0; i < 100; ++i) made.car->UpdateComponent(0.01f);
    EXPECT_NEAR(arrow->CurrentRatio(), 0.0f, 0.02f) << "stepped in the car's frame";
    made.car->CleanUp();
    made.car->SetCurrentInputRatio(1.0f);
    // Half a second toward full right would move the ratio far from 0 if the arrow still read the
    // car's input.
    arrow->DoUpdate(0.5f);
    EXPECT_NEAR(arrow->CurrentRatio(), 0.0f, 0.02f) << "the arrow let go of the car";
}

TEST_F(VehicleDirectionArrowTest, TheArrowShowsInRacingStatesWithItsOwnPlayersSettingOnly) {
    arrow->Initialize(made.car);
    made.car->GetVehicleContext()->SetState(eVehicleStateID::CRASH);
    arrow->DoUpdate(0.01f);
    EXPECT_FALSE(container->activeSelf()) << "not in a crash";
    made.car->GetVehicleContext()->SetState(eVehicleStateID::TRICK_BOOST);
    arrow->DoUpdate(0.01f);
    EXPECT_TRUE(container->activeSelf());

    RaceControlsSettingsGameEvent settings;
    settings.m_ShowGuidingArrow = false;
    // The fixture's car belongs to player one in a single-player game, so a setting sent for two
    // players is not its own.
    settings.m_PlayerMode = eRaceControlsPlayerMode::MULTIPLAYER_2P;
    Utilities::GameEventDispatcher::DispatchEvent(settings);
    EXPECT_TRUE(arrow->ShouldShow()) << "another seat's setting changes nothing";
    settings.m_PlayerMode = eRaceControlsPlayerMode::SINGLEPLAYER;
    Utilities::GameEventDispatcher::DispatchEvent(settings);
    EXPECT_FALSE(arrow->ShouldShow());
    // No update runs between the event and this check, so the event's handler itself must hide the
    // container.
    EXPECT_FALSE(container->activeSelf()) << "hidden at once";

    made.car->SetPlayer(GameEnums::ePlayerID::PLAYER_TWO, false);
    // The setting is still off, so an arrow that still ruled its container would hide it again in
    // the next update.
    container->SetActive(true);
    arrow->DoUpdate(0.01f);
    EXPECT_TRUE(container->activeSelf()) << "a computer car's arrow is left alone";
}

class PoliceSirensTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bar = GameObject::Create("Sirens");
        red = GameObject::Create("Red", bar->transform());
        blue = GameObject::Create("Blue", bar->transform());
        // Blue starts dark, so finding it lit later shows that InitLightSequence did it.
        blue->SetActive(false);
        sirens = bar->AddComponent<PoliceSirensAnimation>();
        sirens->m_RedLight = red;
        sirens->m_BlueLight = blue;
    }
    GameObject* bar = nullptr;
    GameObject* red = nullptr;
    GameObject* blue = nullptr;
    PoliceSirensAnimation* sirens = nullptr;
};

TEST_F(PoliceSirensTest, LightsAlternateAndAddedTimeInTheLastSecondRunsFromNow) {
    // The reference turns null once the object is destroyed, which the plain pointer in the
    // fixture cannot show.
    Engine::Ref<GameObject> alive = bar;
    int done = 0;
    sirens->InitLightSequence();
    EXPECT_TRUE(red->activeSelf());
    EXPECT_TRUE(blue->activeSelf());
    sirens->StartLightSequence([&done] { ++done; });
    Frames(6, 0.1f);  // past the 0.5 s switch delay
    EXPECT_NE(red->activeSelf(), true);
    EXPECT_NE(blue->activeSelf(), true);
    Frames(19, 0.1f);  // 2.5 s in, the last second of 3
    sirens->AddTime(2.0f);
    // The added time counts from the present moment, not from the old end: 2.5 + 2 = 4.5, where
    // adding to the length of 3 would give 5.
    EXPECT_FLOAT_EQ(sirens->AnimationLength(), 4.5f);
    Frames(19, 0.1f);  // 4.4 s
    EXPECT_EQ(done, 0) << "still flashing for the added time";
    // This brings the run to 4.6 s, just past the new end of 4.5 s, so the callback has fired.
    Frames(2, 0.1f);
    EXPECT_EQ(done, 1);
    // At 5.4 s the 0.5 s of shrinking that began at 4.5 s is over and the bar has been destroyed.
    Frames(8, 0.1f);  // the bar shrinks over the switch delay, then goes
    EXPECT_EQ(done, 1) << "told once";
    EXPECT_EQ(alive.get(), nullptr);
}

}  // namespace
