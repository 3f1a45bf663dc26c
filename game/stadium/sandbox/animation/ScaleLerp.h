// A scale interpolator: the straight line from a start to an end scale (or
// to a target's current local scale), plus one additive curve per axis over
// the ratio, written to its item's local scale.
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/animation/BaseLerp.h"

namespace KOVA::Utilities {

class ScaleLerp : public BaseLerp {
public:
    /// The target's local scale when a target is set, else the end given at initialisation.
    Engine::Vector3 EndScale() const;

    void SetCurves(Engine::AnimationCurve x, Engine::AnimationCurve y, Engine::AnimationCurve z) {
        m_XCurve = std::move(x);
        m_YCurve = std::move(y);
        m_ZCurve = std::move(z);
    }

    /// Starts a run and puts the item at its start (the end at once for a duration of 0).
    void Initialize(Engine::Vector3 startScale, Engine::Vector3 endScale, Engine::Transform* toScale,
                    Engine::Transform* target);
    /// Advances the run and returns the new scale; the not-a-number vector
    /// (nothing scaled) when not initialised.
    Engine::Vector3 UpdateScale(float deltaTime);
    /// The scale at a ratio, written to the item when there is one.
    Engine::Vector3 GetScale(float ratio) const;
    /// The three curves at the ratio (not clamped).
    Engine::Vector3 GetOffset(float ratio) const;

    static void DescribeFields(Engine::FieldTable<ScaleLerp>& fields);

private:
    Engine::AnimationCurve m_XCurve;
    Engine::AnimationCurve m_YCurve;
    Engine::AnimationCurve m_ZCurve;
    Engine::Vector3 m_StartScale = Engine::Vector3::one;
    Engine::Vector3 m_EndScale = Engine::Vector3::one;
};

}  // namespace KOVA::Utilities
