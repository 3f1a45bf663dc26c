// Registers the truck's presentation controllers (animation, stunts, status
// effects, lights, engine sounds, dynamic visuals); part of the trucks' types.
#pragma once

namespace KOVA::Characters {

void RegisterCharacterPresentationTypes();

}  // namespace KOVA::Characters
