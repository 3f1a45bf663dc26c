/*
 * Picks one props spawner for a track piece by weighted chance, corrects a direction arrow to suit
 * the bend of the road, and has the spawner load its visual. Initialize must run first, because it
 * sums the weights that bound the random draw. The chosen spawner is remembered, and both removal
 * paths act on that one alone: one returns its props to the pool, the other destroys them and
 * forgets the spawner.
 */
#include "game/grid/TrackPropsComponent.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridObject.h"
#include "game/grid/ITrackPropsSpawner.h"

namespace Tamsel::Racing::Grids {

void TrackPropsComponent::DescribeFields(Engine::FieldTable<TrackPropsComponent>& f) {
    f.Field("m_TrackPropsSpawners", &TrackPropsComponent::m_TrackPropsSpawners);
}

// One query shared by all components. As a function-local static it is constructed on first use,
// so setting it does not depend on the initialisation order of other globals.
TrackPropsComponent::PathBendQuery& TrackPropsComponent::PathBendQueryHolder() {
    static PathBendQuery s_TrackPropsPathBendQuery;
    return s_TrackPropsPathBendQuery;
}

void TrackPropsComponent::SetPathBendQuery(PathBendQuery query) { PathBendQueryHolder() = std::move(query); }

// Keeps the list order and skips entries that are null or do not implement the spawner interface,
// so callers need no null checks.
std::vector<ITrackPropsSpawner*> TrackPropsComponent::TrackPropsSpawners() const {
    std::vector<ITrackPropsSpawner*> spawners;
    for (const auto& behaviour : m_TrackPropsSpawners)
        if (auto* spawner = dynamic_cast<ITrackPropsSpawner*>(behaviour.get())) spawners.push_back(spawner);
    return spawners;
}

ITrackPropsSpawner* TrackPropsComponent::LoadedTrackPropsSpawner() const {
    return dynamic_cast<ITrackPropsSpawner*>(m_LoadedTrackPropsSpawner.get());
}

void TrackPropsComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    for (ITrackPropsSpawner* spawner : TrackPropsSpawners()) {
        spawner->Initialize(gridObject);
        m_TotalWeightChance += spawner->WeightChance();
    }
}

void TrackPropsComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    for (ITrackPropsSpawner* spawner : TrackPropsSpawners()) spawner->CleanUp();
}

ITrackPropsSpawner* TrackPropsComponent::RandomlySelectProps() const {
    const std::vector<ITrackPropsSpawner*> spawners = TrackPropsSpawners();
    if (spawners.empty()) return nullptr;
    return SelectByWeight(spawners, Engine::Random::Range(0.0f, m_TotalWeightChance));
}

ITrackPropsSpawner* TrackPropsComponent::SelectByWeight(const std::vector<ITrackPropsSpawner*>& spawners, float draw) {
    float sum = 0.0f;
    for (ITrackPropsSpawner* spawner : spawners) {
        sum += spawner->WeightChance();
        // Each spawner owns a slice as wide as its weight. With weights 1, 3 and 2, a draw of 3.5
        // passes the sum 1 and stops at 4, the second spawner. The strict comparison means a
        // weight of 0 is not picked by a draw of 0 or more, and a draw equal to the total gives
        // null.
        if (sum > draw) return spawner;
    }
    return nullptr;
}

// Only an arrow on an object with track pieces and a known bend can be exchanged; in the other
// cases the drawn spawner is returned as it came.
ITrackPropsSpawner* TrackPropsComponent::DirectionArrowPropsCheck(ITrackPropsSpawner* spawner) const {
    if (spawner == nullptr || !spawner->IsDirectionArrowSpawner()) return spawner;
    GridObject* piece = m_GridObject.get();
    if (piece == nullptr || piece->GetTrackPieceComponents(false, false).empty()) return spawner;
    const PathBendQuery& query = PathBendQueryHolder();
    const std::optional<PathBend> bend = query ? query(piece) : std::nullopt;
    if (!bend) return spawner;
    return GetArrowDirection(bend->first, bend->second, spawner);
}

ITrackPropsSpawner* TrackPropsComponent::GetArrowDirection(TrackConnectionDirection closestTrackAnchorDirection,
                                                           TrackConnectionDirection furthestTrackAnchor,
                                                           ITrackPropsSpawner* currentArrowProp) {
    using D = TrackConnectionDirection;
    using Arrow = ITrackPropsSpawner::eArrowDirection;
    if (currentArrowProp == nullptr) return nullptr;
    const auto is = [&](D closest, D furthest) {
        return closestTrackAnchorDirection == closest && furthestTrackAnchor == furthest;
    };
    // Holds the arrow that would point the wrong way. For closest UP and furthest RIGHT it is
    // LEFT, so a left arrow gives way to its twin while a right arrow stays. Pairs that form no
    // turn, such as UP and UP, leave it at NONE.
    Arrow swapAwayFrom = Arrow::NONE;
    if (is(D::UP, D::RIGHT) || is(D::RIGHT, D::DOWN) || is(D::DOWN, D::LEFT) || is(D::LEFT, D::UP))
        swapAwayFrom = Arrow::LEFT;  // the road turns right
    else if (is(D::RIGHT, D::UP) || is(D::DOWN, D::RIGHT) || is(D::UP, D::LEFT) || is(D::LEFT, D::DOWN))
        swapAwayFrom = Arrow::RIGHT;  // the road turns left
    // The NONE test comes first, or a spawner whose own arrow is NONE would match on a straight
    // road and be swapped.
    if (swapAwayFrom == Arrow::NONE || currentArrowProp->ArrowPointing() != swapAwayFrom) return currentArrowProp;
    ITrackPropsSpawner* twin = currentArrowProp->OppositeArrowSpawner();
    return twin != nullptr ? twin : currentArrowProp;
}

void TrackPropsComponent::TrySpawnPropsOnTrackPiece() {
    ITrackPropsSpawner* spawner = DirectionArrowPropsCheck(RandomlySelectProps());
    if (spawner == nullptr) return;
    // Stored as a behaviour; LoadedTrackPropsSpawner casts it back to the interface.
    m_LoadedTrackPropsSpawner = dynamic_cast<Engine::Behaviour*>(spawner);
    spawner->LoadPropVisual();
    m_PropsLoaded = true;
}

void TrackPropsComponent::RemovePropsOnTrackPiece() {
    ITrackPropsSpawner* spawner = LoadedTrackPropsSpawner();
    if (spawner == nullptr) return;
    // The spawner stays remembered here, so a later DestroyPropsOnTrackPiece can still reach its
    // visuals.
    m_PropsLoaded = false;
    spawner->ReleaseToPropsPool();
}

void TrackPropsComponent::DestroyPropsOnTrackPiece() {
    ITrackPropsSpawner* spawner = LoadedTrackPropsSpawner();
    if (spawner == nullptr) return;
    spawner->DestroyPropsVisuals();
    m_LoadedTrackPropsSpawner = nullptr;
    m_PropsLoaded = false;
}

}  // namespace Tamsel::Racing::Grids
