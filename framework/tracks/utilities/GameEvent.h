// The track package's own game-event ids: the 3D track camera's drag state
// fires them when a pinch zooms the view out or back in.
#pragma once

#include "framework/core/patterns/gameevents/GameEvent.h"

namespace Tamsel::Gameplay::Tracks::Utilities {

class GameEvent final {
public:
    using Id = Patterns::GameEvents::GameEvent;

    static inline const Id& OnZoomOut = Id::Define("OnZoomOut");
    static inline const Id& OnZoomIn = Id::Define("OnZoomIn");
};

}  // namespace Tamsel::Gameplay::Tracks::Utilities
