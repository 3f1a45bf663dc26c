// The game names the track package's anchor in its own namespace, as the
// grid does (game/grid/TrackAnchorLink.h).
#pragma once

#include "framework/tracks/track/TrackAnchor.h"
#include "game/grid/TrackAnchorLink.h"
