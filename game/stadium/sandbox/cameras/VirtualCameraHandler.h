// What the sandbox's camera service drives on one virtual camera: its lens
// offset, its camera offset and its impulse listener (added when missing),
// and its composer's screen position at the start, for the screen offset.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/CameraOffset.h"
#include "engine/rig/Composer.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/VirtualCamera.h"
#include "game/stadium/sandbox/cameras/FramerigLensOffset.h"

namespace KOVA {

class VirtualCameraHandler : public Engine::Behaviour {
public:
    using DestroyedCallback = std::function<void(VirtualCameraHandler*)>;

    /// Takes the camera, finds or adds its three extensions and its composer,
    /// and keeps the callback run when this handler is destroyed.
    void Initialize(Engine::Rig::VirtualCameraBase* camera, DestroyedCallback onDestroyed);
    /// Drops every reference (once).
    void CleanUp();
    /// Moves the composer's screen point by the ratio, in the camera's own axes,
    /// within the largest screen offsets given.
    void ApplyLocalSpaceOffset(Engine::Vector3 worldSpaceOffsetRatio, float maxScreenOffsetX, float maxScreenOffsetY);

    int ID() const { return m_ID; }
    Engine::Rig::VirtualCameraBase* VirtualCameraBase() const { return m_VirtualCameraBase.get(); }
    Utilities::FramerigLensOffset* LensOffset() const { return m_LensOffset.get(); }
    Engine::Rig::CameraOffset* CameraOffset() const { return m_CameraOffset.get(); }
    Engine::Rig::ImpulseListener* ImpulseListener() const { return m_ImpulseListener.get(); }
    bool HasCleanedUp() const { return m_HasCleanedUp; }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<VirtualCameraHandler>& fields);

private:
    bool m_UpdateLocalSpaceOffset = true;
    int m_ID = 0;  // the camera's instance id
    bool m_HasCleanedUp = false;
    float m_InitialScreenX = 0.0f;
    float m_InitialScreenY = 0.0f;
    Engine::Ref<Engine::Rig::VirtualCameraBase> m_VirtualCameraBase;
    Engine::Ref<Engine::Rig::VirtualCamera> m_VirtualCamera;  // the same camera when it is a plain one
    Engine::Ref<Utilities::FramerigLensOffset> m_LensOffset;
    Engine::Ref<Engine::Rig::CameraOffset> m_CameraOffset;
    Engine::Ref<Engine::Rig::ImpulseListener> m_ImpulseListener;
    Engine::Ref<Engine::Rig::Composer> m_Composer;
    DestroyedCallback m_OnDestroyed;
};

}  // namespace KOVA
