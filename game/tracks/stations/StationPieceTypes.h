// Registers the drive-through and machine pieces' types (bank vault, police
// station, water jets, volcano, wheel booster, loop sound) under their names.
#pragma once

namespace Tamsel::Racing {

void RegisterStationPieceTypes();

}  // namespace Tamsel::Racing
