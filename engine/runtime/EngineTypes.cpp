/*
 * Registers the types of the engine's libraries in one fixed sequence, from the UI to video.
 * FirstRegistration, keyed by this function's own address, lets only the first call through, so
 * repeated calls do nothing. Keep a library after those whose types it builds on.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/content/TypeRegistration.h"
#include "engine/gui/GUITypes.h"
#include "engine/motion/MotionTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/profiling/ProfilingTypes.h"
#include "engine/rig/RigTypes.h"
#include "engine/ui/UITypes.h"
#include "engine/video/VideoTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    if (!Engine::FirstRegistration(&RegisterEngineTypes)) return;  // reached from every library above
    RegisterUITypes();
    RegisterMotionTypes();
    RegisterRigTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterAudioTypes();
    RegisterGUITypes();
    RegisterProfilingTypes();
    RegisterPlatformTypes();
    RegisterVideoTypes();
}

}  // namespace Engine
