// The scene of the race-scene sound players' tests (the race's, the endless
// runner's, the stadium machines'): the audio managers, a vehicle manager
// whose cars are registered as they are made, players made from their
// templates, and frames that update a player with each one.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/audio/GameAudioTestSupport.h"

namespace SFXTesting {

using namespace GameAudioTesting;
using namespace Tamsel::Racing;
using namespace Tamsel::Racing::Audio;
using E = RacingAudioEvents::eEventType;

class RaceSceneSFXTest : public GameAudioTest {
protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set(vehicles);
    }
    VehicleComponent* Car(GameEnums::eVehicleID id, GameEnums::ePlayerID seat, bool human) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        car->GetVehicleDefinition()->m_ID = id;
        car->GetVehicleDefinition()->m_VehicleCollection = GameEnums::eVehicleSFXCollection::V8;
        car->SetPlayerID(seat);
        car->SetIsHuman(human);
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, human);
        return car;
    }
    template <typename T>
    T* FromTemplate(const char* path) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path));
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
    /// Frames of `seconds`, the player updated with each one.
    template <typename Update>
    void Run(float seconds, Update update) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            Frame();
            update(1.0f / 60.0f);
        }
    }
    static void Race(E type, VehicleComponent* car = nullptr) { RacingAudioEvents::TriggerVehicleEvent(type, car); }

    std::shared_ptr<VehicleManager> vehicles;
};

}  // namespace SFXTesting
