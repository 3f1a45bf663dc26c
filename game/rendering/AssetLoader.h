// The game's loader of assets by key from the asset catalog, in the part
// start-up relies on so far: its one instance, created early by the game
// initializer so that later screens find it ready. Loading and caching by
// key come with the rendering tiers.
#pragma once

#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Racing {

class AssetLoader : public Patterns::Singleton::Singleton<AssetLoader> {
public:
    AssetLoader() = default;
};

}  // namespace Tamsel::Racing
