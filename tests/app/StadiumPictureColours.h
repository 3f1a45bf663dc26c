// The colours the stadium's content gives what its picture tests look for
// (scripts/content/stadium_mode.py): the crates' red, the score counter's
// orange fill and its dark frame.
#pragma once

#include "engine/math/Color32.h"

namespace StadiumPictureColours {

inline bool CrateRed(Engine::Color32 c) { return c.r > 180 && c.g < 80 && c.b < 70; }
inline bool CounterOrange(Engine::Color32 c) { return c.r > 200 && c.g > 100 && c.g < 180 && c.b < 40; }
inline bool CounterFrame(Engine::Color32 c) { return c.r < 50 && c.g < 45 && c.b > 55 && c.b < 100; }

}  // namespace StadiumPictureColours
