// Registers the sandbox framework's component types with the engine's type
// registry (after the game framework's), so that scene documents can name
// them and set their fields. Calling it again is harmless.
#pragma once

namespace KOVA {

void RegisterSandboxTypes();
/// The trucks' types (part of RegisterSandboxTypes).
void RegisterCharacterTypes();
/// The trucks' sensing and states and the world objects' receivers (part of RegisterCharacterTypes).
void RegisterCollisionAndStateTypes();
/// The world objects' move, rotate, scale and animation behaviours (part of RegisterSandboxTypes).
void RegisterWorldObjectAnimationTypes();
/// The world objects' trigger, flow, navigation, truck and parenting behaviours (part of RegisterSandboxTypes).
void RegisterWorldObjectBehaviourTypes();

}  // namespace KOVA
