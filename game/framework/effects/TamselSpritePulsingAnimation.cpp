#include "game/framework/effects/TamselSpritePulsingAnimation.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Vector2.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

void TamselSpritePulsingAnimation::DescribeFields(Engine::FieldTable<TamselSpritePulsingAnimation>& f) {
    f.Field("m_Sprite", &TamselSpritePulsingAnimation::m_Sprite);
    f.Field("m_TimeOffset", &TamselSpritePulsingAnimation::m_TimeOffset);
    f.Field("m_Frequency", &TamselSpritePulsingAnimation::m_Frequency);
    // The range is written as [min, max].
    f.Property(
        "m_AlphaRange",
        [](const TamselSpritePulsingAnimation& p) { return Engine::Vector2(p.m_AlphaRange.Min, p.m_AlphaRange.Max); },
        [](TamselSpritePulsingAnimation& p, Engine::Vector2 range) {
            p.m_AlphaRange = {range.x, range.y};
        });
}

float TamselSpritePulsingAnimation::WrapTime(float time, float deltaTime, float frequency) {
    // Subtracting a signed period would never end for a negative frequency,
    // and 0 has no period at all: wrap by the absolute period, hold at 0.
    if (frequency == 0.0f || !std::isfinite(frequency)) return time;
    const float period = TWO_PI / std::fabs(frequency);
    time += deltaTime;
    if (time >= period) time = std::fmod(time, period);
    return time;
}

float TamselSpritePulsingAnimation::AlphaAt(float time) const {
    const float wave = std::isfinite(m_Frequency) ? time * m_Frequency : 0.0f;
    const float s = std::sin(wave + m_TimeOffset * TWO_PI);
    return m_AlphaRange.Lerp(s * 0.5f + 0.5f);
}

void TamselSpritePulsingAnimation::Awake() {
    // What the editor sets when the component is added.
    if (!m_Sprite) m_Sprite = GetComponentInChildren<Sprites::TamselSprite>(true);
}

void TamselSpritePulsingAnimation::Update() {
    m_Time = WrapTime(m_Time, Engine::Time::deltaTime(), m_Frequency);
    if (Sprites::TamselSprite* sprite = m_Sprite.get()) sprite->SetAlpha(AlphaAt(m_Time));
}

}  // namespace Tamsel::Racing
