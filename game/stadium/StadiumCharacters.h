// The monster-truck stadium's characters, as the game's animation code names
// them: the sandbox's trucks, their speed controller and the service that
// knows the truck the player drives (found through the sandbox's Locator).
#pragma once

#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/eCharacterName.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA {

using Characters::Character;
using Characters::CharacterDefinition;
using Characters::CharacterService;
using Characters::CharacterSpeedController;
using Characters::eCharacterName;
using Services::Locator;

}  // namespace KOVA
