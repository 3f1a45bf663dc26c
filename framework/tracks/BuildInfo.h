// Whether the track package was built for development. Nothing sets it, and
// nothing in the package reads it.
#pragma once

namespace Tamsel::Gameplay::Tracks {

class BuildInfo final {
public:
    static constexpr bool IsDevelopmentBuild = false;
};

}  // namespace Tamsel::Gameplay::Tracks
