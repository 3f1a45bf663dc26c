// A path through time in three dimensions, one curve per axis: the off-ground
// vehicle simulation records its flight into it and plays it back. The time
// range grows with every point added; a new curve's range is empty (its
// start is the largest float, its end the lowest).
#pragma once

#include <limits>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class ThreeDimensionalAnimationCurve {
public:
    ThreeDimensionalAnimationCurve();

    /// The number of keys (of the x curve); 0 after CleanUp.
    int KeyFrameCount() const;
    float StartTime() const { return m_StartTime; }
    float EndTime() const { return m_EndTime; }

    /// A key at that time on each axis; the range widens to include it.
    void AddPoint(float time, float x, float y, float z);
    void AddPoint(float time, const Engine::Vector3& point) { AddPoint(time, point.x, point.y, point.z); }
    /// Widens the time range only.
    void UpdateStartEndTime(float time);

    /// The three curves at the time (zero after CleanUp).
    Engine::Vector3 Evaluate(float time) const;
    void Evaluate(float time, Engine::Vector3& result) const { result = Evaluate(time); }
    /// The keys' values at the index; the negative-infinity vector past the last key.
    Engine::Vector3 GetKeyFrameValue(int index) const;

    /// Removes every key and empties the time range.
    void Reset();
    /// Drops the curves.
    void CleanUp();

private:
    std::unique_ptr<Engine::AnimationCurve> m_XCurve;
    std::unique_ptr<Engine::AnimationCurve> m_YCurve;
    std::unique_ptr<Engine::AnimationCurve> m_ZCurve;
    float m_StartTime = std::numeric_limits<float>::max();
    float m_EndTime = -std::numeric_limits<float>::max();
};

}  // namespace Tamsel::Racing
