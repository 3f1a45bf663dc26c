// The race's and the cars' game events after a dispatch: what each clean-up
// clears and what stays, and the camera adjustment's one shared instance.
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/events/RacingCameraContextChangeStateEvent.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/framework/events/VehicleCrashEvents.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/events/VehicleTrackEvents.h"
#include "game/framework/events/VehicleWrongWayGameEvent.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using ePlayerID = GameEnums::ePlayerID;

// Events only need a car's address; no car is made.
VehicleComponent* const kCar = reinterpret_cast<VehicleComponent*>(alignof(void*) * 64);
// Another multiple than the car's keeps the two pointers apart, for example 1024 against 512 with
// 8-byte alignment. Both are only compared and must not be dereferenced.
GridObjectComponent* const kPiece = reinterpret_cast<GridObjectComponent*>(alignof(void*) * 128);

class RaceGameEventTest : public EngineTesting::EngineTest {};

// Takes the event by reference, so the caller sees what the clean-up did to its own object.
// Setting a key first makes a cleared key differ from one that was never set.
template <typename T>
void Dispatch(T& event) {
    event.SetKey("Key");
    GameEventDispatcher::DispatchEvent(event);
}

TEST_F(RaceGameEventTest, EachCleanUpClearsWhatItAnnounced) {
    RaceEndGameEvent raceEnd(kCar, ePlayerID::PLAYER_TWO);
    Dispatch(raceEnd);
    EXPECT_EQ(raceEnd.Vehicle, nullptr);
    EXPECT_TRUE(raceEnd.Key().empty());
    EXPECT_EQ(raceEnd.PlayerID, ePlayerID::PLAYER_TWO) << "the player id stays";

    // Unlike the race end event, this one drops its pointers but keeps its key, so the two
    // clean-ups cannot be swapped for one shared rule.
    VehicleTrackAttachEvent attach(kCar, kPiece, false);
    Dispatch(attach);
    EXPECT_EQ(attach.m_Vehicle, nullptr);
    EXPECT_EQ(attach.m_TrackPiece, nullptr);
    EXPECT_EQ(attach.Key(), "Key") << "the key stays";

    PowerUpCoinEvent coin(kCar, 5);
    Dispatch(coin);
    EXPECT_EQ(coin.m_VehicleComponent, nullptr);
    EXPECT_EQ(coin.Key(), "Key");
    EXPECT_EQ(coin.m_Value, 5);

    VehicleCrashEvent crash(ePlayerID::PLAYER_ONE);
    VehicleRespawnEvent respawn(ePlayerID::PLAYER_ONE);
    VehicleWrongWayGameEvent wrongWay(ePlayerID::PLAYER_ONE);
    Dispatch(crash);
    Dispatch(respawn);
    Dispatch(wrongWay);
    // These events name a player instead of holding a car, so their clean-up puts the id back to
    // NONE. Starting from PLAYER_ONE makes that change visible.
    EXPECT_EQ(crash.m_PlayerId, ePlayerID::NONE);
    EXPECT_EQ(respawn.m_PlayerId, ePlayerID::NONE);
    EXPECT_EQ(wrongWay.PlayerID(), ePlayerID::NONE);
    EXPECT_TRUE(crash.Key().empty() && respawn.Key().empty() && wrongWay.Key().empty());
}

TEST_F(RaceGameEventTest, TheBoostStateAndCameraEventsLetGoOfTheirCarAfterADispatch) {
    BoostEvent boost;
    boost.m_VehicleComponent = kCar;
    // A third made-up address, so that the context pointer is seen to be cleared separately from
    // the car's.
    boost.m_VehicleContext = reinterpret_cast<VehicleContext*>(alignof(void*) * 256);
    boost.m_UpdateValue = 0.5f;
    Dispatch(boost);
    EXPECT_EQ(boost.m_VehicleComponent, nullptr);
    EXPECT_EQ(boost.m_VehicleContext, nullptr);
    EXPECT_TRUE(boost.Key().empty());

    VehicleContextChangeStateEvent state(kCar, "CRASH", true);
    Dispatch(state);
    EXPECT_EQ(state.m_VehicleComponent, nullptr);
    // Only the car pointer is dropped; the state name is plain text and outlives the dispatch.
    EXPECT_EQ(state.m_NewStateID, "CRASH") << "the state's name stays";

    VehicleCameraChangeStateEvent camera(kCar, VehicleCameraChangeStateEvent::eEventType::BARREL_ROLL_ENTER);
    Dispatch(camera);
    EXPECT_EQ(camera.m_VehicleComponent, nullptr);
    EXPECT_EQ(camera.m_EventType, VehicleCameraChangeStateEvent::eEventType::BARREL_ROLL_ENTER);

    RacingCameraContextChangeStateEvent racingCamera("FOLLOW", kCar);
    Dispatch(racingCamera);
    EXPECT_EQ(racingCamera.m_VehicleComponent, nullptr);
    EXPECT_EQ(racingCamera.m_NewStateID, "FOLLOW");
}

TEST_F(RaceGameEventTest, CameraAdjustmentsReuseOneSharedInstance) {
    std::vector<const VehicleCameraAdjustmentsEvent*> seen;
    std::vector<float> lerpTimes;
    Tamsel::Delegate<void(VehicleCameraAdjustmentsEvent&)> handler(&seen, [&](VehicleCameraAdjustmentsEvent& e) {
        seen.push_back(&e);
        // The lerp time has to be copied while the handler runs, because the second trigger
        // refills the same object. Reading it later through the stored pointers would give 0.75
        // twice.
        lerpTimes.push_back(e.m_LerpTime);
    });
    GameEventDispatcher::AddEventHandler<VehicleCameraAdjustmentsEvent>(handler);
    VehicleCameraAdjustmentsEvent::TriggerEvent({0, 1, 0}, 0.5f, nullptr);
    VehicleCameraAdjustmentsEvent::TriggerEvent({0, 2, 0}, 0.75f, nullptr);
    // The handler captures both vectors by reference, so it must be removed before they go out of
    // scope, or a later event would write to dead objects.
    GameEventDispatcher::RemoveEventHandler<VehicleCameraAdjustmentsEvent>(handler);
    // A hard assertion, since the next line indexes both entries.
    ASSERT_EQ(seen.size(), 2u);
    // Equal addresses show that the two triggers shared one instance, while the differing times
    // below show that it was filled anew for each.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(lerpTimes, (std::vector<float>{0.5f, 0.75f}));
}

}  // namespace
