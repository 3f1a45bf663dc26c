// What the truck's states share: the engine loops they stop and the
// destination marker of touch navigation they show and hide.
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

namespace KOVA::Characters {

class Character;
class ITouchNavigation;

namespace CharacterStateHelpers {

/// Stops the tagged loop when the audio manager exists and plays it.
void StopLoop(std::string_view tag, bool fadeOut);
/// Touch navigation from the sandbox locator, or null.
ITouchNavigation* TouchNavigation();
/// Shows the destination marker at the point (nothing without touch navigation).
void ShowDestinationMarker(bool newTouch, Engine::Vector3 point);
/// Hides it.
void HideDestinationMarker();
/// The character's local-transform controller switched on or off (nothing without one).
void EnableLocalTransform(Character* character, bool enable);

}  // namespace CharacterStateHelpers
}  // namespace KOVA::Characters
