/*
 * Ties the native bridge into the engine's life cycle: pending native calls are delivered first in
 * PreUpdate, and an engine reset clears those calls, then the Java registry, then the native
 * functions.
 */
#include "engine/platform/PlatformTypes.h"

#include <string>

#include "engine/Application.h"
#include "engine/PlayerLoop.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCalls.h"
#include "engine/platform/NativeFunctions.h"

namespace Engine {

void RegisterPlatformTypes() {
    Internal::HookPlatformReset();
    PlayerLoop::AddDefaultStep(PlayerLoopPhase::PreUpdate, PlayerLoop::Place::First,
                               {std::string(NativeCalls::kDeliverStepTag), [] { NativeCalls::DeliverPending(); }});
}

void Internal::HookPlatformReset() {
    Application::AddResetHook("Engine.Platform", [] {
        NativeCalls::Clear();
        JavaBridge::Clear();
        NativeFunctions::Clear();
    });
}

}  // namespace Engine
