// A truck's sensing in one frame: its collision sweep through a field of
// about 100 world objects with cast receivers, and its zone query among 30
// zones in range (the query's 20 colliders, each zone already entered, so
// updates only).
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
#include "engine/physics/SphereCollider.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/collisions/WorldObjectCollisionHandler.h"
#include "game/stadium/sandbox/collisions/WorldObjectZoneDetectionReceiver.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

namespace {

using namespace KOVA::Characters;
using namespace KOVA::WorldObjects;

// Sets up a field of crates and a cluster of zones around one truck, then measures the truck's
// collision sweep together with its zone query. Crates and zones share the same base, a world
// object whose context starts in a single state, and differ in the receiver and collider added
// afterwards. Receivers have to be attached before the objects are initialised in one go. The
// truck is then moved from one end of a crate row to the other with a controller update at each
// end, and the first zone cast happens before measuring.
WorldObject* SensedObject(const std::string& name, Engine::Vector3 position) {
    Engine::GameObject* node = Engine::GameObject::Create(name);
    node->transform()->setPosition(position);
    auto* worldObject = node->AddComponent<WorldObject>();
    auto* context = node->AddComponent<WorldObjectContext>();
    auto* state = node->AddComponent<WorldObjectState>();
    state->SetMachineStateID("A");
    context->AddState(state);
    context->SetInitialState(state);
    worldObject->SetContext(context);
    return worldObject;
}

// Nothing moves inside the measured part, so each pass repeats the same sweep and the same query
// on an unchanged scene.
void BM_SandboxCollisionAndZoneCast(benchmark::State& state) {
    Bench::StartApplication(KOVA::RegisterSandboxTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // the sandbox's layer names
    const auto& layers = KOVA::LayerConstants::Layers();
    std::vector<WorldObject*> objects;
    // A 10 x 10 field of crates on the collision layer; the sweep's line crosses one row of them.
    for (int i = 0; i < 100; ++i) {
        // Columns and rows are 2 apart and run from -9 to 9. Crate 37 has column 7 and row 3 and
        // lands at x 5, z -3. Crates 50 to 59 have row 5, so z is 5 * 2 - 9 = 1, the line the
        // truck travels; changing this spacing means moving the truck as well.
        WorldObject* crate = SensedObject("Crate" + std::to_string(i), {static_cast<float>(i % 10) * 2.0f - 9.0f, 0.5f,
                                                                        static_cast<float>(i / 10) * 2.0f - 9.0f});
        crate->gameObject()->setLayer(layers.COLLISION_DETECTION);
        crate->gameObject()->AddComponent<Engine::BoxCollider>();
        auto* handler = crate->gameObject()->AddComponent<WorldObjectCollisionHandler>();
        handler->AddCastReceiver(crate->gameObject()->AddComponent<WorldObjectCastReceiver>());
        crate->AddController(handler);
        objects.push_back(crate);
    }
    for (int i = 0; i < 30; ++i) {
        // Six columns by five rows, 1 apart: x from -3 to 2 and z from -2 to 2.
        WorldObject* zone = SensedObject("Zone" + std::to_string(i),
                                         {static_cast<float>(i % 6) - 3.0f, 0, static_cast<float>(i / 6) - 2.0f});
        // The sphere sits on a child with the detection layer, while the receiver is added to the
        // zone's own object.
        Engine::GameObject* volume = Engine::GameObject::Create("Volume");
        volume->transform()->SetParent(zone->transform(), false);
        volume->setLayer(layers.DETECTION);
        volume->AddComponent<Engine::SphereCollider>()->setRadius(1.0f);
        auto* receiver = zone->gameObject()->AddComponent<WorldObjectZoneDetectionReceiver>();
        zone->AddController(receiver);
        objects.push_back(zone);
    }
    for (WorldObject* object : objects) object->Initialize();

    // Starts beyond the first crate of the row, whose centre is at x -9, and ends at x 10, beyond
    // the last one at x 9.
    const Bench::SweepTruck sweep = Bench::MakeSweepTruck({-10, 0, 1});
    Engine::GameObject* root = sweep.Root;
    Character* truck = sweep.Truck;
    CollisionController* collisions = sweep.Collisions;
    auto* zones = root->AddComponent<ZoneDetectionCasterController>();
    // Covers every zone from the truck's final position: the farthest centre, x -3 and z -2, is
    // about 13.3 away from x 10, z 1.
    zones->SetZoneRadius(15.0f);
    truck->AddCharacterController(zones);
    Engine::Application::Tick(1.0f / 60.0f);
    truck->Initialize(true, true);
    // Updated once here and once after the move, so that the controller has seen both ends of the
    // row before it casts.
    collisions->UpdateController(1.0f / 60.0f);
    root->transform()->setPosition({10, 0, 1});  // the sweep runs back along the row
    Engine::Application::Tick(1.0f / 60.0f);
    collisions->UpdateController(1.0f / 60.0f);
    zones->Cast();  // enters the zones once: the query holds 20 of the 30 in range
    if (zones->CurrentDetectedZones().size() != ZoneDetectionCasterController::MAX_COLLIDERS)
        state.SkipWithError("the zones are not in range");

    Bench::MeasureAllocations(state, [&] {
        collisions->DoCollisionCast();
        zones->Cast();
    });
    // 130 is the 100 crates plus the 30 zones, the objects in the scene and not the number hit.
    state.SetItemsProcessed(state.iterations() * 130);
    truck->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_SandboxCollisionAndZoneCast);

}  // namespace
