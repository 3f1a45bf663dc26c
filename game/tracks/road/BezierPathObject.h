// The game's track objects that ride a path (the track package's path rider).
// Stand-in: the track objects' spawning, their speed changes and their events.
// It adds nothing yet to the package's rider: the speed, the look-ahead
// distance, the path and the distance travelled, and the follow step.
#pragma once

#include "framework/tracks/track/BezierPathObject.h"

namespace Tamsel {

class BezierPathObject : public Gameplay::Tracks::Track::BezierPathObject {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;
};

}  // namespace Tamsel
