/*
 * Joins an extension to the camera on its object while it is enabled; both handlers look the
 * camera up afresh and do nothing when there is none.
 */
#include "engine/rig/RigExtension.h"

#include "engine/GameObject.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine::Rig {

VirtualCameraBase* RigExtension::VirtualCamera() const {
    return gameObject() ? gameObject()->GetComponent<VirtualCameraBase>() : nullptr;
}

void RigExtension::OnEnable() {
    if (VirtualCameraBase* camera = VirtualCamera()) camera->AddExtension(this);
}

void RigExtension::OnDisable() {
    if (VirtualCameraBase* camera = VirtualCamera()) camera->RemoveExtension(this);
}

}  // namespace Engine::Rig
