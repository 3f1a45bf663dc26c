/*
 * Flies one of two jet meshes across the screen from left to right at the height of a hinted tile.
 * InitializeJet must come first: it picks the mesh from the shadow setting, measures it and stores
 * the matching update routine as a member pointer. UpdateJetPosition then runs that routine for
 * each ratio it is given, until a ratio past 1 or HideJet clears the pointer. A cleared pointer
 * makes further updates do nothing, so a new flight needs InitializeJet again.
 */
#include "game/puzzles/PuzzleHintJet.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleSceneQueries.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

namespace {

BuilderModeCameraController* BuilderCamera() {
    const auto* context = PuzzleSceneQueries::Context();
    return context != nullptr ? context->GetBuilderModeCameraController() : nullptr;
}

// The instance is tested first, so Instance() is not called when there is no camera manager.
Engine::Camera* GUICamera() {
    return Tamsel::Cameras::CameraManager::IsInstanceNull() ? nullptr
                                                            : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
}

void SetVisible(Engine::MeshRenderer* jet, bool visible) {
    if (jet != nullptr) jet->setEnabled(visible);
}

}  // namespace

// Settles once per launch what the flight depends on. A shadow setting changed in mid-flight takes
// effect at the next launch.
void PuzzleHintJet::InitializeJet(Engine::Vector3 tilePosition) {
    m_TriggeredCameraShake = false;
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    m_TilePosition = tilePosition + Engine::Vector3(0.0f, 0.0f, grid != nullptr ? grid->TileSize() : 0.0f);
    const BuilderModeCameraController* camera = BuilderCamera();
    m_GameCamera = camera != nullptr ? camera->MainCamera() : nullptr;

    Engine::MeshRenderer* jet = nullptr;
    if (Engine::QualitySettings::shadows() != Engine::ShadowQuality::Disable) {
        // Without the effects service the last known direction stays, at first straight down.
        if (const VFXHandler* effects = RacingServices::Get<VFXHandler>()) m_LightDirection = effects->LightDirection();
        jet = m_ShadowJet.get();
        m_CurrentUpdateFuction = &PuzzleHintJet::UpdateShadowJet;
    } else {
        jet = m_UnlitJet.get();
        m_CurrentUpdateFuction = &PuzzleHintJet::UpdateUnlitJet;
    }
    MeasureJet(jet);
}

// Reads how far the mesh reaches to either side of its pivot. With the pivot at x 10, bounds
// centre 11 and extent 3, the start offset is 14 - 10 = 4 and the end offset 10 - 8 = 2. The mesh
// is left disabled, so nothing shows until a ratio from 0 to 1 arrives.
void PuzzleHintJet::MeasureJet(Engine::MeshRenderer* jet) {
    if (jet == nullptr) return;
    jet->setEnabled(true);
    const Engine::Bounds bounds = jet->bounds();
    jet->setEnabled(false);
    const float pivot = jet->transform()->position().x;
    m_StartOffset = (bounds.center.x + bounds.extents.x) - pivot;
    m_EndOffset = pivot - (bounds.center.x - bounds.extents.x);
}

void PuzzleHintJet::UpdateJetPosition(float ratio) {
    if (m_CurrentUpdateFuction == nullptr) return;
    (this->*m_CurrentUpdateFuction)(ratio);
    // The flag makes this once per launch, even though the ratio stays in range for many updates.
    // A ratio that jumps from below 0 to above 1 shakes nothing.
    if (ratio >= 0.0f && ratio <= 1.0f && !m_TriggeredCameraShake) {
        if (BuilderModeCameraController* camera = BuilderCamera()) camera->TriggerCameraShake(1.0f);
        m_TriggeredCameraShake = true;
    }
    // Dropped only after the routine has run with this ratio, since that last run is what disables
    // the mesh.
    if (ratio > 1.0f) m_CurrentUpdateFuction = nullptr;
}

Engine::Vector3 PuzzleHintJet::TileViewportPoint() const {
    const Engine::Camera* camera = m_GameCamera.get();
    return camera != nullptr ? camera->WorldToViewportPoint(m_TilePosition) : Engine::Vector3::zero;
}

void PuzzleHintJet::UpdateUnlitJet(float ratio) {
    Engine::MeshRenderer* jet = m_UnlitJet.get();
    if (jet == nullptr) return;
    jet->setEnabled(ratio >= 0.0f && ratio <= 1.0f);
    const Engine::Camera* gui = GUICamera();
    if (gui == nullptr) return;
    const Engine::Vector3 v = TileViewportPoint();
    const Engine::Vector3 left = gui->ViewportToWorldPoint(Engine::Vector3(0.0f, v.y, v.z));
    const Engine::Vector3 right = gui->ViewportToWorldPoint(Engine::Vector3(1.0f, v.y, v.z));
    // Clamping parks the jet just outside the screen. With edges at -20 and 20 and offsets 4 and
    // 2, the pivot runs from -24 to 22, so the mesh is wholly out of view at both ends.
    const float t = Engine::Mathf::Clamp01(ratio);
    Engine::Transform* frame = jet->transform();
    const Engine::Vector3 position = frame->position();
    frame->setPosition(Engine::Vector3(Engine::Mathf::Lerp(left.x - m_StartOffset, right.x + m_EndOffset, t),
                                       Engine::Mathf::Lerp(left.y, right.y, t), position.z));
}

void PuzzleHintJet::UpdateShadowJet(float ratio) {
    Engine::MeshRenderer* jet = m_ShadowJet.get();
    if (jet == nullptr) return;
    jet->setEnabled(ratio >= 0.0f && ratio <= 1.0f);
    const Engine::Camera* camera = m_GameCamera.get();
    if (camera == nullptr) return;
    const Engine::Vector3 v = TileViewportPoint();
    const float leftX = camera->ViewportToWorldPoint(Engine::Vector3(0.0f, v.y, v.z)).x;
    const float rightX = camera->ViewportToWorldPoint(Engine::Vector3(1.0f, v.y, v.z)).x;
    const float lightY = std::fabs(m_LightDirection.y);
    // A light along the ground casts no usable shadow: the jet keeps its height above the tile.
    const float k = lightY > 0.0f ? m_ShadowJetHeight / lightY : 0.0f;
    const float t = Engine::Mathf::Clamp01(ratio);
    const Engine::Vector3 light = m_LightDirection;
    // Steps back from the tile row against the light. For a light of (0.6, -0.8, 0) and height 30,
    // k is 37.5, which puts the jet 22.5 to the left and 30 up; following the ray down from there
    // leads back to the row.
    jet->transform()->setPosition(
        Engine::Vector3(Engine::Mathf::Lerp(leftX - m_StartOffset, rightX + m_EndOffset, t) - light.x * k,
                        m_TilePosition.y - light.y * k, m_TilePosition.z - light.z * k));
}

// Hides both meshes, whichever one was flying, and ends the flight.
void PuzzleHintJet::HideJet() {
    SetVisible(m_ShadowJet.get(), false);
    SetVisible(m_UnlitJet.get(), false);
    m_CurrentUpdateFuction = nullptr;
}

void PuzzleHintJet::CleanUp() { m_GameCamera = nullptr; }

void PuzzleHintJet::DescribeFields(Engine::FieldTable<PuzzleHintJet>& fields) {
    fields.Field("m_ShadowJet", &PuzzleHintJet::m_ShadowJet);
    fields.Field("m_ShadowJetHeight", &PuzzleHintJet::m_ShadowJetHeight);
    fields.Field("m_UnlitJet", &PuzzleHintJet::m_UnlitJet);
}

}  // namespace Tamsel::Racing
