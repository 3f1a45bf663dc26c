// The props of a piece of road, as its grid object carries them.
// Stand-in: the direction arrows' swap by the turn of the race path.
// It holds what the track-props manager asks so far: one of the piece's
// spawners chosen by weight loads its props, which go back to the pool or
// are destroyed on request.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing::Grids {

class ITrackPropsSpawner;

class TrackPropsComponent : public GridObjectComponent {
public:
    static void DescribeFields(Engine::FieldTable<TrackPropsComponent>& fields);

    /// Gives every spawner the piece and sums their weights.
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;

    /// A spawner drawn by weight loads its props (nothing without spawners).
    void TrySpawnPropsOnTrackPiece();
    /// The loaded spawner's props go to the pool; the spawner is kept.
    void RemovePropsOnTrackPiece();
    /// The loaded spawner's props are destroyed and the spawner forgotten.
    void DestroyPropsOnTrackPiece();
    /// The first spawner whose running weight sum exceeds a draw in [0, total]; none past the total.
    ITrackPropsSpawner* RandomlySelectProps() const;

    bool PropsLoaded() const { return m_PropsLoaded; }
    ITrackPropsSpawner* LoadedTrackPropsSpawner() const;
    std::vector<ITrackPropsSpawner*> TrackPropsSpawners() const;
    void SetTrackPropsSpawners(std::vector<Engine::Ref<Engine::Behaviour>> spawners) {
        m_TrackPropsSpawners = std::move(spawners);
    }

private:
    std::vector<Engine::Ref<Engine::Behaviour>> m_TrackPropsSpawners;  // each an ITrackPropsSpawner
    Engine::Ref<Engine::Behaviour> m_LoadedTrackPropsSpawner;
    float m_TotalWeightChance = 0.0f;
    bool m_PropsLoaded = false;
};

}  // namespace Tamsel::Racing::Grids
