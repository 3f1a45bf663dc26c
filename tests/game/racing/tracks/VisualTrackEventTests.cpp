/*
 * Drives track events and trigger volumes with test cars and checks what a player would see or
 * hear. Track events are called directly: Trigger stands for a car entering and
 * OnEndTrackAttachedEventTriggered for it leaving. Volumes get Enter and Exit calls, or real
 * colliders moved between frames. The results are read from object layers, materials, vignettes,
 * the director's time and the sound lists machineSounds and raceSounds, which keep their order, so
 * comparing a whole list also proves that nothing extra was played. Human and AI cars are mixed on
 * purpose, since several effects must ignore the AI ones.
 */
#include <gtest/gtest.h>

#include "engine/LayerMask.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/audio/AudioManager.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/tracks/events/AudioLoopTrackEventComponent.h"
#include "game/tracks/events/CameraAdjustmentTrackEvent.h"
#include "game/tracks/events/CameraTrackEventComponent.h"
#include "game/tracks/events/CarImpactParticleAttachedEventComponent.h"
#include "game/tracks/events/ColliderTriggerEvent.h"
#include "game/tracks/events/DeathDomeWallTrackEventComponent.h"
#include "game/tracks/events/DoorImpactTrackEventComponent.h"
#include "game/tracks/events/FadeMaterialTrackAttachedComponent.h"
#include "game/tracks/events/LowPassFilterRatioEvent.h"
#include "game/tracks/events/ScreenEffectEventComponent.h"
#include "game/tracks/events/TimelineTrackEventComponent.h"
#include "tests/game/tracks/TrackEventTestScene.h"
#include "tests/support/CarEffects.h"
#include "tests/support/RaceCameraTestRig.h"

namespace {

using namespace TrackEventTesting;
using Stadium = Audio::StadiumAudioEvents::eEventType;
using Race = Audio::RacingAudioEvents::eEventType;
using Vignette = RacingModeCameraController::eTrackEffectVignette;

// Adds the layer names and race objects these tests need to the base scene. The race scene is not
// part of SetUp, because the door test has to show first what happens without one.
class VisualTrackEventTest : public TrackEventTest {
protected:
    void SetUp() override {
        TrackEventTest::SetUp();
        // The numbers matter to the tests below: bodies are put on layer 9 to be noticed by the
        // trigger volumes, and the dome sign must end up on layer 11 when only player two is
        // inside.
        Engine::LayerMask::SetLayerName(9, "CollisionDetection");
        Engine::LayerMask::SetLayerName(10, "RaceCam");
        Engine::LayerMask::SetLayerName(11, "RaceCam2");
    }
    /// Makes the scene a race scene.
    static void EnterRaceScene() {
        // The context goes into the wrapper before the wrapper is registered, so whoever finds the
        // service also finds a race context in it.
        auto* scene = Engine::GameObject::Create("SceneContext");
        auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(scene->AddComponent<RacingModeContext>());
        RacingServices::Set(wrapper);
    }
    // Returns the camera so that a test can look into its handlers. The camera-move test ignores
    // the result and only needs the camera to exist for that car.
    static RacingModeCameraController* MakeRaceCamera(VehicleComponent* car) {
        return EngineTesting::MakeTestRaceCamera(car);
    }
};

// The sign's layer sums up which humans are inside. Two alone gives layer 11, one and two together
// give layer 0, and the AI car changes nothing whether it comes or goes.
TEST_F(VisualTrackEventTest, ADeathDomeSignShowsOnTheCamerasOfTheHumansInside) {
    Engine::GameObject* sign = Engine::GameObject::Create("Sign");
    sign->transform()->setLocalPosition({0, 2, 0});
    Engine::GameObject* arrow = Engine::GameObject::Create("Arrow", sign->transform());
    auto* dome = MakeEffect<DeathDomeWallTrackEventComponent>();
    dome->SetSign(sign->transform());
    // With the arrow moved at once, the position can be checked straight after Trigger without
    // running any frames.
    dome->SetMoveArrowImmediately(true);
    dome->Init(nullptr);
    dome->Init(nullptr);  // the shown position is taken once
    EXPECT_FALSE(sign->activeSelf());
    TestCar one = MakeCar("One", a, {1, 0, 0}, true, ePlayerID::PLAYER_ONE, true);
    TestCar two = MakeCar("Two", a, {1, 0, 0}, true, ePlayerID::PLAYER_TWO, true);
    TestCar ai = MakeCar("AI", a, {1, 0, 0}, true, ePlayerID::PLAYER_THREE, false);

    // The AI car enters first, while nobody else is inside. Had it come after a human, the visible
    // sign would not tell whether the AI car had counted.
    dome->Trigger(ai.follower);
    EXPECT_FALSE(sign->activeSelf());
    dome->Trigger(two.follower);
    EXPECT_TRUE(sign->activeSelf());
    // A layer belongs to one object and is not inherited from the parent, so the arrow is checked
    // as well as the sign.
    EXPECT_EQ(sign->layer(), 11);
    EXPECT_EQ(arrow->layer(), 11);
    // This is the height set before the first Init, so neither of the two Init calls put another
    // shown position in its place.
    EXPECT_FLOAT_EQ(sign->transform()->localPosition().y, 2.0f);
    dome->Trigger(one.follower);
    EXPECT_EQ(sign->layer(), 0);
    EXPECT_EQ(arrow->layer(), 0);
    // Player two and the AI car leave while player one is still inside, so the sign has to stay
    // up. Only the exit of player one, the last human, may hide it.
    dome->OnEndTrackAttachedEventTriggered(nullptr, two.follower);
    dome->OnEndTrackAttachedEventTriggered(nullptr, ai.follower);
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_EQ(sign->layer(), 0);  // the layer stays until the last one leaves
    dome->OnEndTrackAttachedEventTriggered(nullptr, one.follower);
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_EQ(sign->transform()->localPosition(), DeathDomeWallTrackEventComponent::HIDDEN_POSITION);
}

// The door alternates between its two sounds with each trigger inside a race. The trigger before
// the race must not advance it, or the first sound in the race would be POLICE_DOOR_OUT.
TEST_F(VisualTrackEventTest, ADoorIsAWayInThenAWayOutAndResetStartsOver) {
    auto* door = MakeEffect<DoorImpactTrackEventComponent>();
    TestCar car = MakeCar("Car", a, {1, 0, 0});
    door->Trigger(car.follower);  // outside a race the door does nothing
    EXPECT_TRUE(machineSounds.empty());
    EnterRaceScene();
    RacingModeCameraController* camera = MakeRaceCamera(car.car);
    door->Trigger(car.follower);
    // The camera's door vignette is busy from the trigger until the end event of the same car. The
    // end event adds no sound of its own, as the final list shows.
    EXPECT_TRUE(camera->m_DoorImpactVignettesHandler.get()->IsBusy());
    door->OnEndTrackAttachedEventTriggered(nullptr, car.follower);
    EXPECT_FALSE(camera->m_DoorImpactVignettesHandler.get()->IsBusy());
    door->Trigger(car.follower);
    door->Reset();
    door->Trigger(car.follower);
    EXPECT_EQ(machineSounds, (std::vector{Stadium::POLICE_DOOR_IN, Stadium::POLICE_DOOR_OUT, Stadium::POLICE_DOOR_IN}));
}

// Both events need a camera that follows the triggering car. A race scene alone is not enough,
// which the first pair of triggers shows.
TEST_F(VisualTrackEventTest, CameraMovesNeedARaceAndACameraForTheCar) {
    auto* adjust = MakeEffect<CameraAdjustmentTrackEvent>();
    adjust->SetLookAtDelta({0, 1, 0});
    auto* move = MakeEffect<CameraTrackEventComponent>();
    int adjustments = 0, moves = 0;
    // The counter keeps two tallies in one number. An event with the raised look-at point adds 1
    // and one with a zero delta adds 10, so one of each gives 11, while two raised ones would give
    // 2.
    Utilities::GameEventDispatcher::AddEventHandler<VehicleCameraAdjustmentsEvent>(
        {this, [&](VehicleCameraAdjustmentsEvent& e) { adjustments += e.m_LookAtDelta.y > 0.5f ? 1 : 10; }});
    Utilities::GameEventDispatcher::AddEventHandler<VehicleCameraChangeStateEvent>(
        {this, [&](VehicleCameraChangeStateEvent&) { ++moves; }});
    TestCar car = MakeCar("Car", a, {1, 0, 0});
    EnterRaceScene();
    adjust->Trigger(car.follower);
    move->Trigger(car.follower);
    EXPECT_EQ(adjustments + moves, 0);  // no camera follows the car
    MakeRaceCamera(car.car);
    adjust->Trigger(car.follower);
    adjust->OnEndTrackAttachedEventTriggered(nullptr, car.follower);  // back with a zero delta
    move->Trigger(car.follower);
    // 1 for the adjustment on entry plus 10 for the return on exit. The sum does not depend on the
    // order of the two.
    EXPECT_EQ(adjustments, 11);
    EXPECT_EQ(moves, 1);
}

// The loop keeps count of the cars inside. Each new car plays the start event, but the stop event
// waits until the count is back to zero, so three entries and three exits give three starts and
// one stop.
TEST_F(VisualTrackEventTest, ThreeCarsThroughAnAudioLoopStartItThriceAndStopItOnce) {
    auto* loop = MakeEffect<RXN::AudioLoopTrackEventComponent>();
    loop->SetEvents(Stadium::START_LOOP_BANK_MONEY, Stadium::STOP_LOOP_BANK_MONEY);
    // Only the first of the three cars is human, so the other two would not count with the
    // players-only flag set.
    loop->SetPlayersOnly(false);
    std::vector<TestCar> cars;
    for (int i = 0; i < 3; ++i)
        cars.push_back(MakeCar("Car" + std::to_string(i), a, {1, 0, 0}, true, ePlayerID::PLAYER_ONE, i == 0));
    for (const TestCar& c : cars) loop->Trigger(c.follower);
    loop->Trigger(cars[0].follower);  // a second entry without its exit counts once
    for (const TestCar& c : cars) loop->OnEndTrackAttachedEventTriggered(nullptr, c.follower);
    loop->OnEndTrackAttachedEventTriggered(nullptr, cars[1].follower);  // an exit without its entry stops nothing
    EXPECT_EQ(machineSounds, (std::vector{Stadium::START_LOOP_BANK_MONEY, Stadium::START_LOOP_BANK_MONEY,
                                          Stadium::START_LOOP_BANK_MONEY, Stadium::STOP_LOOP_BANK_MONEY}));
    // Players only: the AI cars are not counted.
    machineSounds.clear();
    // The flag is switched while the loop is empty, so the count starts from zero. The same three
    // cars enter again and only the human one, cars[0], is counted.
    loop->SetPlayersOnly(true);
    for (const TestCar& c : cars) loop->Trigger(c.follower);
    EXPECT_EQ(loop->VehiclesInside(), 1u);
}

// The fade reacts to a car only if it is human and also has the targeted player id. One car fails
// on the id, one on being an AI car, and the third meets both conditions.
TEST_F(VisualTrackEventTest, AFadeForPlayerTwoIgnoresPlayerOneAndAICars) {
    Engine::GameObject* overlay = Engine::GameObject::Create("Overlay");
    auto* renderer = overlay->AddComponent<Engine::MeshRenderer>();
    // The test keeps its own pointer to this material to prove that Init fades a duplicate. Other
    // renderers using the shared one would otherwise fade too, so its alpha has to stay 1 while
    // the duplicate goes to 0.
    auto shared = std::make_shared<Engine::Material>("Unlit/Transparent");
    shared->setColor({1, 1, 1, 1});
    renderer->setMaterial(shared);
    auto* fade = MakeEffect<RXN::FadeMaterialTrackAttachedComponent>();
    fade->SetToFade(renderer);
    fade->SetTargetedPlayer(ePlayerID::PLAYER_TWO);
    fade->Init(nullptr);
    ASSERT_NE(fade->FadeMaterial(), nullptr);
    EXPECT_NE(fade->FadeMaterial(), shared.get());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FLOAT_EQ(fade->FadeMaterial()->color().a, 0.0f);
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
    TestCar one = MakeCar("One", a, {1, 0, 0}, true, ePlayerID::PLAYER_ONE, true);
    // This car has the targeted id but is driven by the computer, so it shows that the id alone
    // does not start the fade.
    TestCar ai = MakeCar("AI", a, {1, 0, 0}, true, ePlayerID::PLAYER_TWO, false);
    TestCar two = MakeCar("Two", a, {1, 0, 0}, true, ePlayerID::PLAYER_TWO, true);
    fade->Trigger(one.follower);
    fade->Trigger(ai.follower);
    // The same number of frames is enough for a complete fade further down, so an overlay that is
    // still hidden here was never started and is not merely late.
    Frames(90);
    EXPECT_FALSE(overlay->activeSelf());
    fade->Trigger(two.follower);
    EXPECT_TRUE(overlay->activeSelf());
    Frames(90);  // 0.75 s of delay, then 0.5 s of fading
    EXPECT_NEAR(fade->FadeMaterial()->color().a, 1.0f, 1e-3f);
    // Player one never started the fade, so this exit must not end it. The overlay goes only after
    // player two's exit, once it has faded back to zero.
    fade->OnEndTrackAttachedEventTriggered(nullptr, one.follower);
    Frames(60);
    EXPECT_TRUE(overlay->activeSelf());
    fade->OnEndTrackAttachedEventTriggered(nullptr, two.follower);
    Frames(60);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_NEAR(fade->FadeMaterial()->color().a, 0.0f, 1e-3f);
}

// The sequence is not played but placed by the car's progress along the path. With a duration of
// 10 s the expected times equal the distances: the first car starts at 2, moves 2 and gives 4.0.
TEST_F(VisualTrackEventTest, AScrubbedSequenceFollowsOneCarUntilItLeavesThePathAndThenTheNext) {
    auto* director = Engine::GameObject::Create("Sequence")->AddComponent<Engine::Director>();
    auto asset = std::make_shared<Engine::SequenceAsset>();
    asset->setFixedDuration(10.0);
    director->setPlayableAsset(asset);
    auto* timeline = MakeEffect<TimelineTrackEventComponent>();
    timeline->SetTimeline(director);
    timeline->SetPath(a);
    TestCar first = MakeCar("First", a, {2, 0, 0});
    TestCar second = MakeCar("Second", a, {1, 0, 0});
    timeline->Trigger(first.follower);
    first.follower->MoveBy(2.0f);
    EXPECT_NEAR(director->time(), 4.0, 1e-3);
    // The second car goes from 1 to 2, so the time would jump to 2.0 if its moves were followed.
    second.follower->MoveBy(1.0f);  // another car's moves do not scrub it
    EXPECT_NEAR(director->time(), 4.0, 1e-3);
    // 4 plus 7 is 11, past the end of path A. The car is dropped and the time stays at 4.0 instead
    // of running on to the end.
    first.follower->MoveBy(7.0f);  // onto path B: the car is let go
    EXPECT_EQ(timeline->Vehicle(), nullptr);
    EXPECT_NEAR(director->time(), 4.0, 1e-3);
    // Now that the first car is gone the next one can take over. It stands at 2 after its earlier
    // move, and 3 more gives 5.0.
    timeline->Trigger(second.follower);
    second.follower->MoveBy(3.0f);
    EXPECT_EQ(timeline->Vehicle(), second.follower);
    EXPECT_NEAR(director->time(), 5.0, 1e-3);
    // The end event lets the car go as well. The following move would give 6.0 if the car were
    // still followed.
    timeline->OnEndTrackAttachedEventTriggered(nullptr, second.follower);
    second.follower->MoveBy(1.0f);
    EXPECT_NEAR(director->time(), 5.0, 1e-3);
}

TEST_F(VisualTrackEventTest, VignettesParticlesAndTheUnderwaterFilter) {
    TestCar human = MakeCar("Human", a, {1, 0, 0});
    TestCar ai = MakeCar("AI", a, {1, 0, 0}, true, ePlayerID::PLAYER_TWO, false);
    auto* lava = MakeEffect<ScreenEffectEventComponent>();
    lava->SetVFXType(Vignette::LAVA);
    lava->Trigger(human.follower);
    EXPECT_TRUE(human.car->IsCameraVignetteShown(Vignette::LAVA));
    lava->OnEndTrackAttachedEventTriggered(nullptr, human.follower);
    EXPECT_FALSE(human.car->IsCameraVignetteShown(Vignette::LAVA));

    auto* impact = MakeEffect<CarImpactParticleAttachedEventComponent>();
    impact->SetStadiumAudioEvent(Stadium::BLADE_HIT);
    impact->SetPlayerOnly(true);
    impact->Trigger(ai.follower);  // players only: nothing at all for an AI car
    impact->Trigger(human.follower);
    // Exactly one entry, although two cars triggered the event, so the AI car was left out.
    EXPECT_EQ(machineSounds, std::vector{Stadium::BLADE_HIT});

    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    auto* water = MakeEffect<Tamsel::LowPassFilterRatioEvent>();
    water->Trigger(ai.follower);
    water->Trigger(human.follower);
    EXPECT_TRUE(audio->MusicLowPassFilter1()->enabled());
    // The AI car is never taken out of the water, yet the filter goes off here. It was therefore
    // not counted on entry, and it adds no sound to raceSounds either.
    water->OnEndTrackAttachedEventTriggered(nullptr, human.follower);
    EXPECT_FALSE(audio->MusicLowPassFilter1()->enabled());
    EXPECT_EQ(raceSounds, (std::vector{Race::ENTER_WATER, Race::EXIT_WATER}));
}

// Each case turns off one condition of the full set in the first row. Without onEnter nothing is
// ever shown, without onExit or stopOnExit the vignette stays after leaving, and a body on layer 0
// is not noticed at all.
TEST_F(VisualTrackEventTest, TriggerVolumesHonourTheirFlagsAndTheCollisionLayer) {
    struct Case {
        bool onEnter, onExit, stopOnExit;
        int layer;
        bool shownAfterEnter, shownAfterExit;
    };
    for (const Case& c : {Case{true, true, true, 9, true, false}, Case{false, true, true, 9, false, false},
                          Case{true, false, true, 9, true, true}, Case{true, true, false, 9, true, true},
                          Case{true, true, true, 0, false, false}}) {
        // Adds the flags and the layer to a failure message, because the checks in the loop are
        // the same lines for all the cases.
        SCOPED_TRACE(testing::Message() << c.onEnter << c.onExit << c.stopOnExit << " layer " << c.layer);
        TestCar car = MakeCar("Car", nullptr, {50, 0, 0});
        // The volume is given a child of the car rather than the car itself, so it has to find the
        // car from the body, and it is the body's layer that counts.
        Engine::GameObject* body = Engine::GameObject::Create("Body", car.car->transform());
        body->setLayer(c.layer);
        auto* volume =
            Engine::GameObject::Create("Volume")
                ->AddComponent<Tamsel::Gameplay::Tracks::Track::AttachedEvents::ScreenEffectColliderTriggerEvent>();
        volume->SetTriggers(c.onEnter, c.onExit);
        volume->SetStopOnExit(c.stopOnExit);
        volume->SetVFXType(Vignette::UNDER_WATER);
        Frame();  // the volume starts and looks its layer up
        volume->Enter(body);
        EXPECT_EQ(car.car->IsCameraVignetteShown(Vignette::UNDER_WATER), c.shownAfterEnter);
        volume->Exit(body);
        EXPECT_EQ(car.car->IsCameraVignetteShown(Vignette::UNDER_WATER), c.shownAfterExit);
        // The vignette is kept per car, so a new car for each case keeps the cases that leave it
        // showing from affecting the next one.
        Engine::Object::DestroyImmediate(car.car->gameObject());
        Engine::Object::DestroyImmediate(volume->gameObject());
    }
}

// Here the volume is entered through physics rather than by calling Enter and Exit, so it needs a
// trigger collider and the cars need bodies with colliders of their own.
TEST_F(VisualTrackEventTest, ACarDrivingIntoATriggerVolumeStartsItsSound) {
    auto* volume =
        Engine::GameObject::Create("Volume")
            ->AddComponent<Tamsel::Gameplay::Tracks::Track::AttachedEvents::AudioEventColliderTriggerEvent>();
    volume->gameObject()->AddComponent<Engine::BoxCollider>()->setIsTrigger(true);
    volume->SetTriggers(true, true);
    volume->SetEvents(Stadium::FIRE_HOSE_LOOP, Stadium::BLADE_HIT);
    TestCar human = MakeCar("Human", nullptr, {50, 0, 0});
    TestCar ai = MakeCar("AI", nullptr, {60, 0, 0}, true, ePlayerID::PLAYER_TWO, false);
    // The bodies are children of the cars, so moving a car carries its collider into and out of
    // the volume.
    for (TestCar* c : {&human, &ai}) {
        Engine::GameObject* body = Engine::GameObject::Create("Body", c->car->transform());
        body->setLayer(9);
        body->AddComponent<Engine::SphereCollider>();
    }
    // The cars stand at 50 and 60, away from the volume at the origin, during this first frame, so
    // the volume starts with nobody inside.
    Frame();
    human.car->transform()->setPosition({0, 0, 0});
    ai.car->transform()->setPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(machineSounds, std::vector{Stadium::FIRE_HOSE_LOOP});  // players only: not for the AI car
    // Only the human car is moved out while the AI car stays at the origin, so the exit sound
    // belongs to the human car alone.
    human.car->transform()->setPosition({50, 0, 0});
    Frame();
    EXPECT_EQ(machineSounds, (std::vector{Stadium::FIRE_HOSE_LOOP, Stadium::BLADE_HIT}));
}

}  // namespace

namespace {

using namespace TrackEventTesting;

// Kept apart from the fixture above because it needs no camera layers or race scene, and its test
// names the one layer it uses.
class CarVFXVolumeTest : public TrackEventTest {};

TEST_F(CarVFXVolumeTest, ACarEffectVolumePlaysOrTogglesTheCarsParticles) {
    Engine::LayerMask::SetLayerName(9, "CollisionDetection");
    using Volume = Tamsel::Gameplay::Tracks::Track::AttachedEvents::CarVFXColliderTriggerEvent;
    auto* volume = Engine::GameObject::Create("Volume")->AddComponent<Volume>();
    volume->SetTriggers(true, true);
    // Stopping on exit is turned off so that the particles can end only through the toggle.
    // Otherwise the check after Exit would pass without the toggle working.
    volume->SetStopOnExit(false);
    volume->SetToggleParticleOnTrigger(true);
    // The effect's kind does not matter as long as it is the one the volume plays. The volume's
    // own type is left at its default, so the check after Enter holds only if that default is this
    // zero value.
    const auto vfx = GameEnums::eVFXType{};
    TestCar car = MakeCar("Car", nullptr, {0, 0, 0});
    CarEffectsTesting::AddCarEffect(car.car, vfx);
    Engine::GameObject* body = Engine::GameObject::Create("Body", car.car->transform());
    body->setLayer(9);
    Frame();
    volume->Enter(body);
    EXPECT_TRUE(car.car->GetVehicleParticleSystemHandler().IsPlaying(vfx));
    volume->Exit(body);  // played again: toggled off
    EXPECT_FALSE(car.car->GetVehicleParticleSystemHandler().IsPlaying(vfx));
    volume->Enter(Engine::GameObject::Create("NotACar"));  // an object without a car does nothing
    EXPECT_FALSE(car.car->GetVehicleParticleSystemHandler().IsPlaying(vfx));
}

}  // namespace
