/*
 * Finds the camera beside a body or aim and, through it, the targets the stage works on, looking
 * them up afresh on each call. A stage takes a target, tests it for null, passes it to
 * ReadTargetPosition and uses the position only when that returns true.
 */
#include "engine/rig/RigComponentBase.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rig/VirtualCamera.h"

namespace Engine::Rig {

VirtualCamera* RigComponentBase::VirtualCameraOf() const {
    return gameObject() ? gameObject()->GetComponent<VirtualCamera>() : nullptr;
}

Transform* RigComponentBase::FollowTarget() const {
    const VirtualCamera* camera = VirtualCameraOf();
    return camera ? camera->ResolveFollow() : nullptr;
}

Transform* RigComponentBase::LookAtTarget() const {
    const VirtualCamera* camera = VirtualCameraOf();
    return camera ? camera->ResolveLookAt() : nullptr;
}

// `position` is written before the check, so after a false it holds the non-finite value; a NaN in
// x alone is enough to fail.
bool RigComponentBase::ReadTargetPosition(const Transform& target, Vector3& position) const {
    position = target.position();
    if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) return true;
    Debug::LogError("[Rig] The target " + target.gameObject()->name() + " of " + gameObject()->name() +
                        " is not at a finite position; the camera holds its pose.",
                    this);
    return false;
}

}  // namespace Engine::Rig
