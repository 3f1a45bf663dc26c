// The endless runner's overrides of its tile objects.
// Stand-in: the endless runner's override tables.
// It holds only what start-up relies on so far: its one instance, created
// early by the game initializer.
#pragma once

#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Racing {

class TileObjectOverrides : public Patterns::Singleton::Singleton<TileObjectOverrides> {
public:
    TileObjectOverrides() = default;
};

}  // namespace Tamsel::Racing
