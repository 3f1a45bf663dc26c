// The endless runner's track spawner, as the lanes see it.
// Stand-in: the endless track spawner (laying, stitching and erasing pieces, and the pacing).
// It holds the pieces laid so far, oldest first, which the three-lane
// controller attaches the car to at the start of a run.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

class EndlessRunnerTrackSpawner : public Engine::Behaviour {
public:
    /// The oldest piece still laid, or none.
    GridObject* OldestTrack() const {
        for (const Engine::Ref<GridObject>& piece : m_SpawnedTracks)
            if (GridObject* laid = piece.get()) return laid;
        return nullptr;
    }

    std::vector<Engine::Ref<GridObject>> m_SpawnedTracks;  // the pieces laid, oldest first
};

}  // namespace Tamsel::Racing
