// Track events on small pieces built in code: straight paths from the track
// package's fixtures, a road piece over them, cars made of the car's parts
// with a track follower that triggers what it passes, and the game events
// and sounds a test listens to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/GameTrackTypes.h"
#include "game/tracks/events/TRTrackAttachedEvent.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleForceLateralVelocity.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace TrackEventTesting {

using namespace Tamsel::Racing;
using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::TrackPath;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
using ePlayerID = GameEnums::ePlayerID;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

/// A car: its hub, its follower (triggering events) and its sideways push.
struct TestCar {
    VehicleComponent* car = nullptr;
    TRVehicleBase* follower = nullptr;
    RXN::VehicleForceLateralVelocity* push = nullptr;
};

class TrackEventTest : public TrackTesting::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        RegisterGameTrackTypes();
        Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>(
            {this, [this](Audio::RacingAudioEvents& e) { raceSounds.push_back(e.EventType()); }});
        Utilities::GameEventDispatcher::AddEventHandler<Audio::StadiumAudioEvents>(
            {this, [this](Audio::StadiumAudioEvents& e) { machineSounds.push_back(e.EventType()); }});
        // Path A runs along x from 0 to 10, B continues from 10 to 20.
        a = MakeStraight("A", {0, 0, 0}, {10, 0, 0}, 10, {"B"});
        b = MakeStraight("B", {10, 0, 0}, {20, 0, 0}, 10, {"A"});
    }
    void TearDown() override {
        Utilities::GameEventDispatcher::ClearAllHandlers();
        RacingServices::Clear();
        TrackTest::TearDown();
    }

    /// A road piece whose paths are the given ones.
    static TrackPieceComponent* MakePiece(const std::string& name, std::vector<TrackPath*> paths) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* trackPiece = go->AddComponent<Tamsel::Gameplay::Tracks::Track::TrackPiece>();
        for (TrackPath* p : paths) {
            trackPiece->AnchorPoints.emplace_back(p->StartAnchor.get());
            trackPiece->AnchorPoints.emplace_back(p->EndAnchor.get());
        }
        auto* piece = go->AddComponent<TrackPieceComponent>();
        piece->SetTrackPiece(trackPiece);
        return piece;
    }

    /// A game event on a path, initialised (and so registered).
    template <typename T = TRTrackAttachedEvent>
    static T* MakeEvent(const std::string& name, TrackPath* path, float ratio, bool reversed = false,
                        std::vector<TrackAttachedEventComponent*> components = {}, bool init = true) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* e = go->AddComponent<T>();
        e->SetTrackPath(path);
        e->SetRatioOnPath(ratio);
        e->SetIsReversed(reversed);
        for (TrackAttachedEventComponent* c : components) e->TrackAttachedEventComponents().emplace_back(c);
        if (init) e->Init();
        return e;
    }

    /// An effect component of type T on an object of its own.
    template <typename T>
    static T* MakeEffect(const std::string& name = "Effect") {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    /// A car placed on a path at a point, facing along x (or against it).
    static TestCar MakeCar(const std::string& name, TrackPath* path, Vector3 at, bool forwardX = true,
                           ePlayerID player = ePlayerID::PLAYER_ONE, bool human = true) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetPositionAndRotation(
            at, Engine::Quaternion::LookRotation(forwardX ? Vector3{1, 0, 0} : Vector3{-1, 0, 0}));
        TestCar made;
        made.car = go->AddComponent<VehicleComponent>();
        made.car->SetPlayer(player, human);
        made.follower = go->AddComponent<TRVehicleBase>();
        made.follower->SetVehicleComponent(made.car);
        made.follower->SetTriggerTrackAttachedEvents(true);
        made.push = go->AddComponent<RXN::VehicleForceLateralVelocity>();
        if (path != nullptr) made.follower->InitPosition(path, at);
        return made;
    }

    /// Registers a race configuration whose valid race path holds the pieces.
    static RaceConfigurationManager* SetValidRacePath(std::vector<TrackPieceComponent*> pieces) {
        auto configuration = std::make_shared<RaceConfigurationManager>();
        auto path = std::make_shared<RacePath>();
        for (TrackPieceComponent* piece : pieces) path->TracksInPath().emplace_back(piece);
        configuration->SetValidRacePath(path);
        RacingServices::Set<RaceConfigurationManager>(configuration);
        return configuration.get();
    }

    TrackPath *a = nullptr, *b = nullptr;
    std::vector<Audio::RacingAudioEvents::eEventType> raceSounds;
    std::vector<Audio::StadiumAudioEvents::eEventType> machineSounds;
};

}  // namespace TrackEventTesting
