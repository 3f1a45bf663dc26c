// A sine pulse of an atlas sprite's alpha: every frame the alpha swings
// through the alpha range at the frequency (radians per second), starting
// at the phase given in whole cycles. The clock is kept within one period.
// A negative frequency runs the pulse backwards; 0 holds the alpha at the
// phase of the time offset.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/core/types/MinMax.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class TamselSpritePulsingAnimation : public Engine::Behaviour {
public:
    static constexpr float TWO_PI = 6.2831854820251465f;  // 2π as a float

    Engine::Ref<Sprites::TamselSprite> m_Sprite;  // the sprite pulsed (the first on the node or below when unset)
    float m_TimeOffset = 0.0f;                    // phase, in whole cycles
    float m_Frequency = 1.0f;                     // radians per second
    Types::MinMaxFloat m_AlphaRange{0.0f, 1.0f};  // the alpha at the wave's bottom and top

    float Time() const { return m_Time; }
    /// The clock after a frame of `deltaTime`: wrapped by whole periods of
    /// 2π / |frequency|; held for a frequency of 0 (or not a number).
    static float WrapTime(float time, float deltaTime, float frequency);
    /// The alpha at a time of the clock.
    float AlphaAt(float time) const;

    void Awake() override;
    void Update() override;

    static void DescribeFields(Engine::FieldTable<TamselSpritePulsingAnimation>& fields);

private:
    float m_Time = 0.0f;  // the clock, within one period
};

}  // namespace Tamsel::Racing
