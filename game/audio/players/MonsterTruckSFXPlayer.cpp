#include "game/audio/players/MonsterTruckSFXPlayer.h"

#include "framework/core/naming/ContentNames.h"
#include "game/audio/players/GameSFX.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing::Audio {

RALLUX_CONTENT_NAMES(Sound, "RXNA_Race_321", "RXNA_Race_Go");

MonsterTruckSFXPlayer::~MonsterTruckSFXPlayer() { CleanUp(); }

void MonsterTruckSFXPlayer::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    Utilities::GameEventDispatcher::AddEventHandler<RacingAudioEvents>({this, &MonsterTruckSFXPlayer::OnEventReceived});
}

void MonsterTruckSFXPlayer::CleanUp() {
    if (!_isInitialized) return;
    _isInitialized = false;
    Utilities::GameEventDispatcher::RemoveEventHandler<RacingAudioEvents>(
        {this, &MonsterTruckSFXPlayer::OnEventReceived});
}

void MonsterTruckSFXPlayer::OnEventReceived(RacingAudioEvents& audioEvent) {
    using E = RacingAudioEvents::eEventType;
    if (audioEvent.EventType() == E::COUNTDOWN_321) GameSFX::PlayFlat("RXNA_Race_321");
    if (audioEvent.EventType() == E::COUNTDOWN_GO) GameSFX::PlayFlat("RXNA_Race_Go");
}

}  // namespace Tamsel::Racing::Audio
