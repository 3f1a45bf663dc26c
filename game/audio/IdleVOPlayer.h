// The countdown behind idle banter: when a screen is left alone for a
// while, a voice-over line plays. Its owner (the builder mode, the main
// menu's and the track stadium's idle states) creates it, initialises it
// with a voice-over key and an interval, advances it with its own frame time
// and pauses or resumes it with its focus. When the interval runs out the
// line plays through the voice-over front end, and the countdown starts
// again once the line has ended or was interrupted, so no second line
// comes while one is playing. A line that does not start (an unknown key,
// or one still in its cool-down) starts the countdown again at once. The
// countdown stands still during the global pause; with the fully-away flag
// any touch on the screen starts it again.
#pragma once

#include <memory>
#include <string>

#include "framework/flow_ui/input/TouchTypes.h"
#include "game/audio/VOController.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Racing {

class IdleVOPlayer {
public:
    /// Seconds of cool-down under the line's own name, so one key cannot
    /// start twice within it.
    static constexpr float VO_COOLDOWN_DELAY = 0.5f;

    IdleVOPlayer();
    ~IdleVOPlayer();
    IdleVOPlayer(const IdleVOPlayer&) = delete;
    IdleVOPlayer& operator=(const IdleVOPlayer&) = delete;

    /// Stores the key and the interval and arms the countdown (it does not
    /// start it). With `fullyAway`, a touch anywhere restarts the interval.
    void Initialize(std::string voKey, float interval, bool fullyAway);
    /// Advances the countdown by the owner's frame time.
    void UpdateIdlePlayer(float deltaTime);
    /// Starts the full interval.
    void Start();
    /// Stops the countdown; the time left is the full interval again.
    void Stop();
    /// Holds the countdown where it is.
    void Pause();
    /// Lets it go on; a countdown that was not running starts the full interval.
    void Resume();
    /// Restarts the countdown with the time left plus `delay`, at most the interval.
    void DelayTimer(float delay);
    /// Plays the key; the countdown restarts when the line ends or is interrupted.
    void PlayVO();
    /// Restarts the full interval (a touch on the screen).
    void ResetTimer(Input::TouchEvent touchEvent);
    /// Restarts the full interval (the line ended or was interrupted).
    void RestartTimer(VOController::VoiceoverResource* voiceover);
    /// Stops the countdown, disarms it and leaves the touch manager.
    void CleanUp();

    const std::string& VOKey() const { return m_VOKey; }
    const ManualUpdateTimer& IdleBanterTimer() const { return m_IdleBanterTimer; }

private:
    /// The countdown, which may also be restarted with a given time left.
    class BanterTimer : public ManualUpdateTimer {
    public:
        void RestartWithTimeLeft(float timeLeft) {
            Start();
            SetTimeLeft(timeLeft);
        }
    };

    void StopListeningToTouches();

    std::string m_VOKey;                  // the line to play
    BanterTimer m_IdleBanterTimer;        // the interval between lines
    bool m_IsListeningToTouches = false;  // subscribed to the touch manager's raw began event
    std::shared_ptr<const int> m_LifeToken = std::make_shared<const int>(0);  // voice-over callbacks check it
};

}  // namespace Tamsel::Racing
