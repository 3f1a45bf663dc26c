/*
 * Drives the countdown shot by hand instead of through camera targets. StartState fetches the
 * start piece's two anchors and takes the zero-boost pose, UpdateState aims a tween at the car's
 * countdown ratio, and the tween writes each step through TweenUpdateCamera, which stores the
 * ratio the next tween starts from. CleanUp drops the anchors and the tween.
 */
#include "game/rendering/IntroBehindStartCameraState.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/motion/Tweens.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/IRaceCameraScene.h"
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

void IntroBehindStartCameraState::StartState() {
    RacingCameraState::StartState();
    const IRaceCameraScene* scene = RaceCameraScene();
    const IRaceCameraScene::StartPieceAnchors anchors =
        scene != nullptr ? scene->StartAnchors() : IRaceCameraScene::StartPieceAnchors{};
    m_ZeroBoostCameraAnchor = anchors.ZeroBoostCamera;
    m_FullBoostCameraAnchor = anchors.FullBoostCamera;
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    const IRacingCameraTarget* car = PlayerVehicle();
    if (camera != nullptr) {
        // Both targets are cleared because this state writes the camera's position and rotation
        // itself.
        camera->SetFollow(nullptr);
        camera->SetLookAt(nullptr);
        const Engine::Transform* zero = m_ZeroBoostCameraAnchor.get();
        const Engine::Transform* visual = car != nullptr ? car->VisualTransform() : nullptr;
        if (visual != nullptr && zero != nullptr) {
            const Engine::Vector3 p = visual->position();
            const Engine::Vector3 f = visual->forward();
            // Only x and z step back along the visual's forward; the height is the anchor's. A car
            // at x 10, z 20 facing +z puts the camera at x 10, z 17.
            camera->transform()->setPosition(
                {p.x - DIST_FROM_CAR * f.x, zero->position().y, p.z - DIST_FROM_CAR * f.z});
        }
        if (zero != nullptr) camera->transform()->setRotation(zero->rotation());
    }
    m_HasCountdownState = car != nullptr && car->CountdownBoostRatio().has_value();
    m_CurrentRatio = 0.0f;
}

void IntroBehindStartCameraState::UpdateState(float deltaTime) {
    RacingCameraState::UpdateState(deltaTime);
    const IRacingCameraTarget* car = PlayerVehicle();
    const std::optional<float> target =
        m_HasCountdownState && car != nullptr ? car->CountdownBoostRatio() : std::nullopt;
    // With no ratio to chase, a tween already running is left to finish at its last target.
    if (!target) return;
    // A fresh tween replaces the old one at each update and starts from the ratio reached so far,
    // so two never write the camera at once.
    m_Tween.Kill();
    m_Tween =
        Engine::Tweening::Tweens::To<float>([this] { return m_CurrentRatio; },
                                            [this](float r) { TweenUpdateCamera(r); }, *target, RATIO_TWEEN_DURATION)
            .SetTarget(static_cast<const Engine::Object*>(this));
}

void IntroBehindStartCameraState::TweenUpdateCamera(float ratio) {
    const float c = std::clamp(ratio, 0.0f, 1.0f);
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    const Engine::Transform* zero = m_ZeroBoostCameraAnchor.get();
    const Engine::Transform* full = m_FullBoostCameraAnchor.get();
    if (camera != nullptr) {
        const IRacingCameraTarget* car = PlayerVehicle();
        const Engine::Transform* visual = car != nullptr ? car->VisualTransform() : nullptr;
        if (visual != nullptr && zero != nullptr && full != nullptr) {
            const Engine::Vector3 p = visual->position();
            const Engine::Vector3 f = visual->forward();
            const float y0 = zero->position().y;
            camera->transform()->setPosition(
                {p.x - DIST_FROM_CAR * f.x, y0 + c * (full->position().y - y0), p.z - DIST_FROM_CAR * f.z});
        }
        if (zero != nullptr && full != nullptr)
            camera->transform()->setRotation(Engine::Quaternion::Lerp(zero->rotation(), full->rotation(), ratio));
        // Uses the clamped ratio, so the angle stays in range: 0.25 gives 50 + 40 * 0.25 = 60
        // degrees.
        camera->m_Lens.FieldOfView = MIN_FOV + (MAX_FOV - MIN_FOV) * c;
    }
    m_CurrentRatio = ratio;
}

void IntroBehindStartCameraState::CleanUp() {
    RacingCameraState::CleanUp();
    m_ZeroBoostCameraAnchor = nullptr;
    m_FullBoostCameraAnchor = nullptr;
    m_HasCountdownState = false;
    // The tween's callbacks capture this state, so it must not run on after the clean-up.
    m_Tween.Kill();
}

}  // namespace Tamsel::Racing
