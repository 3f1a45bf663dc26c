// The grid-object component types a track file may name: exactly the two
// that save a record. A track file is outside input, so its component keys
// never reach the general type registry: each key is looked up here, by its
// full name, and a key that is not here is skipped.
#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {
class GridObjectComponent;
}

namespace Tamsel::Racing::Grids {

class TrackFileComponents {
public:
    using Factory = GridObjectComponent* (*)(Engine::GameObject* node);

    TrackFileComponents() = delete;

    /// The maker of the component type of that full name, or null.
    static Factory Find(std::string_view fullName);
    /// Whether the component is of the type of that full name.
    static bool IsOfType(const GridObjectComponent* component, std::string_view fullName);
    /// The full name a component saves its record under; empty when its type
    /// writes none.
    static std::string_view FullNameOf(const GridObjectComponent* component);
};

}  // namespace Tamsel::Racing::Grids
