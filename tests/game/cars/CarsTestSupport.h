// A fresh engine with the cars' types registered, a catalogue of cars made
// in code (registered as the vehicle catalogue), and makers of a card
// visual with its sprites and of a player's UI manager with its list.
#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/RXAudioManager.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarsTypes.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IVehicleCatalog.h"
#include "game/framework/services/RacingServices.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace CarsTesting {

using namespace Tamsel::Racing;
using eVehicleID = GameEnums::eVehicleID;
using Edge = Vehicles::eVehicleEdgeType;

/// The cars of a test, in catalogue order.
class TestCatalog : public IVehicleCatalog {
public:
    Cars CarList;
    std::shared_ptr<VehicleDefinition> SecondPlayerCar;

    const Cars& AllCarDatas() const override { return CarList; }
    std::shared_ptr<VehicleDefinition> GetVehicleDefinition(eVehicleID id) const override {
        for (const auto& car : CarList)
            if (car->VehicleID() == id) return car;
        return nullptr;
    }
    std::shared_ptr<VehicleDefinition> GetTutorialVehicle() const override {
        return GetVehicleDefinition(eVehicleID::Pelmaro);
    }
    std::shared_ptr<VehicleDefinition> GetRandomSecondPlayerVehicle(
        const std::shared_ptr<VehicleDefinition>&) const override {
        return SecondPlayerCar ? SecondPlayerCar : GetVehicleDefinition(eVehicleID::Quintrel);
    }
};

class CarsTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterCarsTypes();
        catalog = std::make_shared<TestCatalog>();
        RacingServices::Set<IVehicleCatalog>(catalog);
    }

    /// English voice-overs through the audio managers (the managers start on the next frame).
    void StartAudio() {
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        service->CurrentLocale = Tamsel::Localization::Locale::Parse("en");
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
        Tamsel::Audio::AudioManager::Instance();
        RXAudioManager::Instance();
        Frame();
    }

    /// A car of the catalogue: unlocked (always) or locked, with its edges.
    std::shared_ptr<VehicleDefinition> AddCar(eVehicleID id, bool unlocked, std::vector<Edge> edges = {},
                                              bool featured = false) {
        auto car = Car(id);
        car->m_AlwaysUnlocked = unlocked;
        car->m_VehicleStats.m_VehicleEdges = std::move(edges);
        car->_isFeatured = featured;
        car->m_CarSelectionCarSpriteName = std::string("CarSelection_") + std::string(Engine::EnumName(id));
        catalog->CarList.push_back(car);
        return car;
    }

    static Tamsel::Sprites::TamselSprite* Sprite(Engine::GameObject* parent, const char* name) {
        return Engine::GameObject::Create(name, parent->transform())->AddComponent<Tamsel::Sprites::TamselSprite>();
    }

    /// A card visual with every sprite, container and four edge slots.
    static CarCardVisual* MakeVisual() {
        Engine::GameObject* root = Engine::GameObject::Create("CarCardVisual");
        auto* visual = root->AddComponent<CarCardVisual>();
        visual->m_CardBackground = Sprite(root, "Background");
        visual->m_CardCarSprite = Sprite(root, "Car");
        visual->m_AlreadySelectedLock = Sprite(root, "Lock");
        visual->m_EdgeHolder = Sprite(root, "EdgeHolder");
        visual->_newIcon = Engine::GameObject::Create("New", root->transform());
        visual->m_UnlockedEdgesContainer = Engine::GameObject::Create("Unlocked", root->transform());
        visual->m_LockedEdgesContainer = Engine::GameObject::Create("Locked", root->transform());
        for (int i = 0; i < 4; ++i) {
            visual->m_CarEdges.emplace_back(Sprite(root, "Edge"));
            visual->m_CarEdgeBackgrounds.emplace_back(Sprite(root, "EdgeBackground"));
        }
        return visual;
    }

    std::shared_ptr<TestCatalog> catalog;
};

}  // namespace CarsTesting
