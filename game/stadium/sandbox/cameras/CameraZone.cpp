/*
 * Implements a zone as a passive holder of a virtual camera: it registers itself with the sandbox
 * camera service, which then decides when the camera is shown. Initialize runs from Start and
 * makes the link, the service's update reads the enabled flag and priority and hands over the
 * look-at and follow targets, and OnDestroy breaks the link and takes the camera along.
 */
#include "game/stadium/sandbox/cameras/CameraZone.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/VirtualCameraBase.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::Zones {

// Matches exact values only, so 25 is drawn white like 10, not cyan like 20.
Engine::Color CameraZone::PRIORITY_TO_COLOR(int priority) {
    switch (priority) {
        case 10:
            return {1.0f, 1.0f, 1.0f, 1.0f};
        case 20:
            return {0.0f, 1.0f, 1.0f, 1.0f};
        case 30:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case 40:
            return {1.0f, 0.0f, 1.0f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void CameraZone::Initialize() {
    if (m_HasInitialized) return;
    SandboxCameraService* service = Services::Locator::Get<SandboxCameraService>();
    // The flag is still unset here, so a call made before the service exists can be repeated
    // later.
    if (service == nullptr) return;
    Engine::Rig::VirtualCameraBase* camera = m_VirtualCamera.get();
    if (_reparentCamera && camera != nullptr) camera->transform()->SetParent(service->VirtualCamerasAnchor(), true);
    service->RegisterCameraZone(this);
    m_HasInitialized = true;
}

// Disabled colliders keep the zone out of the service's sphere query. The flag is needed as well:
// the service reads it to give the view back when the live zone is switched off.
void CameraZone::SetEnabled(bool value) {
    m_IsEnabled = value;
    if (Engine::Collider* collider = m_Collider.get()) collider->setEnabled(value);
    for (const auto& additional : m_AdditionalColliders)
        if (Engine::Collider* collider = additional.get()) collider->setEnabled(value);
}

void CameraZone::SetLookAtTarget(Engine::Transform* target) {
    Engine::Rig::VirtualCameraBase* camera = m_VirtualCamera.get();
    // A target group takes precedence over the camera: only its first member is replaced, the
    // others keep their targets, and an empty group changes nothing. The do-not-override flag
    // matters only without a group.
    if (Engine::Rig::TargetGroup* group = m_TargetGroup.get()) {
        if (!group->m_Targets.empty()) group->m_Targets.front().target = target;
    } else if (!m_DoNotOverrideLookAtTransform && camera != nullptr) {
        camera->SetLookAt(target);
    }
}

void CameraZone::SetFollowAtTarget(Engine::Transform* target) {
    Engine::Rig::VirtualCameraBase* camera = m_VirtualCamera.get();
    // With the flag set, the camera keeps the follow target it was configured with.
    if (!m_DoNotOverrideFollowTransform && camera != nullptr) camera->SetFollow(target);
}

// False as well when the camera, the service or its brain is missing.
bool CameraZone::IsCameraLive() const {
    const Engine::Rig::VirtualCameraBase* camera = m_VirtualCamera.get();
    const SandboxCameraService* service = Services::Locator::Get<SandboxCameraService>();
    const Engine::Rig::CameraBrain* brain = service != nullptr ? service->FramerigBrain() : nullptr;
    return camera != nullptr && brain != nullptr && brain->IsLive(camera);
}

void CameraZone::OnDestroy() {
    if (SandboxCameraService* service = Services::Locator::Get<SandboxCameraService>())
        service->UnregisterCameraZone(this);
    // Initialize may have moved the camera under the service's anchor, outside the zone's own
    // hierarchy, so it has to be destroyed explicitly.
    if (Engine::Rig::VirtualCameraBase* camera = m_VirtualCamera.get()) Engine::Object::Destroy(camera->gameObject());
    m_VirtualCamera.reset();
}

void CameraZone::DescribeFields(Engine::FieldTable<CameraZone>& fields) {
    // The flags m_HasInitialized and m_IsInUse are left out: they are runtime state and start
    // false.
    fields.Field("m_IsEnabled", &CameraZone::m_IsEnabled);
    fields.Field("m_Priority", &CameraZone::m_Priority);
    fields.Field("m_DoNotOverrideLookAtTransform", &CameraZone::m_DoNotOverrideLookAtTransform);
    fields.Field("m_DoNotOverrideFollowTransform", &CameraZone::m_DoNotOverrideFollowTransform);
    fields.Field("m_VirtualCamera", &CameraZone::m_VirtualCamera);
    fields.Field("m_TargetGroup", &CameraZone::m_TargetGroup);
    fields.Field("m_Collider", &CameraZone::m_Collider);
    fields.Field("m_AdditionalColliders", &CameraZone::m_AdditionalColliders);
    fields.Field("m_OverrideActiveCameraPriority", &CameraZone::m_OverrideActiveCameraPriority);
    fields.Field("m_OverridePriority", &CameraZone::m_OverridePriority);
    fields.Field("_reparentCamera", &CameraZone::_reparentCamera);
    fields.Field("m_HasCustomFOV", &CameraZone::m_HasCustomFOV);
}

}  // namespace KOVA::Zones
