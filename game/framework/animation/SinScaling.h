// A breathing of a node's scale: each axis swings around the scale it had
// at start by its amplitude, at its own frequency (radians per second) and
// with a common phase given in whole cycles. An axis whose frequency is 0 or
// less holds still.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class SinScaling : public Engine::Behaviour {
public:
    static constexpr float TWO_PI = 6.2831854820251465f;

    Engine::Ref<Engine::Transform> m_AnimationAnchor;  // the scaled transform (own one when unset)
    float m_TimeOffset = 0.0f;                         // phase, in whole cycles
    Engine::Vector3 m_Amplitude;                       // swing per axis
    Engine::Vector3 m_Frequency{1.0f, 1.0f, 1.0f};     // radians per second per axis

    /// One axis's clock after a frame: advanced by `deltaTime` and wrapped
    /// into one period. A frequency of 0 or less (or not a number) holds it.
    static float UpdateTime(float time, float deltaTime, float frequency);

    Engine::Vector3 Time() const { return m_Time; }
    Engine::Vector3 StartScale() const { return m_StartScale; }

    static void DescribeFields(Engine::FieldTable<SinScaling>& fields);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 m_Time;        // each axis's clock within its period
    Engine::Vector3 m_TempV3;      // working value
    Engine::Vector3 m_StartScale;  // the rest scale, taken at start
    bool m_Started = false;
};

}  // namespace Tamsel::Racing
