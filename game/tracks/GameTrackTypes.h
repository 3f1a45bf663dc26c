// Registers every type of the game's road (game/tracks) with the type
// registry under the names documents use: the pieces of road and their lanes,
// collisions, finish lines, the start piece, events, hazards, machines,
// slammers, stations, switching pieces, props, markers, meshes and the small
// utility components, and the track settings asset. It first registers what
// the road stands on: the cars' types (and under them the grid's, the
// rendering's, the game audio's and the game framework's) and the track
// package's. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameTrackTypes();

}  // namespace Tamsel::Racing
