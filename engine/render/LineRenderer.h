// Draws a polyline as a band of the given widths facing the camera, coloured
// from the start colour to the end colour. Points are in world space or, with
// useWorldSpace off, in the object's space.
#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    /// New points start at the origin.
    void setPositionCount(int count);
    /// Out-of-range indices are logged and ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return m_Positions; }

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;
    bool loop = false;
    int numCornerVertices = 0;
    int numCapVertices = 0;
    LineAlignment alignment = LineAlignment::View;

    /// The camera-facing band, in world space.
    std::shared_ptr<Mesh> MeshForCamera(const Camera& camera) const override;
    bool DrawsInWorldSpace() const override { return true; }
    bool TwoSided() const override { return true; }
    Bounds localBounds() const override;

protected:
    Bounds ComputeWorldBounds() const override;

private:
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> m_Positions = {Vector3::zero, Vector3::forward};
};

/// A trail left behind a moving object. Kept as state (emitting, time,
/// widths, colours); nothing is drawn for it.
class TrailRenderer final : public Renderer {
public:
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;
    int positionCount() const { return 0; }
    void Clear() {}
};

}  // namespace Engine
