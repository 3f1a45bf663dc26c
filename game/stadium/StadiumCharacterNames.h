// The monster-truck stadium's drivers, as the car selection names them to the stadium scene.
// Stand-in: the stadium scene's reading of "LOAD_MONSTER_TRUCK_CHARACTER".
// The stadium scene reads the boxed value of "LOAD_MONSTER_TRUCK_CHARACTER";
// NONE lets the stadium choose its own character. The names are the
// sandbox's trucks.
#pragma once

#include "game/stadium/sandbox/characters/eCharacterName.h"
