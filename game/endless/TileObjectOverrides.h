// The endless runner's overrides of its tile objects, in the part start-up
// relies on so far: its one instance, created early by the game initializer.
// The override tables come with the endless runner.
#pragma once

#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Racing {

class TileObjectOverrides : public Patterns::Singleton::Singleton<TileObjectOverrides> {
public:
    TileObjectOverrides() = default;
};

}  // namespace Tamsel::Racing
