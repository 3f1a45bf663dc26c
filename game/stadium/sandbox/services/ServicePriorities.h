// The three orders of the sandbox's services: initialised by ascending
// initialisation priority, updated by ascending update priority and cleaned
// up by ascending clean-up priority. These are the sandbox's own
// enumerations, other types than the game's of the same names.
#pragma once

#include "engine/content/EnumNames.h"

namespace KOVA::Services {

// clang-format off
#define KOVA_SERVICE_INITIALIZATION_PRIORITY_LIST(X)                                  \
    X(MaterialDuplicator, 0) X(SandboxTierHandler, 1) X(Timescale, 2) X(Character, 3) \
    X(TouchNavigation, 4) X(WorldObject, 5) X(Camera, 6) X(StadiumCameraShake, 7)     \
    X(SandboxVFXHandler, 8)
ENGINE_ENUM(eServiceInitializationPriority, int, KOVA_SERVICE_INITIALIZATION_PRIORITY_LIST)

#define KOVA_SERVICE_UPDATE_PRIORITY_LIST(X)                                          \
    X(MaterialDuplicator, 0) X(SandboxTierHandler, 1) X(Timescale, 2) X(Character, 3) \
    X(TouchNavigation, 4) X(WorldObject, 5) X(Camera, 6) X(StadiumCameraShake, 7)     \
    X(SandboxVFXHandler, 8)
ENGINE_ENUM(eServiceUpdatePriority, int, KOVA_SERVICE_UPDATE_PRIORITY_LIST)

#define KOVA_SERVICE_CLEAN_UP_PRIORITY_LIST(X)                                              \
    X(MaterialDuplicator, 0) X(SandboxTierHandler, 1) X(Character, 2) X(TouchNavigation, 3) \
    X(WorldObject, 4) X(Camera, 5) X(StadiumCameraShake, 6) X(Timescale, 7)                 \
    X(SandboxVFXHandler, 8)
ENGINE_ENUM(eServiceCleanUpPriority, int, KOVA_SERVICE_CLEAN_UP_PRIORITY_LIST)
// clang-format on

}  // namespace KOVA::Services
