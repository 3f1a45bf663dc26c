// A rotation interpolator: the spherical interpolation from a start to an
// end rotation (or to a target's current world rotation), written to its
// item's local or world rotation.
#pragma once

#include "engine/math/Quaternion.h"
#include "game/stadium/sandbox/animation/BaseLerp.h"

namespace KOVA::Utilities {

class RotationLerp : public BaseLerp {
public:
    /// The target's world rotation when a target is set, else the end given at initialisation.
    Engine::Quaternion EndRotation() const;

    /// Starts a run and puts the item at its start (the end at once for a duration of 0).
    void Initialize(Engine::Quaternion startRotation, Engine::Quaternion endRotation, Engine::Transform* toRotate,
                    Engine::Transform* target, bool isLocal);
    /// Advances the run and returns the new rotation; the identity (nothing
    /// turned) when not initialised.
    Engine::Quaternion UpdateRotation(float deltaTime);
    /// The rotation at a ratio (clamped to 0..1), written to the item when there is one.
    Engine::Quaternion GetRotation(float ratio) const;

    static void DescribeFields(Engine::FieldTable<RotationLerp>& fields);

private:
    Engine::Quaternion m_StartRotation = Engine::Quaternion::identity;
    Engine::Quaternion m_EndRotation = Engine::Quaternion::identity;
};

}  // namespace KOVA::Utilities
