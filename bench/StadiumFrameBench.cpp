// One stadium frame: a level of 300 world objects and 60 rigid-body props
// (stacked boxes that settle), a crane cycling its poses, one truck driving
// back and forth on the arena's navigation mesh; the engine's frame (the
// fixed physics step, the agents, the tweens), the sandbox services' update
// and late update and the stadium mode context's update.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "bench/SandboxBenchWorldObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/stadium/props/CraneRotationController.h"
#include "game/stadium/props/StackableRigidbodyController.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MonsterTruckStadiumState.h"
#include "game/stadium_mode/StadiumModeTypes.h"

namespace {

using namespace KOVA::Characters;
using namespace KOVA::WorldObjects;

// Assembles a complete stadium scene and measures one combined frame of it. World objects and
// characters are driven through their services, which are published in the Locator and initialized
// before use, while physics, navigation and other engine work advance through Application::Tick.
// The mode context is built from an in-memory template and updated by hand. Everything is stepped
// with this one fixed time, so the simulated motion does not depend on how fast the machine runs.
constexpr float kFrame = 1.0f / 60.0f;

/// A stadium state with nothing of its own: the frame measures the context.
class BenchPlainStadiumState : public RXN::MonsterTruckStadiumState {};

/// The stadium mode context with one plain state, started in it.
RXN::MonsterTruckStadiumContext* ModeContext(std::unique_ptr<Engine::GameObject>& keep) {
    // Describes the context and its single state as template data. The reference States/PLAY is
    // the path to the grandchild object carrying the state component, and the ID given there is
    // the name later passed to SetState. The engine update and the automatic start are switched
    // off, as the benchmark starts the context and updates it itself.
    const nlohmann::json document = {
        {"name", "Mode"},
        {"components",
         {{{"type", "RXN.MonsterTruckStadiumContext"},
           {"fields",
            {{"m_UseEngineUpdate", false},
             {"m_StartMachineOnInitialize", false},
             {"m_States", {{{"ref", "States/PLAY"}, {"component", "StadiumFrameBench.PlainState"}}}}}}}}},
        {"children",
         {{{"name", "States"},
           {"children",
            {{{"name", "PLAY"},
              {"components",
               {{{"type", "StadiumFrameBench.PlainState"},
                 {"fields", {{"m_MonsterTruckStadiumModeStateID", "PLAY"}}}}}}}}}}}}};
    // Ownership goes to the caller's pointer, so the template outlives this function; the returned
    // context belongs to the instance made from it.
    keep = Engine::Content::BuildTemplate(document, "StadiumFrameBench");
    auto* context = Engine::Instantiate(keep.get())->GetComponent<RXN::MonsterTruckStadiumContext>();
    // The null result is passed on, and the caller checks for it before each use of the context.
    if (context == nullptr) return nullptr;
    context->Initialize();
    context->SetState("PLAY");
    return context;
}

void BM_StadiumFrame(benchmark::State& state) {
    Bench::StartApplication(RXN::RegisterStadiumModeTypes);
    // The template names this type by string, so it has to be registered before ModeContext builds
    // the document.
    Engine::TypeRegistry::Register<BenchPlainStadiumState, RXN::MonsterTruckStadiumState>(
        "StadiumFrameBench.PlainState");
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    Engine::Application::Tick(kFrame);
    auto mesh = Engine::Content::LoadAsset<Engine::NavMeshData>("Navigation/Stadium/MTStadium-TestArena");
    // The navigation system receives a raw pointer, so the local shared pointer must stay alive
    // until the mesh data is removed at the end.
    if (!mesh || !Engine::NavMesh::AddNavMeshData(mesh.get()).valid()) state.SkipWithError("no arena mesh");
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    // A box of height 1 centred at -0.5 puts its upper face at y = 0, the level the objects are
    // placed on.
    ground->transform()->setPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->setSize({60, 1, 60});

    auto* worldObjects = Engine::GameObject::Create("WorldObjectService")->AddComponent<WorldObjectService>();
    KOVA::Services::Locator::Set(worldObjects);
    worldObjects->Initialize();
    // Lays the objects out in 15 rows of 20, with x from -15 to 13.5 and z from 20 to 34. Object
    // 25 is column 5 of row 1, at (-7.5, 0, 21).
    for (int i = 0; i < 300; ++i)
        Bench::MakeIdleWorldObject("WorldObject" + std::to_string(i),
                                   {-15.0f + static_cast<float>(i % 20) * 1.5f, 0, 20.0f + static_cast<float>(i / 20)})
            ->TryInitialize();
    // 60 props: twenty stacks of three boxes, held until they settle.
    for (int i = 0; i < 60; ++i) {
        // Three consecutive props share a stack, and i % 3 gives their level at heights 0.5, 1.5
        // and 2.5. Stacks 0 to 9 stand at z = 4 and 10 to 19 at z = 10. Prop 31 is in stack 10 at
        // level 1, so it starts at (-14, 1.5, 10).
        const int stack = i / 3;
        WorldObject* prop = Bench::MakeIdleWorldObject("Prop" + std::to_string(i),
                                                       {-14.0f + static_cast<float>(stack % 10) * 3.0f,
                                                        0.5f + static_cast<float>(i % 3), (stack < 10 ? 4.0f : 10.0f)});
        prop->gameObject()->AddComponent<Engine::BoxCollider>();
        auto* body = prop->gameObject()->AddComponent<Engine::Rigidbody>();
        auto* stackable = prop->gameObject()->AddComponent<RXN::WorldObjects::StackableRigidbodyController>();
        stackable->SetRigidbody(body);
        stackable->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation, Engine::RigidbodyConstraints::None);
        // The controller is configured and attached before TryInitialize, so it is already part of
        // the object at that point.
        prop->AddController(stackable);
        prop->TryInitialize();
    }
    // 300 plain objects plus 60 props.
    if (worldObjects->UpdateOrder().size() != 360) state.SkipWithError("the objects did not register");

    // The crane, cycling three poses.
    Engine::GameObject* craneRoot = Engine::GameObject::Create("Crane");
    auto* crane = craneRoot->AddComponent<RXN::WorldObjects::CraneRotationController>();
    Engine::GameObject* cab = Engine::GameObject::Create("Cab");
    cab->transform()->SetParent(craneRoot->transform(), false);
    Engine::GameObject* arm = Engine::GameObject::Create("Arm");
    arm->transform()->SetParent(cab->transform(), false);
    crane->SetParts(cab->transform(), arm->transform(), nullptr, nullptr, nullptr);
    // Yaw also sets the arm's pitch: 0, 120 and 240 degrees give 0, 6 and 12. The cycle is started
    // only after all three poses are in the list.
    for (float yaw : {0.0f, 120.0f, 240.0f}) {
        RXN::WorldObjects::CraneMovement movement;
        movement.Position.CabRotation = {0, yaw, 0};
        movement.Position.ArmRotation = {yaw / 20.0f, 0, 0};
        movement.HoldDuration = 0.5f;
        crane->CraneMovements().push_back(movement);
    }
    crane->StartCraneMovementCycle();

    // One truck driving between two points.
    auto stats = std::make_shared<StatsModifiers>();
    stats->m_DefaultSpeed = 6.0f;
    Engine::GameObject* root = Engine::GameObject::Create("Truck");
    // Equal to ends[1] below, so the first target, ends[0], lies a full leg away.
    root->transform()->setPosition({-8, 0, -8});
    auto* agent = root->AddComponent<Engine::NavMeshAgent>();
    agent->setSpeed(6.0f);
    auto* truck = root->AddComponent<Character>();
    auto definition = std::make_shared<CharacterDefinition>();
    definition->m_CharacterName = eCharacterName::Trundax;
    truck->SetCharacterDefinition(definition);
    auto* navigation = root->AddComponent<NavigationController>();
    navigation->SetAgent(agent);
    auto* speed = root->AddComponent<CharacterSpeedController>();
    speed->SetStatsModifiers(stats);
    truck->AddCharacterController(navigation);
    truck->AddCharacterController(speed);
    auto* capsule = root->AddComponent<Engine::CapsuleCollider>();
    capsule->setCenter({0, 0.9f, 0});
    capsule->setRadius(0.9f);
    capsule->setHeight(2.0f);
    capsule->setDirection(2);
    // Kinematic, so forces and contacts do not push the truck; its motion comes from navigation.
    root->AddComponent<Engine::Rigidbody>()->setIsKinematic(true);
    auto* characters = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
    KOVA::Services::Locator::Set(characters);
    // The service is given its character list before it is initialized, and the truck is
    // initialized before it becomes the current character.
    characters->SetCharactersInScene({truck});
    characters->Initialize();
    truck->Initialize(true, true);
    characters->SetAsCurrentCharacter(truck);

    // Declared in this scope so that the template stays alive for the whole measurement.
    std::unique_ptr<Engine::GameObject> modeTemplate;
    RXN::MonsterTruckStadiumContext* mode = ModeContext(modeTemplate);
    // SkipWithError marks the run as failed but does not leave the function, which is why the
    // later uses of mode test for null.
    if (mode == nullptr) state.SkipWithError("no mode context");

    // The ends are 16 units apart. At speed 6 a frame covers at most 0.1 units, so a leg takes at
    // least 160 frames and most frames only drive.
    const Engine::Vector3 ends[] = {{-8, 0, 8}, {-8, 0, -8}};
    int leg = 0;
    bool moving = false;
    navigation->MoveTo(ends[leg], moving, false, true);
    Bench::MeasureAllocations(state, [&] {
        // Arrival is tested before the tick, so a new leg is already requested when the agents
        // next move. 1 - leg switches the index between 0 and 1.
        if (navigation->HasReachedDestination()) {
            leg = 1 - leg;
            navigation->MoveTo(ends[leg], moving, false, true);
        }
        // The engine moves first, then both services and the mode update, and the late updates
        // come last, after all regular updates of the frame.
        Engine::Application::Tick(kFrame);
        characters->UpdateService(kFrame);
        worldObjects->UpdateService(kFrame);
        if (mode != nullptr) mode->UpdateContext(kFrame);
        characters->LateUpdateService(kFrame);
        worldObjects->LateUpdateService(kFrame);
    });
    state.SetItemsProcessed(state.iterations());
    // Takes things down from the top: the mode and the services go while their scene objects still
    // exist, then the navigation data, and the application is reset last.
    if (mode != nullptr) mode->Cleanup();
    worldObjects->CleanUp();
    characters->CleanUp();
    Engine::NavMesh::RemoveAllNavMeshData();
    Engine::Application::Reset();
}
BENCHMARK(BM_StadiumFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
