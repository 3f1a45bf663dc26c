// Six cars' body animations each frame (wheels, stunt, body animator,
// special-piece effects, drift swing with its particles, vortex warp) with
// the effect requests of a race frame routed by kind to effects on four
// tyres; this should allocate nothing.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/vehicles/VehicleStatConstants.h"
#include "game/stage/GameStageTypes.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VFXTypeToParticleSystems.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehicleStuntController.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"
#include "game/vehicles/VehicleWarpToVortexAnimator.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;
using VFX = GameEnums::eVFXType;

// Times one visual frame for a row of cars assembled entirely in code. CarVisualsScene creates one
// set of stat constants that all the cars share, and MakeVisualCar builds each car's node tree,
// wires its controllers and initialises them. VisualFrame then advances every car's animations and
// particle handler and issues the effect requests. The benchmark warms the scene up before it
// measures, and the scene's destructor cleans up the cars before it resets the application.
constexpr int kVisualCars = 6;
constexpr float kVisualFrame = 1.0f / 60.0f;
// These must equal "Tyre" plus the suffixes given to the wheel lambda in MakeVisualCar, because
// effects refer to their places by name; rename one side and the other has to follow.
constexpr const char* kTyres[] = {"TyreFL", "TyreFR", "TyreRL", "TyreRR"};

// Plain pointers to components on the car's game object; nothing here owns or frees them, so they
// are of no use after the application is reset.
struct VisualCar {
    VehicleComponent* car = nullptr;
    TRVehicleBase* follower = nullptr;
    VehicleAnimationController* animations = nullptr;
};

// Returns the transform rather than the object so that a call's result can serve as the parent of
// the next one.
Engine::Transform* Node(const char* name, Engine::Transform* parent) {
    return Engine::GameObject::Create(name, parent)->transform();
}

/// A mapping of the kind whose one effect is copied onto the four tyres.
void TyreEffect(Engine::Transform* visual, VFX type) {
    auto* mapping = Node("Effect", visual)->gameObject()->AddComponent<VFXTypeToParticleSystems>();
    mapping->m_VFXType = type;
    ParticleSystemToTransform effect;
    // The template hangs under the mapping's own node, apart from the tyres it is copied to.
    effect.m_ParticleSystem =
        Node("Template", mapping->transform())->gameObject()->AddComponent<Engine::ParticleSystem>();
    for (const char* tyre : kTyres) effect.m_TransformNames.emplace_back(tyre);
    // The list takes a copy, so the system and all four names have to be filled in before this.
    mapping->m_Effects.push_back(effect);
}

// Builds one complete car in dependency order: definition and constants, follower and controller,
// node tree, animation parts, effects, and only then the Initialize calls that work on them. A
// part added after those calls would not be there when they run.
VisualCar MakeVisualCar(int index, const std::shared_ptr<VehicleStatConstants>& constants) {
    VisualCar made;
    Engine::GameObject* root = Engine::GameObject::Create("Car");
    root->transform()->setPosition({3.0f * static_cast<float>(index), 0.0f, 0.0f});
    made.car = root->AddComponent<VehicleComponent>();
    made.car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
    // Each car has its own definition, but all of them point to the same constants object.
    made.car->GetVehicleDefinition()->m_VehicleStats.m_VehicleStatsConstants = constants;
    made.follower = root->AddComponent<TRVehicleBase>();
    // The link is made in both directions: the follower knows its car, and the car knows its
    // follower.
    made.follower->SetVehicleComponent(made.car);
    made.car->SetVehicleBase(made.follower);
    auto* controller = root->AddComponent<VehicleController>();
    made.car->SetVehicleController(controller);

    Engine::Transform* visual = Node("Visual", root->transform());
    made.car->SetVisual(visual->gameObject());
    auto* accessor = visual->gameObject()->AddComponent<VehicleVisualElementsAccessor>();
    // Makes one wheel as a chain of root, pivot, spin and tyre. The tyre is the innermost node, so
    // it inherits both the pivot's and the spin's rotation; "FL" yields a tyre called "TyreFL".
    const auto wheel = [&](CarWheelsData::CarWheelTransforms& w, const char* name) {
        w.m_WheelRoot = Node(name, visual);
        w.m_WheelPivot = Node("Pivot", w.m_WheelRoot.get());
        w.m_WheelRotation = Node("Spin", w.m_WheelPivot.get());
        accessor->m_AllVisualTransforms.emplace_back(
            Node((std::string("Tyre") + name).c_str(), w.m_WheelRotation.get()));
    };
    wheel(accessor->m_CarWheels.m_FrontLeftWheel, "FL");
    wheel(accessor->m_CarWheels.m_FrontRightWheel, "FR");
    wheel(accessor->m_CarWheels.m_RearLeftWheel, "RL");
    wheel(accessor->m_CarWheels.m_RearRightWheel, "RR");
    // The radii go in before the circumferences are validated; a wheel of radius 0.3 covers about
    // 1.88 units in a turn.
    accessor->m_FrontWheelsRadius = accessor->m_RearWheelsRadius = 0.3f;
    accessor->ValidateCircumferences();
    // Each node from here to the shell is the child of the one before, so drift, wheelie, stunt
    // and vortex motions add up on the shell. The wheels hang from the visual node instead and do
    // not inherit them.
    accessor->m_RootTransform = Node("Root", visual);
    accessor->m_DriftAnchor = Node("Drift", accessor->m_RootTransform.get());
    accessor->m_WheelieAnchor = Node("Wheelie", accessor->m_DriftAnchor.get());
    accessor->m_AnimationXTransform = Node("AnimX", accessor->m_WheelieAnchor.get());
    accessor->m_AnimationYTransform = Node("AnimY", accessor->m_AnimationXTransform.get());
    accessor->m_AnimationZTransform = Node("AnimZ", accessor->m_AnimationYTransform.get());
    accessor->m_VortexAnimatorTransform = Node("Vortex", accessor->m_AnimationZTransform.get());
    accessor->m_ShellTransformInfo.m_ShellTransform = Node("Shell", accessor->m_VortexAnimatorTransform.get());
    accessor->m_ShellTransformInfo.m_MinLocalEulerAngles = Vector3(-10, 0, -8);
    accessor->m_ShellTransformInfo.m_MaxLocaleulerAngles = Vector3(10, 0, 8);
    // Stays after the wheel calls, which fill the list of visual transforms with the tyres.
    accessor->BuildTransformMap();

    Engine::GameObject* node = visual->gameObject();
    made.animations = node->AddComponent<VehicleAnimationController>();
    made.animations->SetVehicleVisualElementsAccessor(accessor);
    made.animations->m_WheelsController = node->AddComponent<VehicleWheelsController>();
    made.animations->m_DriftController = node->AddComponent<VehicleDriftController>();
    made.animations->m_StuntController = node->AddComponent<VehicleStuntController>();
    made.animations->m_WheelieController = node->AddComponent<VehicleWheelieController>();
    made.animations->m_VehicleWarpToVortexAnimator = node->AddComponent<VehicleWarpToVortexAnimator>();
    for (VFX type : {VFX::DRIFTING, VFX::ON_ROAD_VFX, VFX::BOOSTING}) TyreEffect(visual, type);
    made.car->GetVehicleStatsHandler().RefreshVehicleStats(&made.car->GetVehicleDefinition()->m_VehicleStats);
    // Even cars turn at half their maximum speed one way and odd cars the other way, so both drift
    // directions are exercised.
    made.follower->SetCurrentRotationSpeed(made.follower->MaxRotationSpeedABS() * (index % 2 == 0 ? 0.5f : -0.5f));
    made.car->GetVehicleSimulationController().Initialize(made.car);
    made.animations->Initialize(controller, made.car);
    made.car->GetVehicleParticleSystemHandler().Initialize(made.car);
    return made;
}

struct CarVisualsScene {
    CarVisualsScene() {
        Bench::StartApplication(RegisterGameStageTypes);
        auto input = Engine::DataAsset::CreateInstance<VehicleRaceInputData>();
        input->m_RotationSpeedToWheelRotation = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        // A straight line from 0 to 40, so an input of 0.5 reads as 20.
        input->m_RotationSpeedToDriftAngle = Engine::AnimationCurve::Linear(0, 0, 1, 40);
        input->m_RotationSpeedToCarShellAnimation = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        input->m_RotationSpeedToCameraTilt = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        input->m_WheelYRotationRange = {-30.0f, 20.0f};
        auto constants = Engine::DataAsset::CreateInstance<VehicleStatConstants>();
        constants->m_VehicleRaceInputData = input;
        for (int i = 0; i < kVisualCars; ++i) cars.push_back(MakeVisualCar(i, constants));
    }
    // The cars are cleaned up while their components still exist, then the application is reset.
    // The vector is destroyed after this body, but it holds only plain pointers, so nothing
    // touches a component by then.
    ~CarVisualsScene() {
        for (VisualCar& made : cars) {
            made.animations->CleanUp();
            made.car->GetVehicleParticleSystemHandler().CleanUp();
        }
        Engine::Application::Reset();
    }

    void VisualFrame() {
        // Counted up before use, so the first frame is 1 and the boost effect is toggled on frames
        // 30, 60, 90 and so on.
        ++frame;
        for (VisualCar& made : cars) {
            VehicleParticleSystemHandler& particles = made.car->GetVehicleParticleSystemHandler();
            made.animations->UpdateAnimations(2.5f, kVisualFrame);
            particles.UpdateHandler(kVisualFrame);
            particles.PlayParticles(VFX::ON_ROAD_VFX);
            particles.SetParticlesIntensity(VFX::ON_ROAD_VFX, 0.5f);
            if (frame % 30 == 0) particles.ToggleParticles(VFX::BOOSTING);
            particles.PlayParticles(VFX::CRASH);  // a kind the car does not show
        }
    }

    std::vector<VisualCar> cars;
    int frame = 0;
};

void BM_SixCarsBodyAnimationsAndEffects(benchmark::State& state) {
    CarVisualsScene scene;
    // Sixty steps of a sixtieth make one second and take in the toggles on frames 30 and 60, so
    // both have already happened once before measuring starts.
    for (int i = 0; i < 60; ++i) scene.VisualFrame();  // the drift swings out, buffers sized once
    Bench::MeasureAllocations(state, [&] { scene.VisualFrame(); });
    state.counters["cars"] = double(kVisualCars);
    // Reads the first car's drift effect after the run. The chain relies on MakeVisualCar adding a
    // DRIFTING mapping and on TyreEffect giving it one effect, at index 0.
    state.counters["tyre_systems"] = double(scene.cars[0]
                                                .car->GetVehicleParticleSystemHandler()
                                                .GetVFXTypeToParticleSystem(VFX::DRIFTING)
                                                ->m_Effects[0]
                                                .CurrentParticleSystems()
                                                .size());
}
BENCHMARK(BM_SixCarsBodyAnimationsAndEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
