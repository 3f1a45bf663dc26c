/*
 * Puts the rig into the engine in three ways: a reset hook for its shared registries, a frame step
 * that updates the brains, and a registry entry for each component type. The motion and physics
 * types are registered first, then the hook and step, then the rig's own types. The hook is
 * guarded by a flag; the step and the types are handed over again on each call.
 */
#include "engine/rig/RigTypes.h"

#include "engine/Application.h"
#include "engine/PlayerLoop.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/motion/MotionTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/CameraOffset.h"
#include "engine/rig/ClearShot.h"
#include "engine/rig/CollisionExtension.h"
#include "engine/rig/Composer.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/ImpulseManager.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/MixingCamera.h"
#include "engine/rig/OrbitalTransposer.h"
#include "engine/rig/SmoothPath.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/TrackedDolly.h"
#include "engine/rig/Transposer.h"
#include "engine/rig/VirtualCamera.h"

namespace Engine {

namespace {

constexpr std::string_view kBrainStepTag = "Engine.Rig.BrainUpdate";

}  // namespace

void RegisterRigTypes() {
    using namespace Rig;
    RegisterMotionTypes();
    RegisterPhysicsTypes();
    // The flag lives as long as the process and the hook does not clear it, so an engine reset
    // followed by another call here still leaves a single hook.
    static bool s_HookAdded = false;
    if (!s_HookAdded) {
        s_HookAdded = true;
        // Brains, cameras and impulses are kept in state shared by the whole process, which would
        // otherwise carry over from before the reset.
        Application::AddResetHook("Engine.Rig", [] {
            CameraBrain::ResetRegistry();
            VirtualCameraBase::ResetRegistry();
            ImpulseManager::Reset();
        });
    }
    // After every late update (the late tweens included): the cameras see where things ended up.
    PlayerLoop::AddDefaultStep(PlayerLoopPhase::PreLateUpdate, PlayerLoop::Place::Last,
                               {std::string(kBrainStepTag), &CameraBrain::UpdateAllBrains});

    // The second template argument names the base, and each rig base is registered ahead of the
    // types that name it: Transposer before OrbitalTransposer, Composer before GroupComposer. The
    // string is given separately from the C++ name, so renaming a class leaves its registered name
    // as it was.
    TypeRegistry::Register<VirtualCameraBase, Behaviour>("VirtualCameraBase", eTypeFlags::NoFactory);
    TypeRegistry::Register<VirtualCamera, VirtualCameraBase>("VirtualCamera");
    TypeRegistry::Register<ClearShot, VirtualCameraBase>("ClearShot");
    TypeRegistry::Register<MixingCamera, VirtualCameraBase>("MixingCamera");
    TypeRegistry::Register<CameraBrain, Behaviour>("CameraBrain");

    // NoFactory, because the class has pure virtual methods and cannot be constructed; the same
    // holds for RigExtension below.
    TypeRegistry::Register<RigComponentBase, Behaviour>("RigComponentBase", eTypeFlags::NoFactory);
    TypeRegistry::Register<Transposer, RigComponentBase>("Transposer");
    TypeRegistry::Register<OrbitalTransposer, Transposer>("OrbitalTransposer");
    TypeRegistry::Register<FramingTransposer, RigComponentBase>("FramingTransposer");
    TypeRegistry::Register<TrackedDolly, RigComponentBase>("TrackedDolly");
    TypeRegistry::Register<Composer, RigComponentBase>("Composer");
    TypeRegistry::Register<GroupComposer, Composer>("GroupComposer");

    TypeRegistry::Register<RigExtension, Behaviour>("RigExtension", eTypeFlags::NoFactory);
    TypeRegistry::Register<CollisionExtension, RigExtension>("CollisionExtension");
    TypeRegistry::Register<ImpulseListener, RigExtension>("ImpulseListener");
    TypeRegistry::Register<CameraOffset, RigExtension>("CameraOffset");

    TypeRegistry::Register<TargetGroup, Behaviour>("TargetGroup");
    TypeRegistry::Register<ImpulseSource, Behaviour>("ImpulseSource");
    TypeRegistry::Register<SmoothPath, Behaviour>("SmoothPath");
    TypeRegistry::Register<DollyCart, Behaviour>("DollyCart");
}

}  // namespace Engine
