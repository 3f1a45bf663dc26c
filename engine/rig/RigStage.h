// The stages of a virtual camera's update, in the order they run: the body
// places the camera, the aim turns it, noise shakes it, and the last stage
// finishes the state. Extensions are called after each.
#pragma once

#include "engine/content/EnumNames.h"

namespace Engine::Rig {

#define eStage_LIST(X) X(Body, 0) X(Aim, 1) X(Noise, 2) X(Finalize, 3)
ENGINE_ENUM(eStage, int, eStage_LIST)

}  // namespace Engine::Rig
