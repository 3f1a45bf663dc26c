#include "game/rendering/DynamicCameraHandler.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/VirtualCamera.h"

namespace Tamsel::Racing {

namespace {

/// Enabled: each requested value, or its default where it is negative; disabled: 0.
void SetAxes(bool enabled, std::array<float, 3> requested, std::array<float, 3> defaults,
             std::array<float*, 3> targets) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        *targets[i] = enabled ? (requested[i] < 0.0f ? defaults[i] : requested[i]) : 0.0f;
}

}  // namespace

void DynamicCameraData::DescribeFields(Engine::FieldTable<DynamicCameraData>& f) {
    f.Field("m_DefaultZoom", &DynamicCameraData::m_DefaultZoom);
    f.Field("m_MinZoomDistance", &DynamicCameraData::m_MinZoomDistance);
    f.Field("m_MaxZoomDistance", &DynamicCameraData::m_MaxZoomDistance);
    f.Field("m_EmptyMapCameraLookAtGridWidthRatio", &DynamicCameraData::m_EmptyMapCameraLookAtGridWidthRatio);
    f.Field("m_EmptyMapCameraLookAtGridDepthRatio", &DynamicCameraData::m_EmptyMapCameraLookAtGridDepthRatio);
    f.Field("m_ScreenOffsetX", &DynamicCameraData::m_ScreenOffsetX);
    f.Field("m_ScreenOffsetY", &DynamicCameraData::m_ScreenOffsetY);
}

Engine::Rig::FramingTransposer* DynamicCameraHandler::Framing() const {
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    return camera != nullptr ? camera->GetRigComponent<Engine::Rig::FramingTransposer>() : nullptr;
}

void DynamicCameraHandler::Initialize() {
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) camera->SetFollow(m_CameraTarget.get());
    SetScreenOffsets(std::nullopt, std::nullopt);
    SetCameraZoom(m_CurrentCameraData.m_DefaultZoom, false);
    // Seam: the camera limits' clamp volume and the gestures' zoom and pan speeds; the builder cameras bring them.
}

void DynamicCameraHandler::CleanUp() {
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) camera->SetFollow(nullptr);
}

void DynamicCameraHandler::SetDeadZoneEnabled(bool enabled, float width, float height, float depth) {
    if (Engine::Rig::FramingTransposer* framing = Framing())
        SetAxes(enabled, {width, height, depth},
                {m_DefaultDeadZoneWidth, m_DefaultDeadZoneHeight, m_DefaultDeadZoneDepth},
                {&framing->m_DeadZoneWidth, &framing->m_DeadZoneHeight, &framing->m_DeadZoneDepth});
}

void DynamicCameraHandler::SetDampingEnabled(bool enabled, float x, float y, float z) {
    if (Engine::Rig::FramingTransposer* framing = Framing())
        SetAxes(enabled, {x, y, z}, {m_DefaultXDamping, m_DefaultYDamping, m_DefaultZDamping},
                {&framing->m_XDamping, &framing->m_YDamping, &framing->m_ZDamping});
}

void DynamicCameraHandler::SetCameraTargetPosition(Engine::Vector3 point, bool /*ignoreClampCollider*/) {
    // Seam: the target clamped inside the camera limits unless ignored; the builder cameras bring them.
    if (Engine::Transform* target = m_CameraTarget.get()) target->setPosition(point);
}

void DynamicCameraHandler::SetCameraZoom(float zoom, bool refreshCameraPosition) {
    m_CurrentZoom = std::clamp(zoom, 0.0f, 1.0f);
    if (Engine::Rig::FramingTransposer* framing = Framing()) {
        const DynamicCameraData& data = m_CurrentCameraData;
        framing->m_CameraDistance =
            data.m_MaxZoomDistance + (1.0f - m_CurrentZoom) * (data.m_MinZoomDistance - data.m_MaxZoomDistance);
    }
    if (refreshCameraPosition) SetCameraTargetPosition(CurrentCameraPosition(), false);
}

void DynamicCameraHandler::SetScreenOffsets(std::optional<float> x, std::optional<float> y) {
    const float screenX = x.value_or(m_CurrentCameraData.m_ScreenOffsetX);
    const float screenY = y.value_or(m_CurrentCameraData.m_ScreenOffsetY);
    m_CameraViewPort = Engine::Vector3(screenX, 1.0f - screenY, 0.0f);
    if (Engine::Rig::FramingTransposer* framing = Framing()) {
        framing->m_ScreenX = screenX;
        framing->m_ScreenY = screenY;
    }
}

void DynamicCameraHandler::ReenableBrain() {
    if (Engine::Rig::CameraBrain* brain = m_CameraBrain.get()) brain->setEnabled(true);
}

Engine::Vector3 DynamicCameraHandler::CurrentCameraPosition() const {
    const Engine::Transform* target = m_CameraTarget.get();
    return target != nullptr ? target->position() : Engine::Vector3();
}

void DynamicCameraHandler::DescribeFields(Engine::FieldTable<DynamicCameraHandler>& f) {
    f.Field("m_VirtualCamera", &DynamicCameraHandler::m_VirtualCamera);
    f.Field("m_Camera", &DynamicCameraHandler::m_Camera);
    f.Field("m_CameraBrain", &DynamicCameraHandler::m_CameraBrain);
    f.Field("m_CameraTarget", &DynamicCameraHandler::m_CameraTarget);
    f.Field("m_CurrentCameraData", &DynamicCameraHandler::m_CurrentCameraData);
    f.Field("m_DefaultDeadZoneWidth", &DynamicCameraHandler::m_DefaultDeadZoneWidth);
    f.Field("m_DefaultDeadZoneHeight", &DynamicCameraHandler::m_DefaultDeadZoneHeight);
    f.Field("m_DefaultDeadZoneDepth", &DynamicCameraHandler::m_DefaultDeadZoneDepth);
    f.Field("m_DefaultXDamping", &DynamicCameraHandler::m_DefaultXDamping);
    f.Field("m_DefaultYDamping", &DynamicCameraHandler::m_DefaultYDamping);
    f.Field("m_DefaultZDamping", &DynamicCameraHandler::m_DefaultZDamping);
}

}  // namespace Tamsel::Racing
