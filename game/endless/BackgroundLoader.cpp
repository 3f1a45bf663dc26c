/*
 * Collects the visual keys of all biomes and asks the base loader for a pool per key.
 */
#include "game/endless/BackgroundLoader.h"

#include <algorithm>
#include <string>

#include "game/endless/BiomeTileObject.h"

namespace Tamsel::Racing {

void BackgroundLoader::Initialize(Engine::Transform* transform, const std::vector<BiomeTileObject*>& biomes,
                                  std::function<void()> onLoaded) {
    ObjectPoolLoader::Initialize(transform, std::move(onLoaded), false);
    std::vector<std::string> requested;
    for (const BiomeTileObject* biome : biomes) {
        if (biome == nullptr) continue;
        for (const auto& [type, visuals] : biome->Visuals()) {
            for (const std::string& key : visuals.m_TileVisualKeys) {
                // The first biome to name a key sets its prewarm count: if one asks for 10 and a
                // later one for 25, the request stays at 10.
                if (std::find(requested.begin(), requested.end(), key) != requested.end()) continue;
                requested.push_back(key);
                TryLoadAsset(key, visuals.m_PooledAmount);
            }
        }
    }
}

}  // namespace Tamsel::Racing
