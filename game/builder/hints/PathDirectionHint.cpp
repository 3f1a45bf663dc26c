/*
 * Shows where the track can go on from the open end of the race path. Each validation, and each
 * enabling, runs OnRaceValidated: it hides the markers, finds the end anchor and hands it to
 * ShowDirectionHint. There the row of JumpDirectionHint gets the first say, and only if it
 * declines is a single marker placed, an arrow for a plain end or a landing mark for a jump.
 * Initialize supplies the gravity and collision manager that the jump tests use, and
 * UpdatePathDirectionHint then moves the visible markers' timelines on each call.
 */
#include "game/builder/hints/PathDirectionHint.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/builder/hints/JumpDirectionHint.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/finish/FinishLineComponent.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

float DirectionTileSize() {
    const Racing::Grid* grid = RacingServices::Get<Racing::Grid>();
    return grid != nullptr ? grid->ReferenceTileSize().x : 1.0f;
}

// Prefers the point where the tile anchors its grid objects, and falls back to the tile's own
// origin.
Engine::Vector3 MarkerTilePosition(const Tile* tile) {
    const Engine::Transform* anchor = tile->GridObjectAnchor();
    return anchor != nullptr ? anchor->position() : tile->transform()->position();
}

/// Moves the marker onto the tile facing the anchor's way and starts its sequence from the beginning.
void PlaceMarker(Engine::GameObject* marker, Engine::Director* timeline, const Tile* tile, Engine::Vector3 forward) {
    if (marker == nullptr) return;
    marker->transform()->setPosition(MarkerTilePosition(tile));
    marker->transform()->setForward(forward);
    marker->SetActive(true);
    if (timeline != nullptr) {
        // A timeline that is already playing is only rewound, not started a second time.
        timeline->setTime(0.0);
        if (!timeline->isPlaying()) timeline->Play();
    }
}

}  // namespace

void PathDirectionHint::Initialize() {
    if (RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>()) {
        race->OnRaceConfigurationUpdated().Add({this, &PathDirectionHint::OnRaceValidated});
        // Remembers that the handler was really added, so CleanUp removes it only in that case.
        m_Subscribed = true;
        // Read once here and used for all later jump tests.
        m_Gravity = race->Gravity();
    }
    m_CollisionManager = RacingServices::Get<CollisionManager>();
    m_IsInitialized = true;
}

void PathDirectionHint::CleanUp() {
    if (m_Subscribed)
        if (RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>())
            race->OnRaceConfigurationUpdated().Remove({this, &PathDirectionHint::OnRaceValidated});
    m_Subscribed = false;
    m_CollisionManager = nullptr;
}

void PathDirectionHint::HideMarkers() {
    if (Engine::GameObject* arrow = m_ArrowVisual.get()) arrow->SetActive(false);
    if (Engine::GameObject* landing = m_LandingVisual.get()) landing->SetActive(false);
}

// Markers are hidden first, so none lingers when the path has no open end or no suitable tile. The
// jump row is not touched here, because it decides for itself whether its running animation can go
// on.
void PathDirectionHint::OnRaceValidated() {
    if (!m_IsHintEnabled) return;
    HideMarkers();
    ShowDirectionHint(GetEndConnectingAnchor());
}

void PathDirectionHint::SetIsHintEnabled(bool value) {
    m_IsHintEnabled = value;
    // Enabling evaluates the path at once, since the next validation may be long in coming.
    if (value)
        OnRaceValidated();
    else
        HideMarkers();
}

void PathDirectionHint::UpdatePathDirectionHint(float deltaTime) {
    if (!m_IsInitialized) return;
    // A hidden marker's timeline stands still; PlaceMarker rewinds it when it is shown again.
    if (m_ArrowVisual.get() != nullptr && m_ArrowVisual->activeInHierarchy())
        Utilities::TRUtilities::AdvanceTimeline(m_ArrowTimeline.get(), deltaTime, true, false);
    if (m_LandingVisual.get() != nullptr && m_LandingVisual->activeInHierarchy())
        Utilities::TRUtilities::AdvanceTimeline(m_LandingTimeline.get(), deltaTime, true, false);
    for (const Engine::Ref<TamselSpriteTimeline>& sprite : m_TimelineSprites)
        if (TamselSpriteTimeline* alive = sprite.get()) alive->UpdateTamselSprite();
    if (JumpDirectionHint* jumps = m_JumpDirectionHint.get()) jumps->UpdateHint(deltaTime);
}

// The landing marker is returned whether or not it is active; IsJumpHint tells whether it is
// showing.
Engine::GameObject* PathDirectionHint::CurrentHint() const {
    if (!m_IsHintEnabled) return nullptr;
    Engine::GameObject* arrow = m_ArrowVisual.get();
    if (arrow != nullptr && arrow->activeSelf()) return arrow;
    return m_LandingVisual.get();
}

bool PathDirectionHint::IsJumpHint() const {
    return m_IsHintEnabled && m_LandingVisual.get() != nullptr && m_LandingVisual->activeSelf();
}

// Gives the anchor where the path stops, or null when there is nothing to extend: a closed loop,
// no valid path, an empty one, or an end at the finish line.
PathDirectionHint::TrackAnchor* PathDirectionHint::GetEndConnectingAnchor() {
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    if (race == nullptr || race->IsTrackLooping()) return nullptr;
    const RacePath* path = race->ValidRacePath();
    if (path == nullptr || path->TracksInPath().empty()) return nullptr;
    // The trimmed pieces take precedence as soon as there are any; otherwise the whole path is
    // used.
    const RacePath::PieceList& pieces = path->TrimmedPieces().empty() ? path->TracksInPath() : path->TrimmedPieces();
    TrackPieceComponent* end = pieces.back().get();
    if (end == nullptr) return nullptr;
    const GridObject* owner = end->OwnerGridObject();
    // A finish line on the end piece's grid object closes the path. A race start piece is exempt
    // and still gets a hint, even if its object carries a finish line.
    if (owner != nullptr && owner->GetComponentInChildren<FinishLineComponent>(true) != nullptr &&
        dynamic_cast<RaceStartTrackPieceComponent*>(end) == nullptr)
        return nullptr;
    const DoublePathGenerator* generator = end->PathGenerator();
    const Gameplay::Tracks::Track::TrackPath* laneA = generator != nullptr ? generator->LeftPath() : nullptr;
    if (laneA == nullptr) return nullptr;
    // A last piece connected backwards is driven from its end to its start, so its open side is
    // the start anchor. An empty list counts as forwards.
    const bool backwards = !path->IsConnectedBackwards().empty() && path->IsConnectedBackwards().back();
    return backwards ? laneA->StartAnchor.get() : laneA->EndAnchor.get();
}

void PathDirectionHint::ShowDirectionHint(TrackAnchor* endConnectingAnchor) {
    JumpDirectionHint* jumps = m_JumpDirectionHint.get();
    if (endConnectingAnchor == nullptr) {
        // The row has to be hidden here, as OnRaceValidated hides only the two markers.
        if (jumps != nullptr) jumps->HideHint();
        return;
    }
    // Comes before the single markers, so a variable jump never gets both. When the call returns
    // false, the row has already hidden itself.
    if (jumps != nullptr && jumps->OnRaceValidated(endConnectingAnchor, m_Gravity, m_CollisionManager)) return;
    const bool isJump = TrackPathHelper::IsJumpAnchor(endConnectingAnchor);
    // With a row present, a jump that gets this far is a constant one or has no track piece, and
    // GetJumpPathTile gives no tile in the latter case.
    const Tile* tile = isJump ? GetJumpPathTile(endConnectingAnchor) : GetBasicPathTile(endConnectingAnchor);
    if (tile == nullptr) return;
    const Engine::Vector3 forward = endConnectingAnchor->transform()->forward();
    if (isJump)
        PlaceMarker(m_LandingVisual.get(), m_LandingTimeline.get(), tile, forward);
    else
        PlaceMarker(m_ArrowVisual.get(), m_ArrowTimeline.get(), tile, forward);
}

// The distance counts whole tiles to skip, and the added half reaches into the next one: 0 looks
// half a tile ahead, 3 looks 3.5 tiles ahead, or 35 units with tiles of 10.
Tile* PathDirectionHint::GetTile(const TrackAnchor* endAnchor, float tileDistance) {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    if (endAnchor == nullptr || handler == nullptr) return nullptr;
    const Engine::Transform* node = endAnchor->transform();
    return handler->GetTileFromWorldPosition(node->position() +
                                             node->forward() * ((tileDistance + 0.5f) * DirectionTileSize()));
}

// Gives the tile right after the end, or null when it is off the grid, locked or already occupied.
Tile* PathDirectionHint::GetBasicPathTile(const TrackAnchor* endAnchor) {
    Tile* tile = GetTile(endAnchor, 0.0f);
    return tile != nullptr && !tile->IsLocked() && tile->SnappingGridObject() == nullptr ? tile : nullptr;
}

// Looks at the jump's longest reach: an extended maximum of 4 tests the point 4.5 tiles ahead.
// Unlike GetBasicPathTile, it does not ask whether the tile is occupied.
Tile* PathDirectionHint::GetJumpPathTile(const TrackAnchor* jumpAnchor) const {
    TrackPieceComponent* jumping = TrackPathHelper::GetTrackPieceComponent(jumpAnchor);
    if (jumping == nullptr) return nullptr;
    Tile* tile = GetTile(jumpAnchor, static_cast<float>(jumping->GetTrackJumpData().MaxJumpWithExtension()));
    if (tile == nullptr || tile->IsLocked()) return nullptr;
    // Tests the flight to the same point where PlaceMarker would put the landing mark, so a mark
    // is not shown behind an obstacle found on the way.
    if (TrackConnectionHelper::IsJumpPathBlocked(jumpAnchor->transform()->position(),
                                                 TrackConnectionHelper::GetLaunchSlope(jumping),
                                                 MarkerTilePosition(tile), m_Gravity, m_CollisionManager))
        return nullptr;
    return tile;
}

// Only the visuals, timelines, sprites and the jump row come from content; the enabled state,
// gravity and collision manager are set while running.
void PathDirectionHint::DescribeFields(Engine::FieldTable<PathDirectionHint>& fields) {
    fields.Field("m_ArrowVisual", &PathDirectionHint::m_ArrowVisual);
    fields.Field("m_ArrowTimeline", &PathDirectionHint::m_ArrowTimeline);
    fields.Field("m_LandingVisual", &PathDirectionHint::m_LandingVisual);
    fields.Field("m_LandingTimeline", &PathDirectionHint::m_LandingTimeline);
    fields.Field("m_TimelineSprites", &PathDirectionHint::m_TimelineSprites);
    fields.Field("m_JumpDirectionHint", &PathDirectionHint::m_JumpDirectionHint);
}

}  // namespace Tamsel::Racing
