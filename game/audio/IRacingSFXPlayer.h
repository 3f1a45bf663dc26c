// What the race asks of its scene's sound player, which stands above the
// race: set-up and clean-up, the per-frame update, the pause and resume of
// the race sounds, stopping them at the finish, and a restart.
#pragma once

namespace Tamsel::Racing::Audio {

class IRacingSFXPlayer {
public:
    virtual ~IRacingSFXPlayer() = default;
    virtual void Initialize() = 0;
    virtual void UpdateRacingSFX(float deltaTime) = 0;
    virtual void OnRaceRestarted() = 0;
    virtual void OnGamePause() = 0;
    virtual void OnGameResume() = 0;
    virtual void StopSFX() = 0;
    virtual void CleanUp() = 0;
};

}  // namespace Tamsel::Racing::Audio
