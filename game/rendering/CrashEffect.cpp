/*
 * Plays a crash sequence and a matching shake of this object. Initialize puts the director in
 * manual mode, so a started sequence advances only when UpdateCrashEffect is called with the
 * frame's time. IsBusy follows the director's playing state, not the shake.
 */
#include "game/rendering/CrashEffect.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/TweenShortcuts.h"
#include "game/framework/ui/EaseField.h"

namespace Tamsel::Racing::Cameras {

void CrashEffect::Initialize() {
    if (Engine::Director* director = m_Timeline.get()) director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
}

void CrashEffect::PlayCrashEffect() {
    Engine::Director* director = m_Timeline.get();
    if (director == nullptr) return;
    director->setInitialTime(0.0);
    director->setTime(0.0);
    director->Play();
    // Takes its length from the sequence so that both last equally long. The last three arguments
    // are the randomness in degrees, no snapping to whole units, and fading out.
    Engine::Tweening::DOShakePosition(transform(), static_cast<float>(director->duration()), m_ShakeStrength,
                                      m_ShakeVibrato, 90.0f, false, true)
        .SetEase(m_EaseType);
}

void CrashEffect::UpdateCrashEffect(float dt) {
    Engine::Director* director = m_Timeline.get();
    if (director == nullptr || !director->isPlaying()) return;
    const double time = director->time() + dt;
    // Checked before evaluating, so the end is never overshot: at 1.99 of 2.0 s, a step of 0.02
    // gives 2.01 and goes to StopCrashEffect, which shows exactly 2.0.
    if (time >= director->duration()) {
        StopCrashEffect();
        return;
    }
    director->Evaluate(time);
}

void CrashEffect::StopCrashEffect() {
    if (Engine::Director* director = m_Timeline.get()) {
        director->Evaluate(director->duration());
        director->Stop();
    }
    // Outside the director check, so shakes are ended even without a sequence. Passing true
    // completes them instead of leaving the object at a shaken offset.
    Engine::Tweening::DOKill(transform(), true);
}

bool CrashEffect::IsBusy() const {
    const Engine::Director* director = m_Timeline.get();
    return director != nullptr && director->isPlaying();
}

void CrashEffect::DescribeFields(Engine::FieldTable<CrashEffect>& fields) {
    fields.Field("m_Timeline", &CrashEffect::m_Timeline);
    fields.Field("m_ShakeStrength", &CrashEffect::m_ShakeStrength);
    fields.Field("m_ShakeVibrato", &CrashEffect::m_ShakeVibrato);
    fields.Text("m_EaseType", &CrashEffect::m_EaseType, EaseField::ToText, EaseField::FromText);
}

}  // namespace Tamsel::Racing::Cameras
