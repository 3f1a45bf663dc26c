// The game's loader of assets by key from the asset catalog.
// Stand-in: loading and caching assets by key.
// It holds only what start-up relies on so far: its one instance, created
// early by the game initializer so that later screens find it ready.
#pragma once

#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Racing {

class AssetLoader : public Patterns::Singleton::Singleton<AssetLoader> {
public:
    AssetLoader() = default;
};

}  // namespace Tamsel::Racing
