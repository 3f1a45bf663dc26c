/*
 * Answers a car's questions about the road beneath it: which way to face and which piece to attach
 * to. Both start from the track pieces found on the grid tile at the car's position, and both give
 * up with false when there is no grid handler or nothing suitable lies there. Collision calls are
 * passed straight to VehicleCollision.
 */
#include "game/vehicles/car/VehicleRoad.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/tracks/finish/FinishLineManager.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/car/VehicleCollision.h"

namespace Tamsel::Racing {

namespace {

// Below this distance a direction is treated as zero, since normalising it would give no
// meaningful heading.
constexpr float kMinimumFacingDistance = 1e-5f;

/// The car's x and z at its grid anchor's height.
Engine::Vector3 SearchPosition(const VehicleComponent& vehicle) {
    // Without a grid object or anchor, the car's own height is kept.
    Engine::Vector3 position = vehicle.transform()->position();
    if (const GridObject* owner = vehicle.OwnerGridObject())
        if (const Engine::Transform* anchor = owner->GridAnchor()) position.y = anchor->position().y;
    return position;
}

/// The track-piece components of the container of the object snapped to the tile there.
std::vector<TrackPieceComponent*> PiecesUnder(Engine::Vector3 position) {
    std::vector<TrackPieceComponent*> pieces;
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    // Each lookup may come back null, and a break in the chain gives an empty list, which callers
    // read as no road here.
    const Tile* tile = grid != nullptr ? grid->GetTileFromWorldPosition(position) : nullptr;
    GridObject* snapped = tile != nullptr ? tile->SnappingGridObject() : nullptr;
    GridObject* container = snapped != nullptr ? snapped->GetContainerGridObject() : nullptr;
    if (container == nullptr) return pieces;
    for (GridObjectComponent* component : container->GetTrackPieceComponents(true, false))
        if (auto* piece = dynamic_cast<TrackPieceComponent*>(component)) pieces.push_back(piece);
    return pieces;
}

/// Turns the car's follower (the car without one) toward the target, level.
void Face(VehicleComponent& vehicle, Engine::Vector3 target) {
    TRVehicleBase* follower = vehicle.VehicleBase();
    Engine::Transform* body = follower != nullptr ? follower->transform() : vehicle.transform();
    Engine::Vector3 direction = target - body->position();
    // Normalised before the height is dropped. A target 3 ahead and 4 up gives 0.6 ahead and 0.8
    // up, then just 0.6 ahead, so the vector passed on can be shorter than one. A target straight
    // above leaves zero, and the car is not turned.
    direction = direction.magnitude() > kMinimumFacingDistance ? direction.normalized() : Engine::Vector3{};
    direction.y = 0.0f;
    if (direction.sqrMagnitude() > 0.0f) body->setForward(direction);
}

void FaceDirection(VehicleComponent& vehicle, Engine::Vector3 forward) {
    TRVehicleBase* follower = vehicle.VehicleBase();
    Engine::Transform* body = follower != nullptr ? follower->transform() : vehicle.transform();
    // Face works from a target point, so the direction is added to the body's position and comes
    // out again in the subtraction there.
    Face(vehicle, body->position() + forward);
}

// Squared distance to the nearest anchor of the piece's LEFT lane; squares are enough for
// ordering. A piece with no such lane or no anchors keeps the largest float and so sorts last.
float SquaredDistanceToLaneA(const TrackPieceComponent* piece, Engine::Vector3 position) {
    float best = std::numeric_limits<float>::max();
    Gameplay::Tracks::Track::TrackPath* lane = piece->GetTrackPathByLaneType(eLaneType::LEFT);
    if (lane == nullptr) return best;
    for (const auto& anchor : lane->Anchors())
        if (anchor) best = std::min(best, (anchor->transform()->position() - position).sqrMagnitude());
    return best;
}

}  // namespace

void VehicleRoad::SetUpCollision(VehicleComponent& vehicle) const { VehicleCollision::SetUp(vehicle); }

void VehicleRoad::CleanUpCollision(VehicleComponent& vehicle) const { VehicleCollision::CleanUp(vehicle); }

void VehicleRoad::CastPostMovement(VehicleComponent& vehicle, Engine::Vector3 movement) const {
    VehicleCollision::CastPostMovement(vehicle, movement);
}

bool VehicleRoad::TryUpdatingVehicleOrientation(VehicleComponent& vehicle) const {
    if (RacingServices::Get<GridHandler>() == nullptr) return false;
    const std::vector<TrackPieceComponent*> pieces = PiecesUnder(SearchPosition(vehicle));
    if (pieces.empty()) return false;
    // A race start piece is checked first and decides the facing by its own direction, with no
    // valid race path needed.
    for (TrackPieceComponent* piece : pieces)
        if (const auto* start = dynamic_cast<const RaceStartTrackPieceComponent*>(piece)) {
            FaceDirection(vehicle, start->Forward());
            return true;
        }
    const RaceConfigurationManager* configuration = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* racePath = configuration != nullptr ? configuration->ValidRacePath() : nullptr;
    if (racePath == nullptr) return false;
    const RacePath::PieceList& path = racePath->TracksInPath();
    // Stops one short of the end because each step needs a following piece. With 4 pieces i runs
    // from 0 to 2, so a car on the last one falls through to the finish line below. Writing i + 1
    // also keeps an empty path from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (std::find(pieces.begin(), pieces.end(), path[i].get()) == pieces.end()) continue;
        const TrackPieceComponent* next = path[i + 1].get();
        GridObject* owner = next != nullptr ? next->OwnerGridObject() : nullptr;
        GridObject* container = owner != nullptr ? owner->GetContainerGridObject() : nullptr;
        const Engine::Transform* anchor = container != nullptr ? container->GridAnchor() : nullptr;
        // A following piece without an anchor does not end the search; a later match in the path
        // may still give a target.
        if (anchor == nullptr) continue;
        Face(vehicle, anchor->position());
        return true;
    }
    const FinishLineManager* finishLines = RacingServices::Get<FinishLineManager>();
    GridObject* finishLine = finishLines != nullptr ? finishLines->FinishLineObject() : nullptr;
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    const Tile* tile =
        finishLine != nullptr ? grid->GetTileFromWorldPosition(finishLine->transform()->position()) : nullptr;
    const GridObject* underFinish = tile != nullptr ? tile->SnappingGridObject() : nullptr;
    if (underFinish == nullptr) return false;
    // The finish line is used only when one of the car's pieces belongs to the very object snapped
    // to the tile under it.
    for (const TrackPieceComponent* piece : pieces)
        if (piece->OwnerGridObject() == underFinish) {
            Face(vehicle, finishLine->transform()->position());
            return true;
        }
    return false;
}

bool VehicleRoad::TryAttachToTrack(VehicleComponent& vehicle) const {
    if (RacingServices::Get<GridHandler>() == nullptr) return false;
    const Engine::Vector3 position = SearchPosition(vehicle);
    std::vector<TrackPieceComponent*> pieces = PiecesUnder(position);
    // Tries the nearest piece first: squared distances of 4 and 9 put the piece at 4 ahead. The
    // stable sort keeps pieces at equal distance in the order the container listed them.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [position](const TrackPieceComponent* a, const TrackPieceComponent* b) {
                         return SquaredDistanceToLaneA(a, position) < SquaredDistanceToLaneA(b, position);
                     });
    for (TrackPieceComponent* piece : pieces)
        if (vehicle.AttachToTrackPiece(piece, position, true)) {
            vehicle.TryStartEngine(true);
            return true;
        }
    return false;
}

}  // namespace Tamsel::Racing
