// A scene for the car tests: the car types registered, a stage that
// initialises grid objects, the car register, and cars made by hand (a grid
// object with its car, a follower and a definition).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/DataAsset.h"
#include "game/driving/VehicleCarTypes.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/vehicles/VehicleTestStage.h"
#include "tests/support/EngineTestFixture.h"

namespace VehicleTesting {

using namespace Tamsel::Racing;

struct MadeCar {
    GridObject* gridObject = nullptr;
    VehicleComponent* car = nullptr;
    TRVehicleBase* follower = nullptr;
};

class VehicleSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterVehicleCarTypes();
        stage = std::make_shared<VehicleTestStage>();
        RacingServices::Set<Grids::IGridStage>(stage);
        manager = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(manager);
        manager->Initialize();
    }
    void TearDown() override {
        manager->DestroyAllVehicles();
        manager->CleanUp();
        RacingServices::Remove<VehicleManager>();
        RacingServices::Remove<Grids::IGridStage>();
        EngineTest::TearDown();
    }

    /// A car of that item and vehicle id, not registered.
    static MadeCar MakeCar(const std::string& itemId, GameEnums::eVehicleID id = GameEnums::eVehicleID::NONE,
                           Engine::Vector3 position = {}) {
        auto* root = Engine::GameObject::Create(itemId);
        root->transform()->setPosition(position);
        root->SetActive(false);  // wakes with its item id set
        MadeCar made;
        made.gridObject = root->AddComponent<GridObject>();
        made.gridObject->SetItemIDValue(itemId);
        root->SetActive(true);
        made.car = root->AddComponent<VehicleComponent>();
        made.car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        made.car->GetVehicleDefinition()->m_ID = id;
        made.follower = root->AddComponent<TRVehicleBase>();
        made.follower->SetVehicleComponent(made.car);
        made.gridObject->AddGridObjectComponent(made.car, false, false);
        return made;
    }
    /// A car made and registered.
    MadeCar Register(const std::string& itemId, bool isPlayer, GameEnums::eVehicleID id = GameEnums::eVehicleID::NONE) {
        MadeCar made = MakeCar(itemId, id);
        manager->RegisterVehicle(made.gridObject, made.car, isPlayer);
        return made;
    }

    std::shared_ptr<VehicleTestStage> stage;
    std::shared_ptr<VehicleManager> manager;
};

}  // namespace VehicleTesting
