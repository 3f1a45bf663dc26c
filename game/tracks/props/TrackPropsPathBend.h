// How the race path bends through a piece, as the props component's
// direction arrows need it: the road's heading where the path enters the
// piece (from the previous piece of the valid race path) and where it leaves
// it, read from the piece's left lane. The track code installs this reading
// into the grid's props component when its types are registered.
#pragma once

#include <optional>

#include "game/grid/TrackPropsComponent.h"

namespace Tamsel::Racing {

class TrackPropsPathBend {
public:
    using PathBend = Grids::TrackPropsComponent::PathBend;

    TrackPropsPathBend() = delete;

    /// Gives the props component this reading of the race path.
    static void Install();
    /// None without a race service or a valid path, for a piece that is not on
    /// the path past its second place (the first piece after the start keeps
    /// its arrows as drawn), or when the lane has no anchors.
    static std::optional<PathBend> Read(GridObject* piece);
};

}  // namespace Tamsel::Racing
