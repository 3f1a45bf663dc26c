/*
 * Start records the rest scale, then each Update advances one clock per axis and writes rest scale
 * plus amplitude times sine. The result is built from the rest scale and not from the current one,
 * so rounding does not pile up, and scale changes made elsewhere are overwritten.
 */
#include "game/framework/animation/SinScaling.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

void SinScaling::DescribeFields(Engine::FieldTable<SinScaling>& f) {
    f.Field("m_AnimationAnchor", &SinScaling::m_AnimationAnchor);
    f.Field("m_TimeOffset", &SinScaling::m_TimeOffset);
    f.Field("m_Amplitude", &SinScaling::m_Amplitude);
    f.Field("m_Frequency", &SinScaling::m_Frequency);
}

float SinScaling::UpdateTime(float time, float deltaTime, float frequency) {
    // Only a positive frequency has a period; a loop that subtracted a
    // negative period would never end.
    if (!(frequency > 0.0f) || !std::isfinite(frequency)) return time;
    const float period = TWO_PI / frequency;
    time += deltaTime;
    // Wrapping keeps the clock small and so precise. At frequency 2 the period is about 3.142, so
    // a clock reaching 3.2 becomes about 0.058; fmod also covers a frame longer than several
    // periods.
    if (time >= period) time = std::fmod(time, period);
    return time;
}

void SinScaling::Start() {
    if (!m_AnimationAnchor) m_AnimationAnchor = transform();
    m_StartScale = m_AnimationAnchor->localScale();
    m_Started = true;
}

void SinScaling::Update() {
    Engine::Transform* anchor = m_AnimationAnchor.get();
    // Before Start has run there is no rest scale to swing around.
    if (!m_Started || !anchor) return;
    const float dt = Engine::Time::deltaTime();
    m_Time.x = UpdateTime(m_Time.x, dt, m_Frequency.x);
    m_Time.y = UpdateTime(m_Time.y, dt, m_Frequency.y);
    m_Time.z = UpdateTime(m_Time.z, dt, m_Frequency.z);
    // An offset of 0.25 is a quarter cycle, where the sine is 1, so an axis begins at rest scale
    // plus its full amplitude.
    const float phase = m_TimeOffset * TWO_PI;
    // A held axis (frequency 0 or less) stays at its phase.
    auto wave = [phase](float frequency, float time) {
        return std::sin((frequency > 0.0f ? frequency * time : 0.0f) + phase);
    };
    m_TempV3.x = m_StartScale.x + m_Amplitude.x * wave(m_Frequency.x, m_Time.x);
    m_TempV3.y = m_StartScale.y + m_Amplitude.y * wave(m_Frequency.y, m_Time.y);
    m_TempV3.z = m_StartScale.z + m_Amplitude.z * wave(m_Frequency.z, m_Time.z);
    anchor->setLocalScale(m_TempV3);
}

}  // namespace Tamsel::Racing
