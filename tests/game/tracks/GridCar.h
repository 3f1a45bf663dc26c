// A car as the road pieces see it: a grid object with the item id "Car", its
// car component and its track follower, linked both ways.
#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"
#include "game/grid/GridObject.h"
#include "game/tracks/CollisionCastReceiver.h"
#include "game/tracks/CollisionCasterData.h"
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

/// The receiver is hit by the car's collision cast.
inline void HitWithCar(Tamsel::Racing::CollisionCastReceiver* receiver, const GridCar& car) {
    Tamsel::Racing::CollisionCasterData data(car.gridObject);
    receiver->ProcessCollsionCastReceived(&data);
}

}  // namespace RoadTesting
