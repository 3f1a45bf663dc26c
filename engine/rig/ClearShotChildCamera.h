// A virtual camera that a piece of track carries for the race's cinematic
// camera: a plain virtual camera (its priority is what the clear-shot rig
// sorts by) that becomes a child of the clear-shot rig when it is moved under
// the rig's object. Pieces ship it switched off; the cinematic camera
// switches on the ones it takes.
#pragma once

#include "engine/rig/VirtualCamera.h"

namespace Engine::Rig {

class ClearShotChildCamera : public VirtualCamera {};

}  // namespace Engine::Rig
