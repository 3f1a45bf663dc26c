/*
 * Turns the menu screens' audio events into sounds. Each player receives one event type and
 * switches on its value, mostly to play a fixed sound by name. Three cases do more: the toybox
 * idle sound steps through a list, a car driving off looks its sound up in the vehicle's
 * definition, and the bomb hold sound can be stopped as well as played. A value without a case
 * plays nothing.
 */
#include "game/menus/MenuSFXPlayers.h"

#include "framework/core/naming/ContentNames.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/players/GameSFX.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing::Audio {

// Lists the sound names written as literals in the switches below, together with the three chest
// taps from the header. A car's drive-off sound is not among them, as its name comes from the
// vehicle's definition.
RALLUX_CONTENT_NAMES(Sound, "RXNA_PO_ChestTap_1", "RXNA_PO_ChestTap_2", "RXNA_PO_ChestTap_3", "RXNA_CS_CarSelect",
                     "RXNA_TS_VsScreen", "RXNA_TS_VsScreenSmash", "RXNA_Gar_LiftUP", "RXNA_Gar_LiftDown",
                     "RXNA_PO_PortalIN", "RXNA_PO_CarsIN", "RXNA_PO_CarsOUT", "RXNA_MS_ChallengeTap",
                     "RXNA_MS_ChallengeGreen", "RXNA_MS_UPtoCorner", "RXNA_MS_ChallengeDown", "RXNA_MS_ChallengeSlam",
                     "RXNA_MS_Banners", "RXNA_Race_LogoFlyBy", "RXNA_PO_ChestDown", "RXNA_PO_ChestOpen",
                     "RXNA_PO_BoxOut", "RXNA_PO_TabsIn", "RXNA_PO_TabsOut", "RXNA_PO_BannerIn", "RXNA_PO_BannerOut",
                     "RXNA_PO_Fireworks", "RXNA_PO_LensFlare", "RXNA_PO_LiftDown", "RXNA_PO_LiftUp", "RXNA_PO_Flares",
                     "RXNA_PO_MeterReset", "RXNA_PO_NewWheels", "RXNA_TS_TrackInfoPannel", "RXNA_TS_1pv2pSelect",
                     "RXNA_Build_BombExplo", "RXNA_TS_SelectedTrack", "RXNA_TS_TrackBurn", "RXNA_TS_TrackInPlace");

// Named through the class constant, so this entry, the play call and the stop call cannot drift
// apart.
RALLUX_CONTENT_NAMES(Sound, TrackSelectionSFXPlayer::DELETE_BOMB_HOLD_SFX);

void CarSelectionSFXPlayer::OnEventReceived(CarSelectionAudioEvents& audioEvent) {
    using E = CarSelectionAudioEvents::eEventType;
    // Each case returns straight from its play call, so no case runs on into the next; the other
    // players follow the same pattern.
    switch (audioEvent.EventType()) {
        case E::CAR_SELECT:
            return GameSFX::PlayFlat("RXNA_CS_CarSelect");
        case E::VS_LOADING_SCREEN:
            return GameSFX::PlayFlat("RXNA_TS_VsScreen");
        case E::VS_SCREEN_SMASH:
            return GameSFX::PlayFlat("RXNA_TS_VsScreenSmash");
    }
}

void CarShowroomSFXPlayer::OnEventReceived(CarShowroomAudioEvents& audioEvent) {
    using E = CarShowroomAudioEvents::eEventType;
    // These are the showroom's own lift sounds; the main menu's platform events play a different
    // pair.
    switch (audioEvent.EventType()) {
        case E::CAR_LIFT_UP:
            return GameSFX::PlayFlat("RXNA_Gar_LiftUP");
        case E::CAR_LIFT_DOWN:
            return GameSFX::PlayFlat("RXNA_Gar_LiftDown");
    }
}

void RacePayoffSFXPlayer::OnEventReceived(RacePayoffAudioEvents& audioEvent) {
    using E = RacePayoffAudioEvents::eEventType;
    // Cars entering and cars leaving have separate sounds, so the two events are not
    // interchangeable.
    switch (audioEvent.EventType()) {
        case E::PORTAL_IN:
            return GameSFX::PlayFlat("RXNA_PO_PortalIN");
        case E::CARS_IN:
            return GameSFX::PlayFlat("RXNA_PO_CarsIN");
        case E::CARS_OUT:
            return GameSFX::PlayFlat("RXNA_PO_CarsOUT");
    }
}

void ChallengeSelectionSFXPlayer::OnEventReceived(ChallengeSelectionAudioEvents& audioEvent) {
    using E = ChallengeSelectionAudioEvents::eEventType;
    // Only the idle case depends on earlier events; the others play the same sound each time.
    switch (audioEvent.EventType()) {
        case E::CHALLENGE_BUTTON_TAP:
            return GameSFX::PlayFlat("RXNA_MS_ChallengeTap");
        case E::CHALLENGE_COMPLETED_ON_CARD:
            return GameSFX::PlayFlat("RXNA_MS_ChallengeGreen");
        case E::CHALLENGE_DAILY_CARD_MOVE_DOWN:
            return GameSFX::PlayFlat("RXNA_MS_UPtoCorner");
        case E::CHALLENGE_APPEARING:
            return GameSFX::PlayFlat("RXNA_MS_ChallengeDown");
        case E::CHALLENGE_SLAM_ON_CARD:
            return GameSFX::PlayFlat("RXNA_MS_ChallengeSlam");
        case E::BANNERS_DROP_DOWN:
            return GameSFX::PlayFlat("RXNA_MS_Banners");
        case E::LOGO_FLY_BY:
            return GameSFX::PlayFlat("RXNA_Race_LogoFlyBy");
        case E::TOYBOX_DROP_DOWN:
            return GameSFX::PlayFlat("RXNA_PO_ChestDown");
        case E::TOYBOX_OPEN:
            return GameSFX::PlayFlat("RXNA_PO_ChestOpen");
        case E::TOYBOX_BOX_OUT:
            return GameSFX::PlayFlat("RXNA_PO_BoxOut");
        case E::TOYBOX_BOX_IDLE:
            // The index starts at 0 and is only changed by the wrapped step below, so it stays
            // between 0 and 2 and is a valid position in the array.
            GameSFX::PlayFlat(TOYBOX_IDLE_SFXS[static_cast<std::size_t>(m_CurrentToyboxIdleIndex)]);
            // Stepped after playing, so the sounds go 1, 2, 3 and then 1 again: from index 2, (2 +
            // 1) % 3 gives 0. The modulo uses the array's size, so a longer list would need no
            // change here.
            m_CurrentToyboxIdleIndex = (m_CurrentToyboxIdleIndex + 1) % static_cast<int>(TOYBOX_IDLE_SFXS.size());
            return;
        case E::TOYBOX_TABS_IN:
            return GameSFX::PlayFlat("RXNA_PO_TabsIn");
        case E::TOYBOX_TABS_OUT:
            return GameSFX::PlayFlat("RXNA_PO_TabsOut");
    }
}

void MainMenuSFXPlayer::OnEventReceived(MainMenuAudioEvents& audioEvent) {
    using E = MainMenuAudioEvents::eEventType;
    switch (audioEvent.EventType()) {
        case E::BANNER_IN:
            return GameSFX::PlayFlat("RXNA_PO_BannerIn");
        case E::BANNER_OUT:
            return GameSFX::PlayFlat("RXNA_PO_BannerOut");
        case E::FIREWORKS:
            return GameSFX::PlayFlat("RXNA_PO_Fireworks");
        case E::CAR_DRIVES_OFF: {
            // An id of 0 counts as no vehicle, so the event ends silently before any lookup.
            if (audioEvent.VehicleId() == 0) return;
            const auto* progression = RacingServices::Get<VehicleProgressionManager>();
            // Without the progression service no definition can be found, and the event stays
            // silent.
            if (progression == nullptr) return;
            const auto definition =
                progression->GetVehicleDefinition(static_cast<GameEnums::eVehicleID>(audioEvent.VehicleId()));
            // An unknown vehicle, or one whose definition names no drive-off sound, plays nothing;
            // there is no default sound to fall back on.
            if (definition != nullptr && !definition->CarDrivesOffToGarageSfx().empty())
                GameSFX::PlayFlat(definition->CarDrivesOffToGarageSfx());
            return;
        }
        // MainMenuGarageManager raises this one when a new vehicle arrives with its popup tween.
        case E::LENS_FLARE:
            return GameSFX::PlayFlat("RXNA_PO_LensFlare");
        case E::PLATFORM_LIFT_DOWN:
            return GameSFX::PlayFlat("RXNA_PO_LiftDown");
        case E::PLATFORM_LIFT_UP:
            return GameSFX::PlayFlat("RXNA_PO_LiftUp");
        case E::FLARES:
            return GameSFX::PlayFlat("RXNA_PO_Flares");
        case E::METER_RESET:
            return GameSFX::PlayFlat("RXNA_PO_MeterReset");
        case E::NEW_WHEELS:
            return GameSFX::PlayFlat("RXNA_PO_NewWheels");
    }
}

void TrackSelectionSFXPlayer::OnEventReceived(TrackSelectionAudioEvents& audioEvent) {
    using E = TrackSelectionAudioEvents::eEventType;
    switch (audioEvent.EventType()) {
        case E::TRACK_INFO_PANEL:
            return GameSFX::PlayFlat("RXNA_TS_TrackInfoPannel");
        case E::SELECT_1PVS2P:
            return GameSFX::PlayFlat("RXNA_TS_1pv2pSelect");
        // The hold sound has a partner event that ends it, unlike the other sounds here, so
        // whoever raises this one must also raise STOP_DELETE_BOMB_HOLD.
        case E::DELETE_BOMB_HOLD:
            return GameSFX::PlayFlat(DELETE_BOMB_HOLD_SFX);
        case E::STOP_DELETE_BOMB_HOLD:
            // Stopped by the same name it was played under. This case calls the audio manager
            // directly, so it checks first that one exists; without it the stop is skipped.
            if (!RXAudioManager::IsInstanceNull()) RXAudioManager::Instance()->StopSFX(DELETE_BOMB_HOLD_SFX);
            return;
        // Only plays the explosion; it does not end the hold sound, which needs its own stop
        // event.
        case E::DELETE_BOMB_EXPLOSION:
            return GameSFX::PlayFlat("RXNA_Build_BombExplo");
        // The three card transitions are separate events, each with its own sound, so their timing
        // is left to whoever raises them.
        case E::CARD_TRANSITION_SELECTED:
            return GameSFX::PlayFlat("RXNA_TS_SelectedTrack");
        case E::CARD_TRANSITION_BURN:
            return GameSFX::PlayFlat("RXNA_TS_TrackBurn");
        case E::CARD_TRANSITION_IN_PLACE:
            return GameSFX::PlayFlat("RXNA_TS_TrackInPlace");
    }
}

}  // namespace Tamsel::Racing::Audio
