/*
 * Switches a list of objects on or off in one call, skipping references that are empty.
 */
#include "game/tracks/utility/PieceUtilitySupport.h"

#include "engine/GameObject.h"

namespace Tamsel::Racing {

void PieceUtilitySetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace Tamsel::Racing
