/*
 * Turns the visual entries of the pattern book into load requests on the base loader, skipping
 * keys already requested.
 */
#include "game/endless/PatternGeneratorLoader.h"

#include <algorithm>
#include <string>

namespace Tamsel::Racing {

void PatternGeneratorLoader::Initialize(Engine::Transform* transform, const std::vector<TileObject::VisualKeys>& keys,
                                        std::function<void()> onLoaded) {
    // Comes first because TryLoadAsset copies the parent and active state into each new pool.
    ObjectPoolLoader::Initialize(transform, std::move(onLoaded), true);
    std::vector<std::string> requested;
    for (const TileObject::VisualKeys& entry : keys)
        for (const std::string& key : entry.m_TileTypeVisuals) {
            if (std::find(requested.begin(), requested.end(), key) != requested.end()) continue;
            requested.push_back(key);
            TryLoadAsset(key, entry.m_AmountToLoadPerKey);
        }
}

}  // namespace Tamsel::Racing
