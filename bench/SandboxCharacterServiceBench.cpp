// The character service's frame with six trucks on the arena's navigation
// mesh: the trucks' controllers (navigation, speed, body, wheels) in one
// update and one late update, the shadow positions sorted and written, and
// one engine frame that steps the agents.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/Physics.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/characters/WheelsController.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace {

using namespace KOVA::Characters;

// Builds six trucks that share one set of stats, gives each a navigation agent and four
// controllers, and measures the frame that moves them. The layer settings and the mesh are loaded
// before any agent exists, and the character service is published and initialised before the
// trucks are, so each later step finds what the earlier one set up. A destination for every truck
// comes last. A measured pass then ticks the engine first and runs the service's update and late
// update after it.
void BM_SandboxCharacterService6(benchmark::State& state) {
    Bench::StartApplication(KOVA::RegisterSandboxTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // the sandbox's layer names
    Engine::Application::Tick(1.0f / 60.0f);
    auto mesh = Engine::Content::LoadAsset<Engine::NavMeshData>("Navigation/Stadium/MTStadium-TestArena");
    // The null test comes first, so a failed load never reaches the call that uses the pointer.
    // SkipWithError only marks the run as failed and does not leave the function. The local handle
    // lasts until the function ends, which keeps the mesh data alive through all measured frames.
    if (!mesh || !Engine::NavMesh::AddNavMeshData(mesh.get()).valid()) state.SkipWithError("no arena mesh");
    auto stats = std::make_shared<StatsModifiers>();
    stats->m_DefaultSpeed = 6.0f;
    std::vector<Character*> trucks;
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject* root = Engine::GameObject::Create("Truck" + std::to_string(i));
        // Spaces the trucks 3 units apart along one edge: x runs -8, -5, -2, 1, 4, 7 at z -8.
        root->transform()->setPosition({-8.0f + 3.0f * static_cast<float>(i), 0, -8});
        auto* agent = root->AddComponent<Engine::NavMeshAgent>();
        auto* character = root->AddComponent<Character>();
        auto definition = std::make_shared<CharacterDefinition>();
        // Starts at 1, so the six trucks carry the distinct names 1 to 6.
        definition->m_CharacterName = static_cast<eCharacterName>(i + 1);
        character->SetCharacterDefinition(definition);
        auto* navigation = root->AddComponent<NavigationController>();
        navigation->SetAgent(agent);
        auto* speed = root->AddComponent<CharacterSpeedController>();
        speed->SetStatsModifiers(stats);
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(root->transform(), false);
        auto* local = root->AddComponent<LocalTransformController>();
        local->SetLocalTransform(body->transform());
        auto* wheels = root->AddComponent<WheelsController>();
        // The same body transform goes into both wheel lists and is also the local controller's
        // target, so one child object serves all of them.
        wheels->SetWheels({body->transform()}, {body->transform()});
        wheels->SetForceUpdateWheels(true);
        // The list type is spelled out because the four pointers have different types, from which
        // a plain braced list could not deduce a common one.
        for (BaseCharacterController* controller :
             std::initializer_list<BaseCharacterController*>{navigation, speed, local, wheels})
            character->AddCharacterController(controller);
        trucks.push_back(character);
    }
    auto* service = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
    KOVA::Services::Locator::Set(service);
    service->SetCharactersInScene(trucks);
    service->Initialize();
    for (Character* truck : trucks) truck->Initialize(true, true);
    for (Character* truck : trucks) {
        bool moving = false;
        // All trucks head for one point, 16 units further along z.
        truck->GetCharacterController<NavigationController>()->MoveTo({0, 0, 8}, moving, false, true);
    }
    Bench::MeasureAllocations(state, [&] {
        Engine::Application::Tick(1.0f / 60.0f);
        service->UpdateService(1.0f / 60.0f);
        service->LateUpdateService(1.0f / 60.0f);
    });
    // Counts one item per truck and pass, so the reported rate is trucks per second.
    state.SetItemsProcessed(state.iterations() * 6);
    service->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_SandboxCharacterService6);

}  // namespace
