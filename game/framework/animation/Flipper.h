// Flips a stack of 2D renderers horizontally by turning it 180 degrees about
// the vertical axis, and keeps its depth order: the turn mirrors the
// renderers' world z about the flipper's, which the depth pass mirrors back.
//
// Angles are compared modulo 360: the engine reports angles in [0, 360)
// while a requested angle (initial + 180) may lie beyond, and a request for
// the angle the node already has must do nothing.
#pragma once

#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class Flipper : public Engine::Behaviour {
public:
    void Awake() override;

    void Initialize();
    /// Collects the renderers again and, while flipped, re-applies the mirrored depths.
    void Refresh();
    void Flip(float rotation);
    void FlipToReverse();
    void FlipToOriginal();
    void InitAndFlip();
    void UpdateRendererDepths();
    void ApplyDepthOnChildren(Engine::Transform* parent);

    float InitialRotation() const { return m_InitialRotation; }
    bool IsFlipped() const;
    static void DescribeFields(Engine::FieldTable<Flipper>& f);

private:
    float VerticalAngle() const;

    bool m_InitializeOnAwake = true;
    bool m_InitializeFlipped = false;
    float m_InitialRotation = 0.0f;                                // run time
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;        // run time
    std::map<const Engine::Transform*, float> m_NewPositionDepth;  // run time: each renderer node's depth
};

}  // namespace Tamsel::Racing
