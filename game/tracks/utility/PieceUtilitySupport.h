// A small step the piece utility components share: showing or hiding a list
// of objects (the direction arrows and the per-direction objects).
#pragma once

#include <vector>

#include "engine/Object.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

/// Every object of the list that still exists shown or hidden.
void PieceUtilitySetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active);

}  // namespace Tamsel::Racing
