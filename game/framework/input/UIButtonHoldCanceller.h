// Watches a button and, once it has been held down for m_HoldCancelWaitTime
// seconds, fires it by itself and then ends the press, so the player need
// not lift the finger (the race's acceleration control). The hold is timed
// on scaled time and stands still during the global pause. It reacts to the
// button only between Initialize and CleanUp, which its owner calls (or the
// scene asks for Initialize at start).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class UIButtonHoldCanceller : public Engine::Behaviour {
public:
    /// Subscribes to the button's four responses (once, however often it is
    /// called) and arms the hold timer.
    void Initialize();
    /// Leaves the button's responses, disarms and stops the timer.
    void CleanUp();

    const Tamsel::Utilities::Timer& HoldTimer() const { return m_HoldTimer; }

    static void DescribeFields(Engine::FieldTable<UIButtonHoldCanceller>& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float m_HoldCancelWaitTime = 0.2f;     // seconds of holding after which the button fires
    Engine::Ref<UI::UIButton> m_UIButton;  // the watched button
    bool m_InitializeOnStart = false;      // a scene without an owner that sets it up

private:
    void OnButtonDown();
    void OnButtonUp();
    void OnButtonFired();
    void OnButtonCancel();
    /// Fires the button as a tap would, then cancels its touches.
    void OnHoldTimerDone();

    Tamsel::Utilities::Timer m_HoldTimer{0.0f, false};  // counts the hold
};

}  // namespace Tamsel::Racing
