// The pools of the endless runner's lane props (coins, power-ups,
// obstacles): every visual key of the pattern book, requested once; the
// objects are active when made.
#pragma once

#include <functional>
#include <vector>

#include "game/endless/InteractableObjectData.h"
#include "game/endless/ObjectPoolLoader.h"
#include "game/endless/TileObject.h"

namespace Tamsel::Racing {

class PatternGeneratorLoader : public ObjectPoolLoader<InteractableObjectData> {
public:
    /// The base set-up, then one request per distinct key in the order of the entries; the
    /// first entry that lists a key decides its amount.
    void Initialize(Engine::Transform* transform, const std::vector<TileObject::VisualKeys>& keys,
                    std::function<void()> onLoaded);
};

}  // namespace Tamsel::Racing
