/*
 * Gathers the parts of one virtual camera that can be offset, and shifts its composer's point on
 * screen. Initialize comes first: it fills the references and records the composer's screen
 * position, which ApplyLocalSpaceOffset then uses as a fixed base, so repeated calls do not add
 * up. OnDestroy runs the stored callback while the references are still set, and only then lets
 * CleanUp drop them.
 */
#include "game/stadium/sandbox/cameras/VirtualCameraHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/rig/CameraOffset.h"
#include "engine/rig/Composer.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/VirtualCamera.h"
#include "game/stadium/sandbox/cameras/FramerigLensOffset.h"

namespace KOVA {

namespace {

// The range of the world-space offset ratio that maps onto the composer's screen offset.
constexpr float kRatioMin = -1.0f;
constexpr float kRatioMax = 1.0f;

// Returns the component already on the camera's object if there is one, so a second Initialize
// does not stack duplicates; only a newly added one is registered with the camera here.
template <typename T>
T* GetOrAddExtension(Engine::Rig::VirtualCameraBase& camera) {
    Engine::GameObject* node = camera.gameObject();
    if (T* existing = node->GetComponent<T>()) return existing;
    T* added = node->AddComponent<T>();
    camera.AddExtension(added);
    return added;
}

// Maps a ratio in -1..1 onto 0..1: -1 gives 0, 0 gives 0.5, and anything above 1 gives 1. The
// equality test guards the division against an empty range.
float InverseLerpClamped(float value) {
    if (kRatioMax == kRatioMin) return 0.0f;
    return std::clamp((value - kRatioMin) / (kRatioMax - kRatioMin), 0.0f, 1.0f);
}

}  // namespace

void VirtualCameraHandler::Initialize(Engine::Rig::VirtualCameraBase* camera, DestroyedCallback onDestroyed) {
    m_HasCleanedUp = false;
    m_VirtualCameraBase = camera;
    m_VirtualCamera = dynamic_cast<Engine::Rig::VirtualCamera*>(camera);
    m_ID = camera != nullptr ? camera->GetInstanceID() : 0;
    if (camera != nullptr) {
        m_LensOffset = GetOrAddExtension<Utilities::FramerigLensOffset>(*camera);
        m_CameraOffset = GetOrAddExtension<Engine::Rig::CameraOffset>(*camera);
        m_ImpulseListener = GetOrAddExtension<Engine::Rig::ImpulseListener>(*camera);
        m_Composer = camera->gameObject()->GetComponent<Engine::Rig::Composer>();
        if (const Engine::Rig::Composer* composer = m_Composer.get()) {
            m_InitialScreenX = composer->m_ScreenX;
            m_InitialScreenY = composer->m_ScreenY;
        }
    }
    m_OnDestroyed = std::move(onDestroyed);
}

void VirtualCameraHandler::CleanUp() {
    if (m_HasCleanedUp) return;
    m_HasCleanedUp = true;
    m_VirtualCameraBase.reset();
    m_VirtualCamera.reset();
    m_LensOffset.reset();
    m_CameraOffset.reset();
    m_ImpulseListener.reset();
    m_Composer.reset();
    m_OnDestroyed = nullptr;
}

void VirtualCameraHandler::OnDestroy() {
    if (m_OnDestroyed) {
        // Called through a copy, because a callback that calls CleanUp on this handler clears
        // m_OnDestroyed and would otherwise destroy the function while it runs.
        const DestroyedCallback callback = m_OnDestroyed;
        callback(this);
    }
    CleanUp();
}

void VirtualCameraHandler::ApplyLocalSpaceOffset(Engine::Vector3 worldSpaceOffsetRatio, float maxScreenOffsetX,
                                                 float maxScreenOffsetY) {
    Engine::Rig::Composer* composer = m_Composer.get();
    if (composer == nullptr || !m_UpdateLocalSpaceOffset) return;
    const Engine::Rig::VirtualCameraBase* camera = m_VirtualCameraBase.get();
    const Engine::Vector3 local = camera != nullptr
                                      ? camera->transform()->InverseTransformDirection(worldSpaceOffsetRatio)
                                      : worldSpaceOffsetRatio;
    // With a largest offset of 0.2, a local x of 0.5 is negated to -0.5, maps to 0.25 and gives
    // -0.1, while a local y of 0.5 maps to 0.75 and gives +0.1. Ratios outside -1..1 stop at the
    // largest offset, and z plays no part.
    const float x = Engine::Mathf::Lerp(-maxScreenOffsetX, maxScreenOffsetX, InverseLerpClamped(-local.x));
    const float y = Engine::Mathf::Lerp(-maxScreenOffsetY, maxScreenOffsetY, InverseLerpClamped(local.y));
    composer->m_ScreenX = m_InitialScreenX + x;
    composer->m_ScreenY = m_InitialScreenY + y;
}

void VirtualCameraHandler::DescribeFields(Engine::FieldTable<VirtualCameraHandler>& fields) {
    fields.Field("m_UpdateLocalSpaceOffset", &VirtualCameraHandler::m_UpdateLocalSpaceOffset);
}

}  // namespace KOVA
