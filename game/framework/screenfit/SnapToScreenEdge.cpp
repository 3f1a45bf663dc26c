/*
 * Keeps a node at a fixed fraction of the visible area. Waking takes the GUI camera, subscribes
 * Reposition to the camera size event and places the node once; each later event measures the area
 * again and rewrites the position. Because the position is computed from the size and not from the
 * previous position, repeated events do not add up. Destruction ends the subscription.
 */
#include "game/framework/screenfit/SnapToScreenEdge.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Racing {

void SnapToScreenEdge::Awake() {
    // Must come before Reposition, which measures through the camera fetched here.
    Setup();
    Reposition();
}

void SnapToScreenEdge::OnDestroy() {
    // The flag limits removal to a handler that was added, and the manager may already be gone at
    // shutdown.
    if (m_Subscribed && !Cameras::CameraManager::IsInstanceNull())
        Cameras::CameraManager::OnOrthograpicCameraSizeChanged().Remove({this, &SnapToScreenEdge::Reposition});
    m_Subscribed = false;
}

void SnapToScreenEdge::Setup() {
    // Returning here leaves the flag false and keeps any camera already set, so
    // SetScreenDimensions can call again later.
    if (Cameras::CameraManager::IsInstanceNull()) return;
    m_Camera = Cameras::CameraManager::Instance()->GUICamera();
    Cameras::CameraManager::OnOrthograpicCameraSizeChanged().Add({this, &SnapToScreenEdge::Reposition});
    m_Subscribed = true;
}

void SnapToScreenEdge::SetScreenDimensions(float& width, float& height) {
    if (!m_Camera) Setup();
    if (!m_Camera) {
        // Without a camera the size is in pixels, so the ratios then yield pixel counts as world
        // coordinates.
        width = static_cast<float>(Engine::Screen::width());
        height = static_cast<float>(Engine::Screen::height());
    } else {
        height = 2.0f * m_Camera->orthographicSize;
        width = height * m_Camera->aspect();
    }
    if (m_RespectSafeArea) {
        const Engine::Vector2 ratios = GetSafeAreaRatiosForSymmetricInsets();
        width *= ratios.x;
        height *= ratios.y;
    }
}

Engine::Vector2 SnapToScreenEdge::GetSafeAreaRatiosForSymmetricInsets() {
    std::shared_ptr<Hardware::IHardwareService> hardware;
    std::shared_ptr<Hardware::IDisplay> display;
    // Covers a missing service as well as a service without a display; the size then stays
    // unreduced.
    if (!Core::CoreServices::TryGet(hardware) || !hardware || !hardware->TryGetDevice(display)) return {1.0f, 1.0f};
    float horizontal = 0.0f;
    float vertical = 0.0f;
    for (const Engine::Rect& cutout : display->Cutouts()) {
        horizontal += cutout.height;
        vertical += cutout.width;
    }
    const auto screenWidth = static_cast<float>(Engine::Screen::width());
    const auto screenHeight = static_cast<float>(Engine::Screen::height());
    // Insets are taken as equal on opposite sides; however many cutouts
    // there are, the usable share stays within 0..1, so the element is never
    // mirrored through the centre.
    const float x = screenWidth > 0.0f ? 1.0f - 2.0f * horizontal / screenWidth : 1.0f;
    // A screen side of 0 counts as fully usable, which avoids the division.
    const float y = screenHeight > 0.0f ? 1.0f - 2.0f * vertical / screenHeight : 1.0f;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void SnapToScreenEdge::Reposition() {
    float width = 0.0f;
    float height = 0.0f;
    SetScreenDimensions(width, height);
    Engine::Vector3 m = transform()->position();
    // The ratio is measured from world 0: a width of 15 at 0.5 gives x = 7.5, and -0.5 gives -7.5.
    if (m_RepositionAxis != UI::RepositiontoResizeCamAxis::YOnly) m.x = width * m_ScreenPositionRatio_X;
    if (m_RepositionAxis != UI::RepositiontoResizeCamAxis::XOnly) m.y = height * m_ScreenPositionRatio_Y;
    transform()->setPosition(m);
    // Keeps a copy for Position(), which does not follow moves made elsewhere.
    m_Position = m;
}

void SnapToScreenEdge::DescribeFields(Engine::FieldTable<SnapToScreenEdge>& f) {
    f.Field("m_RepositionAxis", &SnapToScreenEdge::m_RepositionAxis);
    f.Field("m_RespectSafeArea", &SnapToScreenEdge::m_RespectSafeArea);
    f.Field("m_Camera", &SnapToScreenEdge::m_Camera);
    f.Field("m_ScreenPositionRatio_X", &SnapToScreenEdge::m_ScreenPositionRatio_X);
    f.Field("m_ScreenPositionRatio_Y", &SnapToScreenEdge::m_ScreenPositionRatio_Y);
}

}  // namespace Tamsel::Racing
