// The flashing siren bar a special track piece puts on a car: the red and
// the blue light swap every switch delay while the sequence runs; when its
// length has passed the done callback runs once and the bar shrinks away and
// is destroyed. A second bar lengthens the running one (AddTime). Nothing
// moves while the global pause is on.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class PoliceSirensAnimation : public Engine::Behaviour {
public:
    /// Seconds between two swaps of the lights (also the shrink's length).
    float m_SwitchDelay = 0.5f;
    /// Seconds the sequence runs.
    float m_AnimationLength = 3.0f;
    Engine::Ref<Engine::GameObject> m_RedLight;
    Engine::Ref<Engine::GameObject> m_BlueLight;

    float AnimationLength() const { return m_AnimationLength; }
    /// The lights start swapping (the blue one on; the red one as authored).
    void InitLightSequence();
    /// The sequence starts; `onDone` runs once when its length has passed.
    void StartLightSequence(std::function<void()> onDone);
    /// The sequence ends `time` seconds from now.
    void AddTime(float time) { m_AnimationLength = m_OverallTime + time; }
    bool IsStarted() const { return m_IsStarted; }
    bool IsLightSequenceInitialized() const { return m_InitLightSequence; }

    static void DescribeFields(Engine::FieldTable<PoliceSirensAnimation>& fields);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool m_InitLightSequence = false;
    bool m_IsStarted = false;
    float m_SwitchTime = 0.0f;   // seconds since the last swap
    float m_OverallTime = 0.0f;  // seconds the sequence has run
    std::function<void()> m_OnDone;
    Engine::Tweening::Tween m_ScaleDownTween;
};

}  // namespace Tamsel::Racing
