// A volume of the sandbox world that takes the view over while the current
// character is inside it: its virtual camera, its priority among the zones
// the character touches, and how the camera is pointed at the character. The
// camera service finds zones by their colliders on the camera-zone layer.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/VirtualCameraBase.h"

namespace KOVA::Zones {

class CameraZone : public Engine::Behaviour {
public:
    /// The editor's drawing colour of a priority.
    static Engine::Color PRIORITY_TO_COLOR(int priority);

    /// Once: re-parents the camera under the service's anchor and registers
    /// with the service; nothing without a sandbox camera service.
    virtual void Initialize();
    /// Stores the flag and switches the zone's colliders.
    virtual void SetEnabled(bool value);
    void SetLookAtTarget(Engine::Transform* target);
    void SetFollowAtTarget(Engine::Transform* target);

    bool IsEnabled() const { return m_IsEnabled; }
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    Engine::Rig::VirtualCameraBase* VirtualCamera() const { return m_VirtualCamera.get(); }
    void SetVirtualCamera(Engine::Rig::VirtualCameraBase* camera) { m_VirtualCamera = camera; }
    bool OverrideActiveCameraPriority() const { return m_OverrideActiveCameraPriority; }
    int OverridePriority() const { return m_OverridePriority; }
    void SetOverridePriority(int priority) {
        m_OverrideActiveCameraPriority = priority >= 0;
        m_OverridePriority = priority;
    }
    bool HasCustomFOV() const { return m_HasCustomFOV; }
    void SetHasCustomFOV(bool value) { m_HasCustomFOV = value; }
    void SetCollider(Engine::Collider* collider) { m_Collider = collider; }
    void SetReparentCamera(bool value) { _reparentCamera = value; }
    bool IsInUse() const { return m_IsInUse; }
    void SetIsInUse(bool value) { m_IsInUse = value; }
    bool HasInitialized() const { return m_HasInitialized; }
    /// The rig shows the zone's camera.
    bool IsCameraLive() const;

    void Start() override { Initialize(); }
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CameraZone>& fields);

private:
    bool m_IsEnabled = true;
    int m_Priority = 0;
    bool m_DoNotOverrideLookAtTransform = false;
    bool m_DoNotOverrideFollowTransform = false;
    Engine::Ref<Engine::Rig::VirtualCameraBase> m_VirtualCamera;
    Engine::Ref<Engine::Rig::TargetGroup> m_TargetGroup;
    Engine::Ref<Engine::Collider> m_Collider;
    std::vector<Engine::Ref<Engine::Collider>> m_AdditionalColliders;
    bool m_OverrideActiveCameraPriority = false;
    int m_OverridePriority = -1;
    bool _reparentCamera = true;
    bool m_HasCustomFOV = false;

    bool m_HasInitialized = false;
    bool m_IsInUse = false;  // the zone whose camera is live
};

/// A zone whose camera stays once the character touched it, until another
/// priority zone is touched; its type alone makes it one.
class PriorityCameraZone : public CameraZone {
public:
    static void DescribeFields(Engine::FieldTable<PriorityCameraZone>&) {}
};

}  // namespace KOVA::Zones
