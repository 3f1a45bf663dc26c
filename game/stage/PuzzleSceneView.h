// The screen-flow view of the puzzle scene: the builder scene's view (it
// waits for the grid's mechanics and the tray, resets the builder's
// voice-over flags, starts the context in START and plays the builder
// music) whose load sends no builder telemetry and records no builder entry
// point: a puzzle is a challenge, not a visit to the builder.
#pragma once

#include "game/stage/BuilderSceneView.h"

namespace Tamsel::Racing {

class PuzzleSceneView : public BuilderSceneView {
protected:
    /// Nothing: the puzzle is no builder visit.
    void SendBuilderVisitTelemetry() override {}
};

}  // namespace Tamsel::Racing
