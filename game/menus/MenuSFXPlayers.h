// The sound players of the menu screens: car selection, the garage
// showroom, the race payoff, the challenge zone with its toybox, the main
// menu and the track stadium. Each screen's context creates its player when
// it initialises and cleans it up with itself; every sound is a flat effect
// unless a row says otherwise.
#pragma once

#include <array>
#include <string_view>

#include "game/audio/GameAudioEvents.h"
#include "game/audio/players/EventSFXPlayer.h"

namespace Tamsel::Racing::Audio {

class CarSelectionSFXPlayer : public EventSFXPlayer<CarSelectionAudioEvents> {
protected:
    void OnEventReceived(CarSelectionAudioEvents& audioEvent) override;
};

class CarShowroomSFXPlayer : public EventSFXPlayer<CarShowroomAudioEvents> {
protected:
    void OnEventReceived(CarShowroomAudioEvents& audioEvent) override;
};

class RacePayoffSFXPlayer : public EventSFXPlayer<RacePayoffAudioEvents> {
protected:
    void OnEventReceived(RacePayoffAudioEvents& audioEvent) override;
};

/// The challenge zone's sounds; the toybox's idle taps take the three chest taps in turn.
class ChallengeSelectionSFXPlayer : public EventSFXPlayer<ChallengeSelectionAudioEvents> {
public:
    static constexpr std::array<std::string_view, 3> TOYBOX_IDLE_SFXS = {"RXNA_PO_ChestTap_1", "RXNA_PO_ChestTap_2",
                                                                         "RXNA_PO_ChestTap_3"};
    int CurrentToyboxIdleIndex() const { return m_CurrentToyboxIdleIndex; }

protected:
    void OnEventReceived(ChallengeSelectionAudioEvents& audioEvent) override;

private:
    int m_CurrentToyboxIdleIndex = 0;  // the next chest tap; kept across events and clean-up
};

/// The main menu's sounds; a car driving off plays its own drive-off sound.
class MainMenuSFXPlayer : public EventSFXPlayer<MainMenuAudioEvents> {
protected:
    void OnEventReceived(MainMenuAudioEvents& audioEvent) override;
};

/// The track stadium's sounds: cards chosen, burned and deleted.
class TrackSelectionSFXPlayer : public EventSFXPlayer<TrackSelectionAudioEvents> {
public:
    static constexpr std::string_view DELETE_BOMB_HOLD_SFX = "RXNA_Build_BombHold";

protected:
    void OnEventReceived(TrackSelectionAudioEvents& audioEvent) override;
};

}  // namespace Tamsel::Racing::Audio
