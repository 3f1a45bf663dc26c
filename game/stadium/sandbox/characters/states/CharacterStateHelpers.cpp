/*
 * Wraps the lookups the character states would otherwise repeat: the audio manager, the touch
 * navigation service and the local-transform controller. Each helper tolerates a missing service
 * or controller by doing nothing, so states can call them during teardown or on a truck that lacks
 * the part.
 */
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"

#include "framework/audio/AudioManager.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/ITouchNavigation.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::Characters::CharacterStateHelpers {

void StopLoop(std::string_view tag, bool fadeOut) {
    // The manager's existence is tested before Instance is asked for, and the tag is looked up
    // before the stop, so a loop that is not playing is simply ignored.
    if (Tamsel::Audio::AudioManager::IsInstanceNull()) return;
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio != nullptr && audio->LoopingSFXs.contains(tag)) audio->StopLoopingSFX(tag, fadeOut);
}

ITouchNavigation* TouchNavigation() { return Services::Locator::Get<ITouchNavigation>(); }

void ShowDestinationMarker(bool newTouch, Engine::Vector3 point) {
    if (ITouchNavigation* touch = TouchNavigation()) touch->UpdateDestinationVisual(true, newTouch, point, false);
}

void HideDestinationMarker() {
    // The first argument hides the marker, so the zero point is only a filler and not a place on
    // the map.
    if (ITouchNavigation* touch = TouchNavigation())
        touch->UpdateDestinationVisual(false, true, Engine::Vector3::zero, false);
}

void EnableLocalTransform(Character* character, bool enable) {
    if (character == nullptr) return;
    if (auto* local = character->GetCharacterController<LocalTransformController>()) local->SetIsEnabled(enable);
}

}  // namespace KOVA::Characters::CharacterStateHelpers
