// The monster-truck stadium's sound player: only the countdown is heard
// from it (the trucks and the stadium have sounds of their own).
#pragma once

#include "engine/Behaviour.h"
#include "game/audio/GameAudioEvents.h"

namespace Tamsel::Racing::Audio {

class MonsterTruckSFXPlayer : public Engine::Behaviour {
public:
    ~MonsterTruckSFXPlayer() override;
    /// Registers the handler once.
    void Initialize();
    void CleanUp();
    bool IsInitialized() const { return _isInitialized; }

private:
    void OnEventReceived(RacingAudioEvents& audioEvent);

    bool _isInitialized = false;
};

}  // namespace Tamsel::Racing::Audio
