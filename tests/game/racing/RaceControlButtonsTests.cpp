// The race control widgets: one accelerate request per press of the
// acceleration button, the boost button's collect sequence resumed after a
// hide and its animator binding, the steering wheel's angle, visibility and
// settings, and the particle colours in the car's colour.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/effects/ColorRampMappingUtilities.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/events/UIButtonFiredEvent.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/racing/mode/AccelerationUIController.h"
#include "game/racing/mode/BoostUIController.h"
#include "game/racing/mode/RaceModeColorRampUtilities.h"
#include "game/racing/mode/SteeringWheelUI.h"
#include "tests/game/racing/RaceControlsTestScene.h"

namespace RaceTesting {
namespace {

using Tamsel::UI::UIButton;

// Drives the race control widgets without real touches or rendering, by invoking button responses,
// stepping updates and running shader fragments directly. The base fixture listens for fired
// events and records the player of each one, and the boost and steering fixtures build their
// widget on top of it. Widgets are wired field by field before they are initialised, then acted
// on, then read back through the director, panel, transform or drawn colour. The handler is added
// after the base scene is up and removed before that scene goes down, so derived fixtures must
// keep the same nesting. The closing tests need no widget and check how car colours reach
// particles and sprites.
class RaceControlButtonsTest : public RaceControlsTest {
protected:
    void SetUp() override {
        RaceControlsTest::SetUp();
        Utilities::GameEventDispatcher::AddEventHandler<UIButtonFiredEvent>({this, &RaceControlButtonsTest::OnFired});
    }
    void TearDown() override {
        // Removal takes the same object and method pair that was added. The handler points at this
        // fixture, which gtest destroys after every test, so leaving it registered would let a
        // later event call into a dead object.
        Utilities::GameEventDispatcher::RemoveEventHandler<UIButtonFiredEvent>(
            {this, &RaceControlButtonsTest::OnFired});
        RaceControlsTest::TearDown();
    }
    // Only the player is kept, so the vector's length counts the requests and its contents tell
    // whose car asked.
    void OnFired(UIButtonFiredEvent& e) { fired.push_back(e.m_PlayerID); }

    static UIButton* Button(const char* name) { return Engine::GameObject::Create(name)->AddComponent<UIButton>(); }

    std::vector<ePlayerID> fired;
};

// Walks one button through press, fire and cancel in a single run. The record is not cleared
// between steps, so each expected size is a running total: 1 after the first press, still 1 after
// the stray and the cancelled fire, then 2.
TEST_F(RaceControlButtonsTest, EachAccelerationPressSendsOneRequestAndACancelledOneNone) {
    VehicleComponent* car = SteeringCar(ePlayerID::PLAYER_TWO);
    auto* accel = Engine::GameObject::Create("Accelerate")->AddComponent<AccelerationUIController>();
    UIButton* button = Button("AccelerateButton");
    accel->m_AccelerationUIButton = button;
    accel->m_VisualContainer = Engine::GameObject::Create("Visuals");
    accel->Init(car->GetVehicleContext());
    accel->Init(car->GetVehicleContext());  // a second set-up adds nothing
    button->ButtonDownResponse.Invoke();
    button->ButtonDownResponse.Invoke();  // a second down while the first is pending
    button->ButtonFiredResponse.Invoke();
    // The whole vector is compared, so a duplicate request caused by the repeated set-up or the
    // repeated down would show up as a second element.
    EXPECT_EQ(fired, (std::vector<ePlayerID>{ePlayerID::PLAYER_TWO}));
    button->ButtonFiredResponse.Invoke();
    EXPECT_EQ(fired.size(), 1u) << "a fire without a new press sends nothing";
    button->ButtonDownResponse.Invoke();
    // The cancel has to undo the pending press, otherwise the fire that follows would bring the
    // total to 2.
    button->ButtonCancelResponse.Invoke();
    button->ButtonFiredResponse.Invoke();
    EXPECT_EQ(fired.size(), 1u) << "a cancelled touch sends none";
    // A complete press after the cancelled one checks that cancelling does not leave the button
    // dead.
    button->ButtonDownResponse.Invoke();
    button->ButtonFiredResponse.Invoke();
    EXPECT_EQ(fired.size(), 2u);
    accel->HideButton();
    EXPECT_FALSE(accel->IsShown());
    accel->ShowButton();
    EXPECT_TRUE(accel->IsShown());
    accel->CleanUp();
}

class BoostButtonTest : public RaceControlButtonsTest {
protected:
    // Wires all the serialized fields first and calls Init last, so the controller meets a
    // complete set of button, director, sequences and animator.
    void SetUp() override {
        RaceControlButtonsTest::SetUp();
        car = SteeringCar(ePlayerID::PLAYER_ONE);
        boost = Engine::GameObject::Create("Boost")->AddComponent<BoostUIController>();
        boost->m_BoostUIButton = Button("BoostButton");
        boost->m_VisualContainer = Engine::GameObject::Create("BoostVisuals");
        director = Engine::GameObject::Create("BoostDirector")->AddComponent<Engine::Director>();
        boost->m_TimelineDirector = director;
        // Builds an empty sequence of a fixed length, so the time at which it ends does not depend
        // on any clips. Only the collect sequence asks for an animation track, because that is the
        // track the animator gets bound to.
        const auto sequence = [](const char* name, double seconds, bool withAnimationTrack = false) {
            auto asset = std::make_shared<Engine::SequenceAsset>(name);
            asset->setFixedDuration(seconds);
            if (withAnimationTrack) asset->AddTrack<Engine::AnimationTrack>("Animation Track (2)");
            return asset;
        };
        boost->m_ShowPlayableAsset = sequence("Show", 0.5);
        boost->m_HidePlayableAsset = sequence("Hide", 0.5);
        boost->m_IdlePlayableAsset = sequence("Idle", 1.0);
        boost->m_PickupShowPlayableAsset = sequence("Collect", 1.0, true);
        boost->m_NitroAnimator = Engine::GameObject::Create("Nitro")->AddComponent<Engine::Animator>();
        boost->Init(car->GetVehicleContext());
    }
    // The controller is cleaned up while the scene it was set up in still exists, hence before the
    // base teardown.
    void TearDown() override {
        boost->CleanUp();
        RaceControlButtonsTest::TearDown();
    }
    // Reads the director's binding for the collect sequence's animation track. The track is found
    // by name, so the text must match the one given in SetUp; a null result means that no animator
    // is bound.
    Engine::Object* BoundAnimator() const {
        return director->GetGenericBinding(boost->m_PickupShowPlayableAsset->FindTrack("Animation Track (2)"));
    }

    // Set again in SetUp for each test. The fixture holds plain pointers to components of scene
    // objects and deletes none of them.
    VehicleComponent* car = nullptr;
    BoostUIController* boost = nullptr;
    Engine::Director* director = nullptr;
};

// Interrupts the one second collect sequence part way and checks that showing the button continues
// it. The first run of frames has to stop short of the sequence's end, and the run after showing
// has to carry it past the end, into idle.
TEST_F(BoostButtonTest, HidingDuringTheCollectSequenceResumesItOnShow) {
    boost->OnPickupCollected(eVehiclePowerupPickupType::NITRO);
    EXPECT_EQ(director->playableAsset(), boost->m_PickupShowPlayableAsset);
    EXPECT_EQ(BoundAnimator(), boost->m_NitroAnimator.get());
    Frames(30);
    boost->HideButton();
    EXPECT_FALSE(boost->IsShown());
    boost->ShowButton();
    EXPECT_TRUE(boost->IsShown());
    // The show sequence is a different asset, so comparing the asset pointers is enough to tell a
    // resumed collect from an ordinary show.
    EXPECT_EQ(director->playableAsset(), boost->m_PickupShowPlayableAsset) << "resumed, not the short show";
    EXPECT_TRUE(director->isPlaying());
    Frames(60);
    EXPECT_EQ(director->playableAsset(), boost->m_IdlePlayableAsset) << "the collect sequence ends in the idle loop";
    EXPECT_TRUE(boost->m_BoostUIButton->IsEnabled);
}

// Checks that a power-up with no icon clears the animator binding and is still recorded as the
// current pickup.
TEST_F(BoostButtonTest, PowerUpsWithoutAnIconBindNoAnimator) {
    for (eVehiclePowerupPickupType type : {eVehiclePowerupPickupType::MAGNET, eVehiclePowerupPickupType::COIN}) {
        SCOPED_TRACE(Engine::EnumToString(type));
        // Nitro is collected first in each round so that an animator is bound beforehand. Without
        // this step the null check would pass even if the old binding were never cleared.
        boost->OnPickupCollected(eVehiclePowerupPickupType::NITRO);
        boost->OnPickupCollected(type);
        EXPECT_EQ(BoundAnimator(), nullptr);
        EXPECT_EQ(boost->CurrentPickupType(), type);
    }
}

// Fires the boost button during the countdown and expects it to remain enabled.
TEST_F(BoostButtonTest, ATapOutsidePlayUsesNothing) {
    MakeSteeringRace();
    // SetUp initialised the controller before this race was made, so it is cleaned up and
    // initialised again with the race in place. The teardown's CleanUp then matches this second
    // Init.
    boost->CleanUp();
    boost->Init(car->GetVehicleContext());
    // Enabled by hand so that the final check has something to lose: a boost that was used would
    // be expected to turn the button off.
    boost->m_BoostUIButton->SetEnabled(true);
    race->SetState(eRacingModeStateID::COUNTDOWN);
    boost->m_BoostUIButton->ButtonFiredResponse.Invoke();
    EXPECT_TRUE(boost->m_BoostUIButton->IsEnabled) << "nothing used, so the button stays";
}

/// A steering scheme whose ratio and touch the test sets.
class TestScheme final : public VehicleControlScheme {
public:
    bool IsTouching() const override { return touching; }
    // Writes the inherited ratio directly, so a test can hold any steering position, even one
    // beyond full lock such as 1.5, without simulating a drag.
    void Set(float ratio, bool touch) {
        m_CurrentMotionRangeRatio = ratio;
        touching = touch;
    }
    bool touching = false;
};

// Puts the wheel on a controller whose scheme is the test's own, so ratio and touch are exact
// inputs. SetUp leaves the wheel uninitialised on purpose: each test calls Initialize itself,
// after writing any saved settings it needs.
class SteeringWheelTest : public RaceControlButtonsTest {
protected:
    void SetUp() override {
        RaceControlButtonsTest::SetUp();
        car = SteeringCar(ePlayerID::PLAYER_ONE);
        controller = MakeControls(ePlayerID::PLAYER_ONE).controller;
        scheme = Engine::GameObject::Create("Scheme")->AddComponent<TestScheme>();
        // The scheme is switched in before a test hands the controller to the wheel, so the wheel
        // follows the test's ratio from its first update.
        controller->SwitchControlScheme(scheme);
        Engine::GameObject* go = Engine::GameObject::Create("Wheel");
        wheel = go->AddComponent<SteeringWheelUI>();
        panel = go->AddComponent<EliteUIPanel>();
        wheel->m_UIPanel = panel;
        wheel->m_RotationTransform = Engine::GameObject::Create("WheelRotation")->transform();
    }
    /// The wheel's local z angle in -180..180.
    float Angle() const {
        // Euler angles are read back as 0 to 360, so a left-over turn such as 315 is folded to
        // -45, while 180 itself stays 180.
        const float z = wheel->m_RotationTransform->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    // Holds one input and steps the wheel at 60 updates a second. The added 0.5 rounds the count:
    // 1 second gives 60 updates, and 1/60 of a second gives one, where plain truncation could give
    // none if the product fell just under 1.
    void Steer(float ratio, bool touching, float seconds) {
        scheme->Set(ratio, touching);
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) wheel->UpdateUIElements(1.0f / 60.0f);
    }

    VehicleComponent* car = nullptr;
    RaceInputDirectionController* controller = nullptr;
    TestScheme* scheme = nullptr;
    SteeringWheelUI* wheel = nullptr;
    EliteUIPanel* panel = nullptr;
};

// The expected angle is the ratio times -45 with the ratio limited to -1..1: -0.5 gives 22.5,
// while 1.5 would give -67.5 and stops at -45.
TEST_F(SteeringWheelTest, TheWheelTurnsTheShortWayToTheRatiosAngle) {
    wheel->Initialize(car, controller);
    struct Case {
        float ratio;
        float angle;
    };
    // Each case starts from the angle the previous one left, so one second must be enough to turn
    // from -45 to 45 and settle within 0.01.
    for (const Case& c : {Case{-0.5f, 22.5f}, Case{1.5f, -45.0f}, Case{-1.0f, 45.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.ratio);
        Steer(c.ratio, true, 1.0f);
        EXPECT_NEAR(Angle(), c.angle, 0.01f);
    }
    // Starts just below the wrap. The ratio 20 / -45 asks for +20, which is 30 degrees up through
    // 0 or 330 degrees down.
    wheel->m_RotationTransform->setLocalEulerAngles({0, 0, 350});
    Steer(20.0f / -45.0f, true, 1.0f / 60.0f);
    const float first = wheel->m_RotationTransform->localEulerAngles().z;
    // After one update the angle is either still above 350 or already wrapped below 20. A turn the
    // long way would give a value between those two.
    EXPECT_TRUE(first > 350.0f || first < 20.0f) << "heading for +20 from 350 goes up, not down: " << first;
    Steer(20.0f / -45.0f, true, 1.0f);
    EXPECT_NEAR(Angle(), 20.0f, 0.01f);
}

// Covers both ways the settings reach the wheel: saved values read on Initialize, and a settings
// event received while it is alive.
TEST_F(SteeringWheelTest, TheWheelShowsOnlyWithFingerSteeringAndTheWheelWanted) {
    // Saved before Initialize, under the key of the one-player mode, because only one car is set
    // up here.
    Tamsel::Saving::SaveManager::Instance()->Save("UseFingerControlSchemeSINGLEPLAYER", false);
    wheel->Initialize(car, controller);
    EXPECT_FALSE(wheel->ShouldShow()) << "the wheel is wanted, but edge taps are chosen";
    // An explicit Show must not override the settings, so the panel is expected to stay unshown.
    wheel->Show();
    EXPECT_NE(panel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN);
    RaceControlsSettingsGameEvent finger(1.0f, false, true, true, eRaceControlsPlayerMode::SINGLEPLAYER);
    Utilities::GameEventDispatcher::DispatchEvent(finger);
    EXPECT_TRUE(wheel->ShouldShow());
    EXPECT_EQ(panel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN) << "shown at once";
    // The third value is now false, which would take the wheel away if the event applied here. Its
    // mode belongs to the second seat, so the wheel must ignore it.
    RaceControlsSettingsGameEvent other(1.0f, false, false, true, eRaceControlsPlayerMode::MULTIPLAYER_2P);
    Utilities::GameEventDispatcher::DispatchEvent(other);
    EXPECT_TRUE(wheel->ShouldShow()) << "another seat's settings";
    wheel->CleanUp();
}

// Checks both forms of start colour, two plain colours and two gradients. The first car colour
// goes to the maximum and the alternate one to the minimum, which is why red is tested on one and
// blue on the other.
TEST_F(RaceControlButtonsTest, ParticleStartColoursTakeTheCarsColours) {
    const Engine::Color start{1.0f, 0.5f, 0.0f, 1.0f};
    const Engine::Color alternate{0.0f, 0.5f, 1.0f, 1.0f};
    Engine::GameObject* go = Engine::GameObject::Create("Particles");
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
    // The two alphas differ from each other and from the car colours' 1.0, so a kept alpha can be
    // told from a replaced or swapped one.
    particles->main().startColor = Engine::MinMaxGradient({0.1f, 0.1f, 0.1f, 0.25f}, {0.2f, 0.2f, 0.2f, 0.75f});
    RaceModeColorRampUtilities::SetupParticleSystemColors(particles, start, alternate, true);
    EXPECT_FLOAT_EQ(particles->main().startColor.colorMax.r, 1.0f);
    EXPECT_FLOAT_EQ(particles->main().startColor.colorMax.a, 0.75f) << "alpha kept";
    EXPECT_FLOAT_EQ(particles->main().startColor.colorMin.b, 1.0f);
    EXPECT_FLOAT_EQ(particles->main().startColor.colorMin.a, 0.25f);
    // With the last argument false the car colour's own alpha is taken too, so 0.75 becomes 1.
    RaceModeColorRampUtilities::SetupParticleSystemColors(particles, start, alternate, false);
    EXPECT_FLOAT_EQ(particles->main().startColor.colorMax.a, 1.0f);

    Engine::MinMaxGradient gradients;
    gradients.mode = Engine::ParticleSystemGradientMode::TwoGradients;
    const std::vector<Engine::GradientAlphaKey> alphas{{1.0f, 0.0f}, {0.0f, 1.0f}};
    // The last colour key sits at 0.6 rather than 1, so rebuilding the keys at default times would
    // be noticed.
    gradients.gradientMax.SetKeys({{Engine::Color::white, 0.0f}, {Engine::Color::white, 0.6f}}, alphas);
    gradients.gradientMin.SetKeys({{Engine::Color::white, 0.0f}, {Engine::Color::white, 1.0f}}, alphas);
    particles->main().startColor = gradients;
    RaceModeColorRampUtilities::SetupParticleSystemColors(particles, start, alternate, false);
    const Engine::Gradient& max = particles->main().startColor.gradientMax;
    EXPECT_FLOAT_EQ(max.colorKeys().front().color.g, 0.5f);
    // The first key takes the full colour and the last a darkened one: red 1.0 times 0.15 is 0.15.
    // The minimum gradient gives the same figure in blue from the alternate colour.
    EXPECT_FLOAT_EQ(max.colorKeys().back().color.r, 0.15f) << "the end is 0.15 of the colour";
    EXPECT_FLOAT_EQ(max.colorKeys().back().time, 0.6f) << "key times kept";
    EXPECT_FLOAT_EQ(max.alphaKeys().back().alpha, 0.0f) << "alpha keys kept";
    EXPECT_FLOAT_EQ(particles->main().startColor.gradientMin.colorKeys().back().color.b, 0.15f);
    Engine::Object::DestroyImmediate(go);
}

// Runs the shader's fragment function on a small ramp and face with known colours, so the result
// can be worked out by hand.
TEST_F(RaceControlButtonsTest, TheControlsSpriteShaderDrawsTheRampRowATintNames) {
    // Registration comes before Find, which looks the shader up by name.
    RaceModeColorRampUtilities::RegisterShaders();
    const auto shader = Engine::Shader::Find(RaceModeColorRampUtilities::UI_COLOR_RAMP_SHADER);
    ASSERT_NE(shader, nullptr);
    ASSERT_TRUE(shader->program().fragment);
    constexpr int kRows = RaceModeColorRampUtilities::COLOR_RAMPS_COUNT;
    auto ramp = std::make_shared<Engine::Texture2D>(1, kRows);
    for (int row = 0; row < kRows; ++row) {
        // Red rises and green falls from the first row to the last, so the drawn colour reveals
        // which row was sampled.
        const float t = static_cast<float>(row) / (kRows - 1);
        ramp->SetPixel(0, row, Engine::Color(t, 1.0f - t, 0.5f, 1.0f));
    }
    // All four pixels are alike, so the sampled position on the face does not affect the expected
    // colour.
    auto face = std::make_shared<Engine::Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) face->SetPixel(x, y, Engine::Color(0.5f, 0.5f, 0.5f, 0.8f));
    auto material = std::make_shared<Engine::Material>(shader);
    material->SetTexture("_MainTex", face);
    material->SetTexture(RaceModeColorRampUtilities::RAMP_TEXTURE_PROPERTY, ramp);

    // The first and last rows catch an off-by-one at the ramp's ends, and 7 stands for the rows
    // between.
    for (const int row : {0, 7, kRows - 1}) {
        SCOPED_TRACE(row);
        Engine::FragmentInput input;
        input.material = material.get();
        input.uv = {0.25f, 0.25f};
        // The vertex colour carries the row number here instead of a tint, and the shader has to
        // turn it back into a row.
        input.vertexColor = ColorRampMappingUtilities::GetSamplingColor(row, kRows);
        input.baseColor = Engine::Color(0.1f, 0.0f, 0.0f, 1.0f);  // what the plain sprite shader would draw
        const Engine::Color drawn = shader->program().fragment(input);
        const float t = static_cast<float>(row) / (kRows - 1);
        // For the last row t is 1, so red is 0.5, green 0 and blue 0.5 times 0.5, or 0.25. The
        // base colour has no blue, so passing it through would fail.
        EXPECT_NEAR(drawn.r, 0.5f * t, 0.01f) << "the row's colour, shaded by the face";
        EXPECT_NEAR(drawn.g, 0.5f * (1.0f - t), 0.01f);
        EXPECT_NEAR(drawn.b, 0.25f, 0.01f);
        EXPECT_NEAR(drawn.a, 0.8f, 0.01f) << "the face's alpha gives the shape";
    }
    // A sprite tinted in any other colour draws as a plain sprite.
    Engine::FragmentInput plain;
    plain.material = material.get();
    plain.vertexColor = Engine::Color::white;
    plain.baseColor = Engine::Color(0.5f, 0.5f, 0.5f, 0.8f);
    const Engine::Color drawn = shader->program().fragment(plain);
    EXPECT_FLOAT_EQ(drawn.r, 0.5f);
    EXPECT_FLOAT_EQ(drawn.a, 0.8f);
}

// The shipped ramp, drawn through the controls' shipped material: every car colour-ramp index draws a colour
// of its own, and the indexes the shipped cars use draw colours far apart, so that two players' wheels and
// position-bar icons tell their cars apart.
TEST_F(RaceControlButtonsTest, TheShippedRampGivesEachCarRowAColourOfItsOwn) {
    RaceModeColorRampUtilities::RegisterShaders();
    // The shipped material supplies only its ramp texture. The drawing uses a fresh material, so
    // the face can be chosen by the test.
    const auto shipped = Engine::Resources::Load<Engine::Material>("UI/Atlases/Materials/RaceControls_1x");
    ASSERT_NE(shipped, nullptr);
    const auto ramp = shipped->GetTexture(RaceModeColorRampUtilities::RAMP_TEXTURE_PROPERTY);
    ASSERT_NE(ramp, nullptr) << "the controls' material has no ramp";
    const auto shader = Engine::Shader::Find(RaceModeColorRampUtilities::UI_COLOR_RAMP_SHADER);
    ASSERT_NE(shader, nullptr);
    // A white face multiplies the ramp by 1, so the colours compared below are the ramp's own.
    auto face = std::make_shared<Engine::Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) face->SetPixel(x, y, Engine::Color::white);
    auto material = std::make_shared<Engine::Material>(shader);
    material->SetTexture("_MainTex", face);
    material->SetTexture(RaceModeColorRampUtilities::RAMP_TEXTURE_PROPERTY, ramp);

    constexpr int kRows = RaceModeColorRampUtilities::COLOR_RAMPS_COUNT;
    std::vector<Engine::Color> drawn;
    for (int row = 0; row < kRows; ++row) {
        Engine::FragmentInput input;
        input.material = material.get();
        input.uv = {0.5f, 0.5f};
        input.vertexColor = ColorRampMappingUtilities::GetSamplingColor(row, kRows);
        // Rows are drawn in order, so the index into the vector is the row number.
        drawn.push_back(shader->program().fragment(input));
    }
    // Takes the largest difference in one channel and ignores alpha: (1, 0, 0) against (0.8, 0.5,
    // 0) gives 0.5.
    const auto apart = [](const Engine::Color& a, const Engine::Color& b) {
        return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
    };
    // The indexes the shipped cars carry.
    constexpr int kCarRows = 8;
    // Visits every pair once. Since i is below j, testing j alone shows that both rows are car
    // rows: rows 3 and 7 must differ by more than 0.25, rows 2 and 9 only by more than 0.06.
    for (int i = 0; i < kRows; ++i)
        for (int j = i + 1; j < kRows; ++j) {
            SCOPED_TRACE("rows " + std::to_string(i) + " and " + std::to_string(j));
            EXPECT_GT(apart(drawn[i], drawn[j]), j < kCarRows ? 0.25f : 0.06f) << "two cars in one colour";
        }
}

}  // namespace
}  // namespace RaceTesting
