/*
 * Setters store one input each and at once rewrite its matrix, but the camera changes only when
 * the projection is rebuilt, which Update does while its flag is on. The plain perspective matrix
 * is computed afresh from the camera's lens settings before the effect matrices are multiplied
 * onto it, so effects do not pile up from frame to frame. Without a camera both steps do nothing.
 */
#include "game/rendering/CameraProjectionMatrixHandler.h"

#include <cmath>
#include <numbers>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"

namespace Tamsel::Racing::Rendering {

// Values written through these member pointers bypass the setters, and the matrices are not
// registered, so the matching matrix update has to run before such a value shows.
void CameraProjectionMatrixHandler::DescribeFields(Engine::FieldTable<CameraProjectionMatrixHandler>& fields) {
    fields.Field("m_Camera", &CameraProjectionMatrixHandler::m_Camera);
    fields.Field("m_RotationAngle", &CameraProjectionMatrixHandler::m_RotationAngle);
    fields.Field("m_Scale", &CameraProjectionMatrixHandler::m_Scale);
    fields.Field("m_Shearing", &CameraProjectionMatrixHandler::m_Shearing);
    fields.Field("m_Translation", &CameraProjectionMatrixHandler::m_Translation);
    fields.Field("m_IsUpdatingProjectionMatrix", &CameraProjectionMatrixHandler::m_IsUpdatingProjectionMatrix);
}

void CameraProjectionMatrixHandler::SetRotationAngle(float degrees) {
    m_RotationAngle = degrees;
    UpdateRotationMatrix();
}

void CameraProjectionMatrixHandler::SetScale(float scale) {
    m_Scale = scale;
    UpdateScaleMatrix();
}

void CameraProjectionMatrixHandler::SetShearing(Engine::Vector2 shearing) {
    m_Shearing = shearing;
    UpdateShearingMatrix();
}

void CameraProjectionMatrixHandler::SetTranslation(Engine::Vector2 translation) {
    m_Translation = translation;
    UpdateTranslationMatrix();
}

void CameraProjectionMatrixHandler::UpdateRotationMatrix() {
    const float radians = m_RotationAngle * std::numbers::pi_v<float> / 180.0f;
    m_RotationMatrix(0, 0) = std::cos(radians);
    m_RotationMatrix(0, 1) = -std::sin(radians);
    m_RotationMatrix(1, 0) = std::sin(radians);
    m_RotationMatrix(1, 1) = std::cos(radians);
}

// Only x and y are scaled, so a scale of 2 doubles the picture without altering depth.
void CameraProjectionMatrixHandler::UpdateScaleMatrix() {
    m_ScaleMatrix(0, 0) = m_Scale;
    m_ScaleMatrix(1, 1) = m_Scale;
}

// Y is applied before X: with shearing (0.5, 0.5) the point (1, 0) becomes (1, 0.5), then (1.25,
// 0.5).
void CameraProjectionMatrixHandler::UpdateShearingMatrix() {
    m_ShearingXMatrix(0, 1) = m_Shearing.x;
    m_ShearingYMatrix(1, 0) = m_Shearing.y;
}

// The shift sits in the z column: x = 0.1 moves a point by 1 at z = 10 and by 2 at z = 20, which
// the perspective divide turns into equal screen shifts.
void CameraProjectionMatrixHandler::UpdateTranslationMatrix() {
    m_TranslationMatrix(0, 2) = m_Translation.x;
    m_TranslationMatrix(1, 2) = m_Translation.y;
}

void CameraProjectionMatrixHandler::UpdateOriginalCameraProjectionMatrix() {
    const Engine::Camera* camera = m_Camera.get();
    if (camera == nullptr) return;
    m_OriginalCameraProjectionMatrix = Engine::Matrix4x4::Perspective(camera->fieldOfView, camera->aspect(),
                                                                      camera->nearClipPlane, camera->farClipPlane);
}

void CameraProjectionMatrixHandler::UpdateCameraCurrentProjectionMatrix() {
    Engine::Camera* camera = m_Camera.get();
    if (camera == nullptr) return;
    camera->setProjectionMatrix(m_OriginalCameraProjectionMatrix * m_ScaleMatrix * m_RotationMatrix *
                                m_ShearingXMatrix * m_ShearingYMatrix * m_TranslationMatrix);
}

void CameraProjectionMatrixHandler::Update() {
    if (!m_IsUpdatingProjectionMatrix) return;
    UpdateOriginalCameraProjectionMatrix();
    UpdateCameraCurrentProjectionMatrix();
}

}  // namespace Tamsel::Racing::Rendering
