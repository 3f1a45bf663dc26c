// The props of a piece of road, as its grid object carries them: one of the
// piece's spawners, chosen by weight on the engine's seeded random source,
// loads its props when the track-props manager dresses the race path; they go
// back to the pool or are destroyed on request. A set of direction arrows is
// swapped for its twin when the race path bends the other way through the
// piece (the race path and the lanes are the track pieces' own, so the track
// code installs the query that reads them).
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing::Grids {

class ITrackPropsSpawner;

class TrackPropsComponent : public GridObjectComponent {
public:
    /// The heading of a piece's anchor: forward (+z), back, left (-x), right, or none of these.
    enum class TrackConnectionDirection { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, UNKNOWN = 4 };
    /// The road's heading where the race path enters the piece and where it leaves it.
    using PathBend = std::pair<TrackConnectionDirection, TrackConnectionDirection>;
    /// Reads the bend of the race path through a piece; none when the piece is
    /// not on the path past its second place, or has no lane anchors.
    using PathBendQuery = std::function<std::optional<PathBend>(GridObject* piece)>;

    static void DescribeFields(Engine::FieldTable<TrackPropsComponent>& fields);

    /// Gives every spawner the piece and sums their weights.
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;

    /// A spawner drawn by weight, passed through the direction-arrow check,
    /// loads its props (nothing without spawners).
    void TrySpawnPropsOnTrackPiece();
    /// The loaded spawner's props go to the pool; the spawner is kept.
    void RemovePropsOnTrackPiece();
    /// The loaded spawner's props are destroyed and the spawner forgotten.
    void DestroyPropsOnTrackPiece();
    /// The first spawner whose running weight sum exceeds a draw in [0, total]; none past the total.
    ITrackPropsSpawner* RandomlySelectProps() const;
    /// The same choice for a given draw.
    static ITrackPropsSpawner* SelectByWeight(const std::vector<ITrackPropsSpawner*>& spawners, float draw);
    /// An arrow spawner is swapped for its twin by the bend of the race path
    /// through the piece; any other spawner (or none) is kept.
    ITrackPropsSpawner* DirectionArrowPropsCheck(ITrackPropsSpawner* spawner) const;
    /// The twin of `arrows` when its arrows point the way the bend from
    /// `closest` to `furthest` swaps away from, else `arrows`.
    static ITrackPropsSpawner* GetArrowDirection(TrackConnectionDirection closestTrackAnchorDirection,
                                                 TrackConnectionDirection furthestTrackAnchor,
                                                 ITrackPropsSpawner* currentArrowProp);
    /// The track code's reading of the race path (none leaves arrows as drawn).
    static void SetPathBendQuery(PathBendQuery query);

    bool PropsLoaded() const { return m_PropsLoaded; }
    float TotalWeightChance() const { return m_TotalWeightChance; }
    ITrackPropsSpawner* LoadedTrackPropsSpawner() const;
    std::vector<ITrackPropsSpawner*> TrackPropsSpawners() const;
    void SetTrackPropsSpawners(std::vector<Engine::Ref<Engine::Behaviour>> spawners) {
        m_TrackPropsSpawners = std::move(spawners);
    }

private:
    static PathBendQuery& PathBendQueryHolder();

    std::vector<Engine::Ref<Engine::Behaviour>> m_TrackPropsSpawners;  // each an ITrackPropsSpawner
    Engine::Ref<Engine::Behaviour> m_LoadedTrackPropsSpawner;
    float m_TotalWeightChance = 0.0f;
    bool m_PropsLoaded = false;
};

}  // namespace Tamsel::Racing::Grids
