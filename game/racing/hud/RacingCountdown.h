// The 3-2-1-GO countdown before a launch. Each number shows for a second with
// a beep and the count event the start gantry's lights follow (3, 2, 1, then 0
// at GO); the GO texts fade out after it. The race, the endless runner and the
// stadium start it from their countdown states; it advances itself every
// frame on the scaled frame time and stands still while the game is paused.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "game/framework/states/IModeCountdown.h"

namespace Engine {
class MeshText;
}

namespace Tamsel::Racing {

class RacingCountdown : public Engine::Behaviour, public IModeCountdown {
public:
    static constexpr int COUNTDOWN_START_TIME = 3;
    static constexpr int COUNTDOWN_PREVIOUS_TIME = -1;
    static constexpr float MAX_ALPHA = 1.0f;
    /// Seconds a number or GO holds full alpha, then fades out.
    static constexpr float TEXT_HOLD_DURATION = 0.5f;
    static constexpr float TEXT_FADE_DURATION = 0.5f;

    RacingCountdown();
    ~RacingCountdown() override;

    /// Raised when a started countdown reaches GO.
    Tamsel::Event<> OnCountdownTimerDoneAction;

    void Initialize();
    /// From 3: the counter shown, running fades destroyed, the first beep and count event.
    void StartCountdown();
    /// Stops the timer and puts its time back to the full duration.
    void StopCountdown();
    /// Unpauses the timer; a stopped one restarts from the full duration.
    void ResumeCountdown();
    void CleanUp();
    /// Destroys every running fade without completing it.
    virtual void DestroyTweeners();

    /// Seconds since the start, and the whole duration.
    float CurrentTime() const { return m_CountdownTimer.TimeSpent(); }
    float Duration() const { return m_CountdownTimer.StartTime(); }
    bool IsCounting() const { return m_CountdownTimer.IsStarted(); }
    /// Shows or hides the countdown's object.
    void SetActive(bool active);

    // --- As another mode's countdown.
    void InitializeCountdown() override { Initialize(); }
    void StartModeCountdown() override { StartCountdown(); }
    void ShowCountdown(bool visible) override { SetActive(visible); }
    Tamsel::Event<>& CountdownDone() override { return OnCountdownTimerDoneAction; }

    // --- Scene references.
    void SetCountdownTimerObject(Engine::GameObject* object);
    void SetGoTextObject(Engine::GameObject* object);
    std::vector<Engine::Ref<Engine::MeshText>>& CountdownTexts() { return m_CountdownTexts; }
    std::vector<Engine::Ref<Engine::MeshText>>& GoTexts() { return m_GoTexts; }

    static void DescribeFields(Engine::FieldTable<RacingCountdown>& f);

protected:
    /// The per-frame hook: advances the timer.
    void Update() override;
    void OnDestroy() override;

private:
    void OnCountdownTimerUpdate();
    void OnCountdownTimerDone();
    void DeactivateNumberTexts();
    static void DispatchCount(int secondsLeft);

    Engine::Ref<Engine::GameObject> m_CountdownTimerObject;       // holds the number texts
    Engine::Ref<Engine::GameObject> m_GoTextObject;               // holds the GO texts
    std::vector<Engine::Ref<Engine::MeshText>> m_CountdownTexts;  // entry k shows the number k + 1
    std::vector<Engine::Ref<Engine::MeshText>> m_GoTexts;
    ::Tamsel::Utilities::Timer m_CountdownTimer{0.0f, false};
    int m_CurrentCountdownNum = 0;                         // the number counted down to next
    int m_PreviousCountdownNum = COUNTDOWN_PREVIOUS_TIME;  // the number shown last
    std::vector<Engine::Tweening::Sequence> m_CountdownTextFadeSequence;
    std::vector<Engine::Tweening::Sequence> m_GoTextFadeSequences;
};

}  // namespace Tamsel::Racing
