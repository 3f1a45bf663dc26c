/*
 * Makes navigation known to content and to the frame loop in one guarded call, with the physics
 * types registered ahead of its own.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBakeSettings.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDetour.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

void RegisterNavigationTypes() {
    // The function's own address is the key, so a repeated call returns here and does not add a
    // second frame step.
    if (!Engine::FirstRegistration(&RegisterNavigationTypes)) return;  // reached from every library above
    RegisterPhysicsTypes();
    TypeRegistry::Register<NavMeshData, DataAsset>("NavMeshData");
    TypeRegistry::Register<NavMeshAgent, Behaviour>("NavMeshAgent");
    TypeRegistry::Register<NavMeshBakeSettings, Component>("NavMeshBakeSettings");
    NavMeshWorld::Get();  // its reset hook in place
    // The lambda captures nothing: it fetches the world and the delta time anew on each run.
    PlayerLoop::AddDefaultStep(
        PlayerLoopPhase::PreLateUpdate, PlayerLoop::Place::First,
        {std::string(kNavMeshAgentsStepTag), [] { NavMeshWorld::Get().Step(Time::deltaTime()); }});
}

}  // namespace Engine
