// The pools of the endless runner's roadside backgrounds: every visual key
// of every biome, requested once with its prewarm count; the objects are
// inactive when made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/endless/ObjectData.h"
#include "game/endless/ObjectPoolLoader.h"

namespace Tamsel::Racing {

class BiomeTileObject;

class BackgroundLoader : public ObjectPoolLoader<ObjectData> {
public:
    /// The base set-up (objects inactive when made), then one request per distinct key, biome
    /// after biome in order.
    void Initialize(Engine::Transform* transform, const std::vector<BiomeTileObject*>& biomes,
                    std::function<void()> onLoaded);
};

}  // namespace Tamsel::Racing
