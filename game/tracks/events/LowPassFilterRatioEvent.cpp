/*
 * Muffles music and looping 3D sounds when a human car enters water and clears them when it
 * leaves. Trigger and OnEndTrackAttachedEventTriggered pass the follower to the static EnterWater
 * and ExitWater, which use no object state, so other callers can run the same steps without a
 * component.
 */
#include "game/tracks/events/LowPassFilterRatioEvent.h"

#include "framework/audio/AudioManager.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/RXAudioManager.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel {

void LowPassFilterRatioEvent::EnterWater(VehicleBase* vehicleBase) {
    auto* car = vehicleBase != nullptr ? vehicleBase->GetComponentInChildren<Racing::VehicleComponent>() : nullptr;
    // Computer cars stop here: the filter acts on the shared sound, so they must not change what
    // the players hear.
    if (car == nullptr || !car->IsHuman()) return;
    // A track effect makes no audio manager of its own: it filters those that run.
    if (!Audio::AudioManager::IsInstanceNull())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->EnableMusicLowPassFilter(LOW_PASS_CUTOFF, LOW_PASS_RESONANCE);
    // Music takes the cutoff and resonance, the looping sounds the cutoff alone; each manager is
    // checked by itself, so one can be filtered without the other.
    if (!Racing::RXAudioManager::IsInstanceNull())
        Racing::RXAudioManager::Instance()->SetLooping3DSFXLowPassFilter(LOW_PASS_CUTOFF);
    Racing::Audio::RacingAudioEvents::TriggerVehicleEvent(Racing::Audio::RacingAudioEvents::eEventType::ENTER_WATER,
                                                          car);
}

void LowPassFilterRatioEvent::ExitWater(VehicleBase* vehicleBase) {
    auto* car = vehicleBase != nullptr ? vehicleBase->GetComponentInChildren<Racing::VehicleComponent>() : nullptr;
    if (car == nullptr || !car->IsHuman()) return;
    if (!Audio::AudioManager::IsInstanceNull())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->DisableMusicLowPassFilter();
    if (!Racing::RXAudioManager::IsInstanceNull()) Racing::RXAudioManager::Instance()->ResetLooping3DSFXLowPassFilter();
    // Sent even when neither audio manager exists, as the checks above guard only the filters.
    Racing::Audio::RacingAudioEvents::TriggerVehicleEvent(Racing::Audio::RacingAudioEvents::eEventType::EXIT_WATER,
                                                          car);
}

void LowPassFilterRatioEvent::Trigger(VehicleBase* vehicleBase) {
    Racing::TrackEffectComponent::Trigger(vehicleBase);
    EnterWater(vehicleBase);
}

void LowPassFilterRatioEvent::OnEndTrackAttachedEventTriggered(Racing::TrackEffectEvent* /*event*/,
                                                               VehicleBase* vehicleBase) {
    ExitWater(vehicleBase);
}

}  // namespace Tamsel
