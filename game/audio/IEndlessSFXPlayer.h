// What the endless runner asks of its scene's sound player, which stands
// above the runner: set-up, the per-frame update, a restart in place, the
// pause and resume of its sounds, and clean-up.
#pragma once

namespace Tamsel::Racing::Audio {

class IEndlessSFXPlayer {
public:
    virtual ~IEndlessSFXPlayer() = default;
    virtual void InitializeEndlessSFX() = 0;
    virtual void UpdateEndlessSFX(float deltaTime) = 0;
    virtual void OnEndlessRestarted() = 0;
    virtual void PauseEndlessSFX() = 0;
    virtual void ResumeEndlessSFX() = 0;
    virtual void CleanUpEndlessSFX() = 0;
};

}  // namespace Tamsel::Racing::Audio
