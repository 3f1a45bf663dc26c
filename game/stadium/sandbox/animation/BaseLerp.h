// The common part of the sandbox's small interpolators: a duration, an ease
// and the elapsed time, advanced by their owner with an explicit frame time.
// An interpolator is idle until it is initialised, runs while its owner
// advances it, is done once the elapsed time reaches the duration (and then
// keeps putting its item on the end value), and idles again after CleanUp,
// which keeps the elapsed time and the done flag.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Ease.h"

namespace KOVA::Utilities {

class BaseLerp {
public:
    virtual ~BaseLerp() = default;

    float Duration() const { return m_Duration; }
    void SetDuration(float duration) { m_Duration = duration; }
    Engine::Tweening::Ease EaseType() const { return m_EaseType; }
    void SetEaseType(Engine::Tweening::Ease ease) { m_EaseType = ease; }
    bool IsLocal() const { return m_IsLocal; }
    float CurrentTime() const { return m_CurrentTime; }
    bool IsDone() const { return m_IsDone; }
    bool IsInitialized() const { return m_IsInitialized; }
    Engine::Transform* LerpItem() const { return m_LerpItem.get(); }
    Engine::Transform* Target() const { return m_Target.get(); }

    /// The eased ratio of the elapsed time: 1 for a duration of 0, else the
    /// ease with its overshoot and period at 0.
    float GetEasedRatio() const;
    /// Forgets the item and the target and clears the local and initialised
    /// flags; the elapsed time and the done flag stay.
    virtual void CleanUp();

    static void DescribeFields(Engine::FieldTable<BaseLerp>& fields);

protected:
    /// Starts a run on the item: elapsed time 0, not done, initialised.
    void Begin(Engine::Transform* item, Engine::Transform* target);
    /// One step of a run: false when not initialised; otherwise the ratio to
    /// apply (1 once done, else the eased ratio after adding `deltaTime`).
    bool Step(float deltaTime, float& ratio);

    float m_Duration = 1.0f;
    Engine::Tweening::Ease m_EaseType = Engine::Tweening::Ease::Linear;
    bool m_IsLocal = false;
    float m_CurrentTime = 0.0f;
    bool m_IsDone = false;
    bool m_IsInitialized = false;
    Engine::Ref<Engine::Transform> m_LerpItem;
    Engine::Ref<Engine::Transform> m_Target;
};

}  // namespace KOVA::Utilities
