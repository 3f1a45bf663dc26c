// One frame of a smash-heavy arena: 300 world objects in 20 rows of 15,
// each with a cast receiver and a trigger behaviour that fires on every
// collision of the current truck. The truck sweeps each row once, so every
// object hears one batch from a sweep: the road from the sweep through the
// receiver, the collision handler, the context and its state to the trigger
// and the behaviour it fires. Allocation-free once warm.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "bench/SandboxBenchTruck.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/behaviours/SetActiveBehaviour.h"
#include "game/stadium/sandbox/behaviours/WorldObjectTriggerBehaviour.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/collisions/WorldObjectCollisionHandler.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

namespace {

using namespace KOVA::Characters;
using namespace KOVA::WorldObjects;

constexpr int kTriggerBenchRows = 20;
constexpr int kTriggerBenchPerRow = 15;  // under the sweep's 16 hits
constexpr float kTriggerBenchFrame = 1.0f / 60.0f;

/// A crate on the collision layer whose state "IDLE" holds a trigger that fires a switch behaviour.
WorldObject* TriggerBenchCrate(int index, Engine::Vector3 position, int layer,
                               std::vector<Engine::GameObject*>& visuals) {
    Engine::GameObject* node = Engine::GameObject::Create("Crate" + std::to_string(index));
    node->transform()->setPosition(position);
    node->setLayer(layer);
    auto* worldObject = node->AddComponent<WorldObject>();
    auto* context = node->AddComponent<WorldObjectContext>();
    auto* state = node->AddComponent<WorldObjectState>();
    state->SetMachineStateID("IDLE");
    auto* trigger = node->AddComponent<WorldObjectTriggerBehaviour>();
    trigger->SetTriggerOnce(false);
    auto* swap = node->AddComponent<SetActiveBehaviour>();
    swap->SetTriggerOnActivate(false);
    Engine::GameObject* visual = Engine::GameObject::Create("Visual");
    visual->transform()->SetParent(node->transform(), false);
    visual->SetActive(false);  // shown by the first trigger
    swap->ToSet().emplace_back(visual);
    trigger->AddBehaviourToTrigger(swap);
    state->AddBehaviour(trigger);
    context->AddState(state);
    context->SetInitialState(state);
    worldObject->SetContext(context);
    node->AddComponent<Engine::BoxCollider>()->setSize({0.8f, 1.0f, 0.8f});
    auto* handler = node->AddComponent<WorldObjectCollisionHandler>();
    handler->AddCastReceiver(node->AddComponent<WorldObjectCastReceiver>());
    worldObject->AddController(handler);
    visuals.push_back(visual);
    return worldObject;
}

void BM_SandboxTriggerBehavioursFromSweeps(benchmark::State& state) {
    Bench::StartApplication(KOVA::RegisterSandboxTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // the sandbox's layer names
    const int layer = KOVA::LayerConstants::Layers().COLLISION_DETECTION;
    std::vector<WorldObject*> crates;
    std::vector<Engine::GameObject*> visuals;
    for (int row = 0; row < kTriggerBenchRows; ++row)
        for (int i = 0; i < kTriggerBenchPerRow; ++i)
            crates.push_back(TriggerBenchCrate(row * kTriggerBenchPerRow + i,
                                               {static_cast<float>(i) * 2.0f, 0.5f, static_cast<float>(row) * 4.0f},
                                               layer, visuals));
    for (WorldObject* crate : crates) crate->Initialize();

    auto* characters = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
    KOVA::Services::Locator::Set(characters);
    const Bench::SweepTruck sweep = Bench::MakeSweepTruck();
    Engine::GameObject* root = sweep.Root;
    Character* truck = sweep.Truck;
    CollisionController* collisions = sweep.Collisions;
    Engine::Application::Tick(kTriggerBenchFrame);
    truck->Initialize(true, true);
    characters->SetAsCurrentCharacter(truck);

    // Each row: the truck stands past its far end, then at its near end, and sweeps back along it.
    auto frame = [&] {
        for (int row = 0; row < kTriggerBenchRows; ++row) {
            const float z = static_cast<float>(row) * 4.0f;
            root->transform()->setPosition({2.0f * kTriggerBenchPerRow + 1.0f, 0, z});
            collisions->UpdateController(kTriggerBenchFrame);
            root->transform()->setPosition({-2.0f, 0, z});
            collisions->UpdateController(kTriggerBenchFrame);
            collisions->DoCollisionCast();
        }
    };
    frame();
    // Every trigger fired, so every object heard its batch.
    for (const Engine::GameObject* visual : visuals)
        if (!visual->activeSelf()) {
            state.SkipWithError("an object missed its batch");
            break;
        }
    Bench::MeasureAllocations(state, frame);
    state.SetItemsProcessed(state.iterations() * kTriggerBenchRows * kTriggerBenchPerRow);
    truck->CleanUp();
    for (WorldObject* crate : crates) crate->CleanUp();
    KOVA::Services::Locator::Clear();
    Engine::Application::Reset();
}
BENCHMARK(BM_SandboxTriggerBehavioursFromSweeps);

}  // namespace
