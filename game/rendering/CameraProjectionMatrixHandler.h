// Bends a perspective camera's picture in screen space without moving the
// camera: every frame its projection becomes the plain perspective projection
// times a scale, a rotation, two shears and a depth-proportional shift of
// view-space coordinates (tilting, squashing or sliding the whole picture).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing::Rendering {

class CameraProjectionMatrixHandler : public Engine::Behaviour {
public:
    float RotationAngle() const { return m_RotationAngle; }
    /// Degrees about the viewing axis; rebuilds the rotation matrix.
    void SetRotationAngle(float degrees);
    float Scale() const { return m_Scale; }
    void SetScale(float scale);
    Engine::Vector2 Shearing() const { return m_Shearing; }
    void SetShearing(Engine::Vector2 shearing);
    Engine::Vector2 Translation() const { return m_Translation; }
    void SetTranslation(Engine::Vector2 translation);

    // Write the matrices' entries from the stored values (for values set in
    // the scene).
    void UpdateRotationMatrix();
    void UpdateScaleMatrix();
    void UpdateShearingMatrix();
    void UpdateTranslationMatrix();

    /// Turns the per-frame rebuild of the projection on or off; off keeps the
    /// last projection the camera had.
    void SetUpdateStatus(bool isUpdatingMatrix) { m_IsUpdatingProjectionMatrix = isUpdatingMatrix; }
    bool IsUpdatingProjectionMatrix() const { return m_IsUpdatingProjectionMatrix; }

    /// The camera's plain perspective projection from its present settings.
    void UpdateOriginalCameraProjectionMatrix();
    /// The camera's projection becomes P x S x R x X x Y x T.
    void UpdateCameraCurrentProjectionMatrix();

    Engine::Camera* Camera() const { return m_Camera.get(); }
    void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
    const Engine::Matrix4x4& OriginalCameraProjectionMatrix() const { return m_OriginalCameraProjectionMatrix; }

    static void DescribeFields(Engine::FieldTable<CameraProjectionMatrixHandler>& fields);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Camera> m_Camera;  // the camera whose projection is replaced
    float m_RotationAngle = 0.0f;          // degrees
    float m_Scale = 1.0f;
    Engine::Vector2 m_Shearing;     // x: x by y, y: y by x
    Engine::Vector2 m_Translation;  // view-space shift per unit of depth
    Engine::Matrix4x4 m_RotationMatrix;
    Engine::Matrix4x4 m_ScaleMatrix;
    Engine::Matrix4x4 m_ShearingXMatrix;
    Engine::Matrix4x4 m_ShearingYMatrix;
    Engine::Matrix4x4 m_TranslationMatrix;
    Engine::Matrix4x4 m_OriginalCameraProjectionMatrix;  // the plain perspective projection
    bool m_IsUpdatingProjectionMatrix = false;
};

}  // namespace Tamsel::Racing::Rendering
