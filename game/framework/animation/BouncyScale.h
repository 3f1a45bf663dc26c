// Plays a list of eased scale keys on a node, one after the other (a
// bounce): each key eases the node's local scale from the previous key (the
// first from the start scale) to its own scale over its time. Started and
// stopped from code, optionally after a delay; stands still during the
// global pause when asked to.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
class GameObject;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class BouncyScale : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    /// One key of the bounce.
    struct BounceValue {
        Engine::Vector3 Scale;      // the scale reached at the key's end
        float TimeToBounce = 0.0f;  // seconds
        Engine::Tweening::Ease Ease = Engine::Tweening::Ease::InOutSine;

        static void DescribeFields(Engine::FieldTable<BounceValue>& fields);
    };

    Engine::Ref<Engine::GameObject> m_ItemToScale;  // the node that is scaled
    Engine::Vector3 m_StartScale;                   // where every bounce starts
    float m_DefaultDelay = 0.0f;                    // delay of StartBounce without one
    std::vector<BounceValue> m_BounceValues;        // the keys, in order
    bool m_Is2D = true;                             // z scale held at 1
    bool m_IsHandlingPauseManager = true;           // stand still during the global pause

    Engine::GameObject* ItemToScale() const { return m_ItemToScale.get(); }
    Engine::Vector3 StartScale() const { return m_StartScale; }
    float DefaultDelay() const { return m_DefaultDelay; }
    bool IsUpdating() const { return m_IsUpdatingBounce; }
    /// The sum of every key's time.
    float TotalTime() const;

    /// In 2D, the start scale and every key get z = 1; with `initializeScale`
    /// the item takes the start scale.
    virtual void Initialize(bool initializeScale);
    /// StartBounce after the default delay.
    virtual void StartBounce(Callback onBounceDone = {}, Callback onBounceStart = {});
    /// Stores the callbacks, puts the item at the start scale and starts the
    /// bounce now (delay ≤ 0) or when the delay has run out.
    virtual void StartBounce(float delay, Callback onBounceDone = {}, Callback onBounceStart = {});
    /// Back to idle without running callbacks; with `forceToFinalScale` the
    /// item takes the last key's scale.
    void StopBounce(bool forceToFinalScale);
    /// Applies the scale for the bounce's current time; ends it past the last key.
    void UpdateScale();
    void OnBounceDone();

    static void DescribeFields(Engine::FieldTable<BouncyScale>& fields);

protected:
    void Update() override;
    virtual void DoStartBounce();

private:
    void SetItemScale(Engine::Vector3 scale);

    Callback m_OnBounceStart;                       // run when the bounce starts
    Callback m_OnBounceDone;                        // run once when it ends
    Tamsel::Utilities::Timer m_Timer{0.0f, false};  // the start delay
    float m_Time = 0.0f;                            // seconds into the bounce
    bool m_IsUpdatingBounce = false;
    Engine::Vector3 m_PreviousScale;  // working value
    float m_TempTime = 0.0f;          // working value
    float m_TempRatio = 0.0f;         // the last eased ratio
};

}  // namespace Tamsel::Racing
