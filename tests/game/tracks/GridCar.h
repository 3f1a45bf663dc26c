// A car as the road pieces see it: a grid object with the item id "Car", its
// car component and its track follower, linked both ways, a box for its visual
// when asked; and such a car that sweeps a capsule into the race's collision
// manager over each of its steps.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/enums/GameEnums.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace RoadTesting {

struct GridCar {
    Tamsel::Racing::GridObject* gridObject = nullptr;
    Tamsel::Racing::VehicleComponent* car = nullptr;
    Tamsel::Racing::TRVehicleBase* follower = nullptr;
};

struct GridCarOptions {
    bool human = true;
    /// The car component is initialised with its grid object.
    bool initialize = false;
    /// The grid object's anchor is the car's own transform.
    bool anchored = false;
    Engine::Vector3 position{};
};

inline GridCar MakeGridCar(GridCarOptions options = {}) {
    auto* root = Engine::GameObject::Create("Car");
    root->transform()->setPosition(options.position);
    root->SetActive(false);  // wakes with its item id set
    GridCar made;
    made.gridObject = root->AddComponent<Tamsel::Racing::GridObject>();
    made.gridObject->SetItemIDValue("Car");
    if (options.anchored) made.gridObject->SetGridAnchor(root->transform());
    root->SetActive(true);
    made.car = root->AddComponent<Tamsel::Racing::VehicleComponent>();
    made.car->SetPlayer(Tamsel::Racing::GameEnums::ePlayerID::PLAYER_ONE, options.human);
    if (options.initialize) made.car->Initialize(made.gridObject);
    made.gridObject->AddGridObjectComponent(made.car, false, false);
    made.follower = root->AddComponent<Tamsel::Racing::TRVehicleBase>();
    made.follower->SetVehicleComponent(made.car);
    return made;
}

/// Gives the car a visual: a box `width` across and `length` long, centred under the car.
inline Engine::GameObject* GiveBoxVisual(Tamsel::Racing::VehicleComponent* car, float width, float length) {
    auto* visual = Engine::GameObject::Create("Visual", car->transform());
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setVertices({{-width / 2, 0, -length / 2}, {width / 2, 1, length / 2}});
    mesh->RecalculateBounds();
    visual->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
    visual->AddComponent<Engine::MeshRenderer>();
    car->SetVisual(visual);
    return visual;
}

/// The receiver is hit by the car's collision cast.
inline void HitWithCar(Tamsel::Racing::CollisionCastReceiver* receiver, const GridCar& car) {
    Tamsel::Racing::CollisionCasterData data(car.gridObject);
    receiver->ProcessCollsionCastReceived(&data);
}

struct SweepingCar : GridCar {
    Tamsel::Racing::CollisionCapsuleCaster* caster = nullptr;
};

/// A human car with a capsule (radius 0.5, 2 long along its heading, 0.5 up) on the collision layer,
/// at the start of the lane facing along it (off the road without a lane).
inline SweepingCar MakeSweepingCar(Tamsel::Gameplay::Tracks::Track::TrackPath* lane, GridCarOptions options = {}) {
    SweepingCar made;
    static_cast<GridCar&>(made) = MakeGridCar(options);
    Engine::GameObject* root = made.gridObject->gameObject();
    auto* body = Engine::GameObject::Create("Body", root->transform());
    body->setLayer(Tamsel::Racing::GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    body->transform()->setLocalPosition({0.0f, 0.5f, 0.0f});
    auto* capsule = body->AddComponent<Engine::CapsuleCollider>();
    capsule->setRadius(0.5f);
    capsule->setHeight(2.0f);
    capsule->setDirection(2);
    made.caster = body->AddComponent<Tamsel::Racing::CollisionCapsuleCaster>();
    made.caster->SetCollider(capsule);
    made.caster->Initialize(std::make_shared<Tamsel::Racing::CollisionCasterData>(made.gridObject));
    if (lane == nullptr) return made;
    const Engine::Vector3 start = lane->GetPointOnPath(0.0f);
    root->transform()->SetPositionAndRotation(start,
                                              Engine::Quaternion::LookRotation(lane->GetPointOnPath(0.1f) - start));
    made.follower->InitPosition(lane, start);
    return made;
}

/// Steps of 0.25 along the car's lane, each swept into the manager, for `distance`, or until the car
/// leaves its lane when `withinLane`.
inline void DriveSweeping(SweepingCar& car, float distance, Tamsel::Racing::CollisionManager* manager,
                          bool withinLane = false) {
    const auto* lane = car.follower->CurrentTrackPath();
    for (float gone = 0.0f; gone < distance; gone += 0.25f) {
        if (withinLane && car.follower->CurrentTrackPath() != lane) return;
        const Engine::Vector3 before = car.follower->transform()->position();
        car.follower->MoveBy(0.25f);
        car.caster->CastPostMovement(car.follower->transform()->position() - before, manager);
    }
}

}  // namespace RoadTesting
