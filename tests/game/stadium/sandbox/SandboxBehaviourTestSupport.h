// The world-object behaviours' test fixture: the scene's world-object and
// truck services, two trucks (the current one and another) with their zone
// sensors, world objects assembled state by state, and a behaviour that
// counts its triggers.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace BehaviourTesting {

using namespace CharacterTesting;
using KOVA::Characters::CharacterService;
using KOVA::Characters::ZoneDetectionCasterController;
using namespace KOVA::WorldObjects;

/// Counts its triggers and notes the zone-triggering truck it was handed.
class TestCountingBehaviour : public WorldObjectBehavior {
public:
    void TriggerBehavior() override {
        WorldObjectBehavior::TriggerBehavior();
        ++Triggers;
        Characters.push_back(ZoneTriggeringCharacter());
    }
    int Triggers = 0;
    std::vector<Character*> Characters;
};

class BehaviourTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        m_WorldObjects = Engine::GameObject::Create("WorldObjectService")->AddComponent<WorldObjectService>();
        KOVA::Services::Locator::Set(m_WorldObjects);
        m_WorldObjects->Initialize();
        m_Characters = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
        KOVA::Services::Locator::Set(m_Characters);
        m_Current = SensingTruck(eCharacterName::Trundax, {0, 0, 0});
        m_Other = SensingTruck(eCharacterName::Havrok, {20, 0, 0});
        m_Characters->SetAsCurrentCharacter(m_Current);
    }

    /// A hand-built truck with a zone sensor, initialised active.
    Character* SensingTruck(eCharacterName name, Engine::Vector3 position) {
        Character* truck = HandBuiltTruck(name, position);
        auto* sensor = truck->gameObject()->AddComponent<ZoneDetectionCasterController>();
        truck->AddCharacterController(sensor);
        truck->Initialize(true, false);
        return truck;
    }
    static ZoneDetectionCasterController* Sensor(Character* truck) {
        return truck->GetCharacterController<ZoneDetectionCasterController>();
    }

    /// A world object with a context and no states yet; `Start` sets it up.
    WorldObject* Object(const std::string& name) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        auto* worldObject = node->AddComponent<WorldObject>();
        worldObject->SetContext(node->AddComponent<WorldObjectContext>());
        return worldObject;
    }
    /// A state of the object on a child node of its own; the first one added is the initial state.
    static WorldObjectState* AddState(WorldObject* worldObject, const std::string& id,
                                      WorldObjectState* next = nullptr) {
        Engine::GameObject* node = Engine::GameObject::Create(id);
        node->transform()->SetParent(worldObject->transform(), false);
        auto* state = node->AddComponent<WorldObjectState>();
        state->SetMachineStateID(id);
        state->SetNextStateField(next);
        WorldObjectContext* context = worldObject->Context();
        if (context->States().empty()) context->SetInitialState(state);
        context->AddState(state);
        return state;
    }
    template <typename T>
    static T* Add(WorldObjectState* state) {
        auto* behaviour = state->gameObject()->AddComponent<T>();
        state->AddBehaviour(behaviour);
        return behaviour;
    }
    /// A behaviour on the state's node that the state does not list (a target of others).
    template <typename T>
    static T* Target(WorldObjectState* state) {
        return state->gameObject()->AddComponent<T>();
    }
    static void Start(WorldObject* worldObject) { worldObject->TryInitialize(); }
    static std::string StateOf(const WorldObject* worldObject) {
        const WorldObjectState* state = worldObject->Context()->CurrentWorldObjectState();
        return state != nullptr ? state->MachineStateID() : "";
    }
    /// One sweep's batch: one hit of `truck` for each receiver (none: one hit without a receiver).
    static CollisionDatas Batch(Character* truck, std::vector<WorldObjectCastReceiver*> receivers = {nullptr}) {
        CollisionDatas datas;
        for (WorldObjectCastReceiver* receiver : receivers) datas.push_back({receiver, truck, {}});
        return datas;
    }

    WorldObjectService* m_WorldObjects = nullptr;
    CharacterService* m_Characters = nullptr;
    Character* m_Current = nullptr;
    Character* m_Other = nullptr;
};

}  // namespace BehaviourTesting
