// A position interpolator: along the straight line from a start to an end
// (or to a target's current position), plus a sideways offset drawn by a
// curve over the ratio, either along a fixed world direction or in a frame
// that follows the direction of travel. It remembers the direction it moved
// in over the last thirtieth of a second and can turn its item to face it.
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"
#include "game/stadium/sandbox/animation/BaseLerp.h"

namespace KOVA::Utilities {

class PathLerp : public BaseLerp {
public:
    /// The look-back of the facing direction, in seconds of the run.
    static constexpr float REFERENCE_DELTA_TIME = 0.033333335f;

    Engine::Transform* ToMove() const { return m_LerpItem.get(); }
    /// The target's world position when a target is set, else the end given at initialisation.
    Engine::Vector3 EndPosition() const;
    Engine::Vector3 StartPosition() const { return m_StartPosition; }
    Engine::Vector3 ForwardDirection() const { return m_ForwardDirection; }
    /// −1 when the duration is not positive, else the elapsed share clamped to 0..1.
    float CurrentRatio() const;

    // Scene data set by code (tests and tools).
    void SetOffsetCurve(Engine::AnimationCurve curve) { m_OffsetCurve = std::move(curve); }
    void SetOffsetRandomMultiplier(Tamsel::Types::MinMaxFloat range) { m_OffsetRandomMultiplier = range; }
    void SetWorldOffsetDirection(Engine::Vector3 direction) { m_WorldOffsetDirection = direction; }
    void SetUseLocalOffset(bool value) { m_UseLocalOffset = value; }
    void SetWorldUp(Engine::Vector3 up) { m_WorldUp = up; }
    void SetLocalOffsetDirection(Engine::Vector3 direction) { m_LocalOffsetDirection = direction; }

    /// Starts a run and puts the item at its start (the end at once for a duration of 0).
    void Initialize(Engine::Vector3 startPosition, Engine::Vector3 endPosition, Engine::Transform* toMove,
                    Engine::Transform* target, bool animateForward, bool isLocal);
    /// Advances the run and returns the new position; the not-a-number
    /// vector (nothing moved) when not initialised.
    Engine::Vector3 UpdatePosition(float deltaTime);
    /// The position at a ratio; written to the item when `moveTransform` is set.
    Engine::Vector3 GetPosition(bool moveTransform, float ratio) const;
    /// Sets the elapsed time and applies it; returns the position.
    Engine::Vector3 SetCurrentTime(float currentTime);
    /// The offset curve at the ratio (not clamped) times this run's multiplier.
    float GetOffset(float ratio) const;
    Engine::Vector3 GetOffsetDirection() const;

    static void DescribeFields(Engine::FieldTable<PathLerp>& fields);

private:
    Engine::Vector3 Apply(float ratio);

    Engine::AnimationCurve m_OffsetCurve;
    Tamsel::Types::MinMaxFloat m_OffsetRandomMultiplier{1.0f, 1.0f};
    Engine::Vector3 m_WorldOffsetDirection = Engine::Vector3::up;
    bool m_UseLocalOffset = false;
    Engine::Vector3 m_WorldUp = Engine::Vector3::up;
    Engine::Vector3 m_LocalOffsetDirection = Engine::Vector3::right;

    Engine::Vector3 m_StartPosition;
    Engine::Vector3 m_EndPosition;
    float m_OffsetMultiplier = 1.0f;
    Engine::Vector3 m_ForwardDirection;
    bool m_AnimateForward = false;
};

}  // namespace KOVA::Utilities
