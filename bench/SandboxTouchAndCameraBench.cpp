// Two per-frame costs of the sandbox on its test arena: touch navigation
// with a finger held (the camera ray into the 50-hit buffer, sorted, the
// truck re-aimed, the hold marker snapped to the terrain, the receivers'
// cast) and one camera update with ten zone colliders around the truck.
// Neither may allocate.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/cameras/CameraZone.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterDefinition.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterState.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"

namespace {

using namespace KOVA::Characters;

// Measures two sandbox services around one current truck: touch navigation while a finger is held,
// and the camera service while the truck stands inside many zones. Both benchmarks use the same
// helper, which builds the truck with a state that accepts every move and publishes its character
// service through the locator. That has to happen before the measured service is initialised. Each
// benchmark runs some unmeasured updates first to reach a steady state, and checks afterwards that
// this state really held.
constexpr float kBenchFrame = 1.0f / 60.0f;

/// Accepts every move and shows the markers, as the truck's moving state does.
class BenchMovingState : public CharacterState {
public:
    // Passes the destination on to the touch service, which is how the markers get updated during
    // the measured frames. The null test matters because the truck is also used by the camera
    // benchmark, which registers no touch service; the move is accepted there all the same.
    bool TryManualMove(Engine::Vector3 destination, bool isNewTouch, bool) override {
        if (auto* navigation = KOVA::Services::Locator::Get<KOVA::Services::TouchNavigationService>())
            navigation->UpdateDestinationVisual(true, isNewTouch, destination, false);
        return true;
    }
};

/// An initialised truck at the point, the current one of a new character service.
Character* CurrentTruck(Engine::Vector3 at) {
    Engine::GameObject* root = Engine::GameObject::Create("Truck");
    root->transform()->setPosition(at);
    auto* character = root->AddComponent<Character>();
    character->SetCharacterDefinition(std::make_shared<CharacterDefinition>());
    auto* context = root->AddComponent<CharacterContext>();
    // Character and context each need a reference to the other, so both setters are called before
    // the character is initialised.
    context->SetCharacter(character);
    character->SetCharacterContext(context);
    Engine::GameObject* node = Engine::GameObject::Create("IDLE");
    node->transform()->SetParent(root->transform(), false);
    auto* state = node->AddComponent<BenchMovingState>();
    state->SetCharacterStateID("IDLE");
    context->SetInitialState(state);
    Engine::GameObject* anchor = Engine::GameObject::Create("LookAt");
    anchor->transform()->SetParent(root->transform(), false);
    character->SetLookAtAnchor(anchor->transform());
    // State, context and look-at anchor are all in place by now. The character service is created
    // only after this, and is given a truck that is already initialised.
    character->Initialize(true, false);
    auto* characters = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
    KOVA::Services::Locator::Set(characters);
    characters->SetCharactersInScene({character});
    characters->Initialize();
    return character;
}

void BM_SandboxTouchNavigationHeldFinger(benchmark::State& state) {
    Bench::StartApplication(KOVA::RegisterSandboxTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    // A fixed resolution makes the projected finger position below the same on every machine.
    Engine::Screen::SetResolution(1024, 768);
    Engine::SceneManager::LoadScene("SandboxTestArena");
    Engine::Application::Tick(kBenchFrame);
    // With the cart switched off, whatever it drives stays put, so the finger's pixel keeps
    // pointing at the same spot on the ground.
    Engine::GameObject::Find("CameraCart")->GetComponent<Engine::Rig::DollyCart>()->setEnabled(false);
    auto* camera = Engine::GameObject::Find("GameplayCamera")->GetComponent<Engine::Camera>();
    Tamsel::Cameras::CameraManager::Init();
    Tamsel::Cameras::CameraManager::Instance()->RegisterCamera("GameplayCamera", camera, false);
    // The truck and its character service must exist before the scene's services are initialised
    // two lines further on.
    CurrentTruck({0, 0, 4});
    auto* handler = Engine::GameObject::Find("Services")->GetComponent<KOVA::SandboxServicesHandler>();
    handler->InitializeServices();
    auto* navigation = KOVA::Services::Locator::Get<KOVA::Services::TouchNavigationService>();
    // Leaves at once, because the following lines use both the service and its touch component.
    if (navigation == nullptr || navigation->TouchComponent() == nullptr) {
        state.SkipWithError("no touch navigation on the arena");
        return;
    }
    // Works backwards from a ground point to the pixel that shows it, so the camera ray through
    // the finger comes back to x 5, z 8, about 6.4 units from the truck. The depth in the result
    // is not needed.
    const Engine::Vector3 pixel = camera->WorldToScreenPoint({5, 0, 8});
    Tamsel::Input::TouchEvent finger;
    finger.Position = {pixel.x, pixel.y};
    navigation->TouchComponent()->FingerBegin(finger);                    // the finger goes down and stays
    // 30 updates of 1/60 s hold the finger for half a second.
    for (int i = 0; i < 30; ++i) navigation->UpdateService(kBenchFrame);  // past the tap time: a hold
    Bench::MeasureAllocations(state, [&] { navigation->UpdateService(kBenchFrame); });
    // Without this check, a finger that was released or a marker that stayed hidden would give a
    // fast but meaningless result.
    if (!navigation->IsTouching() || !navigation->HoldMoveVisual()->gameObject()->activeSelf())
        state.SkipWithError("the finger is not held with its marker");
    handler->CleanUpServices();
    Engine::Application::Reset();
}
BENCHMARK(BM_SandboxTouchNavigationHeldFinger);

void BM_SandboxCameraUpdateTenZones(benchmark::State& state) {
    Bench::StartApplication(KOVA::RegisterSandboxTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    Engine::GameObject* main = Engine::GameObject::Create("GameplayCamera");
    auto* brain = main->AddComponent<Engine::Rig::CameraBrain>();
    auto* defaultCamera = Engine::GameObject::Create("Default")->AddComponent<Engine::Rig::VirtualCamera>();
    CurrentTruck({0, 0, 0});
    auto* service = Engine::GameObject::Create("Cameras")->AddComponent<KOVA::SandboxCameraService>();
    service->SetMainCamera(main->AddComponent<Engine::Camera>());
    service->SetFramerigBrain(brain);
    service->SetDefaultVirtualCamera(defaultCamera);
    service->SetVirtualCamerasAnchor(Engine::GameObject::Create("VirtualCameras")->transform());
    // Published and initialised before the zones are, so a zone that looks the service up in its
    // own initialisation can find it.
    KOVA::Services::Locator::Set(service);
    service->Initialize();
    // The lookup by name depends on the physics settings loaded at the top.
    const int layer = Engine::LayerMask::NameToLayer("PerspectiveCamera");
    // Uses the service's own capacity as the count, so the zones fill its collider buffer exactly.
    for (int i = 0; i < KOVA::SandboxCameraService::ZONE_COLLIDER_CAPACITY; ++i) {
        Engine::GameObject* node = Engine::GameObject::Create("Zone" + std::to_string(i));
        node->setLayer(layer);
        // Shifts each zone by 0.1 yet keeps the truck at the origin inside all of them: the last
        // box is centred at x 0.9 and, being 4 wide, spans -1.1 to 2.9.
        node->transform()->setPosition({0.1f * static_cast<float>(i), 0, 0});
        auto* collider = node->AddComponent<Engine::BoxCollider>();
        collider->setSize({4, 4, 4});
        auto* zone = node->AddComponent<KOVA::Zones::CameraZone>();
        // Priorities cycle through 0, 1 and 2, so zones 2, 5 and 8 tie for the highest number and
        // the service has equal candidates to choose between.
        zone->SetPriority(i % 3);
        zone->SetCollider(collider);
        zone->SetVirtualCamera(Engine::GameObject::Create("ZoneCamera")->AddComponent<Engine::Rig::VirtualCamera>());
        zone->Initialize();
    }
    Engine::Application::Tick(kBenchFrame);
    // Lets the first choice of a zone happen outside the measurement, which then sees only
    // repeated updates with the truck standing still.
    for (int i = 0; i < 3; ++i) service->UpdateService(kBenchFrame);
    Bench::MeasureAllocations(state, [&] { service->UpdateService(kBenchFrame); });
    if (service->LiveZone() == nullptr) state.SkipWithError("no zone is live");
    service->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_SandboxCameraUpdateTenZones);

}  // namespace
