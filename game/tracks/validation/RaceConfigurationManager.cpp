/*
 * Works out the road a race follows from the pieces on the grid, and from it the race's validity
 * and lap count. Exploration begins at the start piece, caches each stretch of joined pieces in a
 * branch and recurses over the jumps at its end. The cached stretches are then spliced into
 * candidate paths, of which one is chosen by looping, or by priority and then length. Laps, jump
 * speeds and the pieces' direction flags come last because they read the chosen path. The search
 * works on member lists that recursion refills, and its branches and jump data last until the next
 * search.
 */
#include "game/tracks/validation/RaceConfigurationManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/files/StageData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/events/StatModifierTrackAttachedEventComponent.h"
#include "game/tracks/events/TrackEventRatioComponent.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/switching/GrindingTrackPieceComponent.h"
#include "game/vehicles/SimulationProperties.h"
#include "game/vehicles/StatsModifiers.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kRaceConfigurationLogTag = "RaceConfigurationManager";
constexpr float kRaceLandingPrecision = 0.035f;
// World units, measured flat: a lane 1.5 units beside the probe can be landed on, one 2.5 units
// away cannot.
constexpr float kRaceLandingHorizontalDistance = 2.0f;
// Step back from an exit anchor, against its forward, before asking for the tile there. The anchor
// lies at the end of a lane, so the step keeps the lookup on the piece being left and off its
// neighbour.
constexpr float kRaceAnchorTileOffset = 0.1f;
// For unit vectors a dot product of 0.9 allows about 26 degrees between two directions; the
// negated value tests for opposed ones.
constexpr float kRaceDirectionDot = 0.9f;
constexpr float kRaceDefaultAirGravity = -6.8f;
// Tiles added to the longest reach of a modified jump when the game context turns the jump
// extension on.
constexpr int kRaceJumpExtension = 2;

using RaceTrackAnchor = Gameplay::Tracks::Track::TrackAnchor;
using RaceTrackPath = Gameplay::Tracks::Track::TrackPath;

// Null for a missing piece or one without a path generator, so the result can be handed straight
// to RaceExitAnchor, which accepts null.
RaceTrackPath* RaceLaneA(const TrackPieceComponent* piece) {
    return piece != nullptr && piece->PathGenerator() != nullptr ? piece->PathGenerator()->LeftPath() : nullptr;
}
RaceTrackPath* RaceLaneB(const TrackPieceComponent* piece) {
    return piece != nullptr && piece->PathGenerator() != nullptr ? piece->PathGenerator()->RightPath() : nullptr;
}

/// The end of a lane a piece is left by: its start when `exitIsStart`, else its end.
RaceTrackAnchor* RaceExitAnchor(const RaceTrackPath* path, bool exitIsStart) {
    if (path == nullptr) return nullptr;
    return exitIsStart ? path->StartAnchor.get() : path->EndAnchor.get();
}

// A missing anchor gives the zero vector, whose dot product with anything is 0, so it fails the
// direction tests instead of passing by accident.
Engine::Vector3 RaceAnchorForward(const RaceTrackAnchor* anchor) {
    return anchor != nullptr ? anchor->transform()->forward() : Engine::Vector3::zero;
}

bool RaceIsItem(const TrackPieceComponent* piece, std::string_view itemId) {
    return piece != nullptr && piece->OwnerGridObject() != nullptr && piece->OwnerGridObject()->ItemID() == itemId;
}

/// A jump that may launch from the given side.
bool RaceCanJumpInDirection(TrackPieceComponent* piece, bool exitIsStart) {
    if (piece == nullptr) return false;
    // The side counts because a piece may allow a jump at one end and not at the other.
    const TrackJumpData& jump = piece->GetTrackJumpData();
    return jump.IsJump() && (exitIsStart ? jump.StartIsJumpAnchor() : jump.EndIsJumpAnchor());
}

// Works for lists of raw pointers and of smart references alike, but dereferences the entries, so
// none may be null. RacePathListHolds compares through get() and copes with emptied references.
template <typename List>
bool RaceListHolds(const List& list, const TrackPieceComponent* piece) {
    for (const auto& entry : list)
        if (&*entry == piece) return true;
    return false;
}

bool RacePathListHolds(const RacePath::PieceList& list, const TrackPieceComponent* piece) {
    for (const auto& entry : list)
        if (entry.get() == piece) return true;
    return false;
}

/// Whether the nearest point of the lane to `probe` lies within the landing distance, measured flat.
bool RaceCanLandOnTrackPath(const RaceTrackPath* path, Engine::Vector3 probe) {
    if (path == nullptr) return false;
    // Only x and z enter the distance, so a lane well above or below the probe can still count as
    // a landing.
    const Engine::Vector3 nearest = path->GetPointOnPath(path->GetNearestPoint(probe, kRaceLandingPrecision));
    const float dx = nearest.x - probe.x;
    const float dz = nearest.z - probe.z;
    return std::sqrt(dx * dx + dz * dz) <= kRaceLandingHorizontalDistance;
}

/// The first stat modifier among the events of the piece's own zone on its grid object.
const StatModifierTrackAttachedEventComponent* RaceJumpStatModifier(const TrackPieceComponent* piece) {
    const GridObject* owner = piece->OwnerGridObject();
    if (owner == nullptr) return nullptr;
    for (TrackEventRatioComponent* zone : owner->GetGridObjectComponents<TrackEventRatioComponent>()) {
        if (zone->TrackPiece() != piece) continue;
        for (const auto& event : zone->TrackAttachedEventComponents())
            if (const auto* stat = dynamic_cast<const StatModifierTrackAttachedEventComponent*>(event.get()))
                return stat;
        // The piece's own zone holds no stat modifier. Further zones on the same grid object are
        // not looked at.
        return nullptr;
    }
    return nullptr;
}

RaceConfigurationManager::eJumpModifier RaceJumpModifierOf(
    StatModifierTrackAttachedEventComponent::eJumpModifier value) {
    using Stat = StatModifierTrackAttachedEventComponent::eJumpModifier;
    // Maps by name instead of casting, so the two enums need not share their numeric values.
    switch (value) {
        case Stat::PLUS_ONE_TILE:
            return RaceConfigurationManager::eJumpModifier::PLUS_ONE_TILE;
        case Stat::ONE_TILE_MAX:
            return RaceConfigurationManager::eJumpModifier::ONE_TILE_MAX;
        case Stat::NONE:
            break;
    }
    return RaceConfigurationManager::eJumpModifier::NONE;
}

}  // namespace

// --- RacePath ------------------------------------------------------------------------

std::shared_ptr<RacePath> RacePath::Clone() const {
    // The links are shared with the original, not copied. Trimmed pieces, direction flags and
    // priority are left out: they are worked out later, on finished candidates, while clones are
    // taken during the search.
    auto copy = std::make_shared<RacePath>();
    copy->m_Path = m_Path;
    copy->m_CachedConnections = m_CachedConnections;
    copy->m_PathLength = m_PathLength;
    return copy;
}

// Takes the mean of the two lanes, so a bend with lanes of 10 and 12 counts as 11. A missing lane
// counts as 0 but the sum is still halved. The start piece adds nothing, which also holds for its
// second appearance at the end of a loop.
float RacePath::CalculatePathLength(std::string_view raceStartItemID) {
    float length = 0.0f;
    for (const auto& ref : m_Path) {
        const TrackPieceComponent* piece = ref.get();
        if (piece == nullptr || RaceIsItem(piece, raceStartItemID)) continue;
        const RaceTrackPath* a = RaceLaneA(piece);
        const RaceTrackPath* b = RaceLaneB(piece);
        length += ((a != nullptr ? a->Length() : 0.0f) + (b != nullptr ? b->Length() : 0.0f)) * 0.5f;
    }
    m_PathLength = length;
    return length;
}

int RacePath::CalculatePathPriority(std::string_view raceStartItemID) {
    int priority = 0;
    for (std::size_t i = 0; i < m_Path.size(); ++i) {
        const TrackPieceComponent* piece = m_Path[i].get();
        if (piece == nullptr || RaceIsItem(piece, raceStartItemID)) continue;
        // A piece may give up its priority when it closes the path, so the sum depends on which
        // piece is last. It is therefore taken after trimming.
        if (i + 1 == m_Path.size() && piece->IgnorePathPriorityAsLastPiece()) continue;
        priority += piece->ValidPathPriority();
    }
    m_PathPriority = priority;
    return priority;
}

// Fills one flag per piece, index for index with the path, true when the piece is left by its
// start anchor. Each flag depends on the one before it, because the side the previous piece is
// left by tells which of its connections leads here. The first piece is taken as driven forwards.
void RacePath::UpdateOrientationData() {
    m_IsConnectedBackwards.clear();
    if (m_Path.empty()) return;
    m_IsConnectedBackwards.push_back(false);
    for (std::size_t i = 1; i < m_Path.size(); ++i) {
        TrackPieceComponent* previous = m_Path[i - 1].get();
        TrackPieceComponent* piece = m_Path[i].get();
        const bool previousLeftByStart = m_IsConnectedBackwards[i - 1];
        bool backwards = false;
        if (previous != nullptr && piece != nullptr &&
            previous->GetTrackPieceConnection(previousLeftByStart) == piece) {
            // Joined by road: if this piece's end connects to the previous piece, it was entered
            // at the end and is left by the start. With A left by its end and B's end joined to A,
            // B's flag is true.
            backwards = piece->GetTrackPieceConnection(false) == previous;
        } else if (previous != nullptr && piece != nullptr) {
            // Reached by a jump: the link's landing anchor, else the lane end nearest the take-off.
            const BranchConnection* link = nullptr;
            for (const auto& connection : m_CachedConnections)
                if (connection && connection->BeginTrack() == previous && connection->EndTrack() == piece) {
                    link = connection.get();
                    break;
                }
            if (link != nullptr) {
                // Landing near the start anchor means driving on to the end, hence forwards.
                backwards = !TrackPieceComponent::IsStartAnchor(link->EndTrackAnchor());
            } else {
                const RaceTrackAnchor* takeOff = RaceExitAnchor(RaceLaneA(previous), previousLeftByStart);
                if (takeOff != nullptr) {
                    const RaceTrackAnchor* closest = TrackConnectionHelper::GetClosestTrackAnchor(
                        RaceLaneA(piece), takeOff->transform()->position());
                    backwards = closest != nullptr && !TrackPieceComponent::IsStartAnchor(closest);
                }
            }
        }
        m_IsConnectedBackwards.push_back(backwards);
    }
}

bool RacePath::IsInPath(const std::vector<TrackPieceComponent*>* pieces) const {
    if (pieces == nullptr) return false;
    return std::any_of(pieces->begin(), pieces->end(), [this](const TrackPieceComponent* p) { return Contains(p); });
}

// The null check matters because an emptied reference in the list would otherwise match a null
// piece.
bool RacePath::Contains(const TrackPieceComponent* piece) const {
    return piece != nullptr && RacePathListHolds(m_Path, piece);
}

// An empty condition counts nothing, giving 0.
int RacePath::EvaluateValidTrackPieces(const std::function<bool(TrackPieceComponent*)>& condition) const {
    int count = 0;
    for (const auto& ref : m_Path)
        if (TrackPieceComponent* piece = ref.get(); piece != nullptr && condition && condition(piece)) ++count;
    return count;
}

void RacePath::CleanUp() {
    m_Path.clear();
    m_TrimmedPieces.clear();
    m_CachedConnections.clear();
}

// --- BranchConnection and RaceBranch -------------------------------------------------

BranchConnection::BranchConnection(TrackPieceComponent* beginTrack, TrackPieceComponent* endTrack,
                                   TrackAnchor* endTrackAnchor, int tileDistance)
    : m_BeginTrack(beginTrack), m_EndTrack(endTrack), m_EndTrackAnchor(endTrackAnchor), m_TileDistance(tileDistance) {}

// Race paths share their links with the branches, so a path kept from an earlier search sees these
// ends become null as soon as the branches are reset.
void BranchConnection::CleanUp() {
    m_ConnectionEndRacePath.reset();
    m_BeginTrack = nullptr;
    m_EndTrack = nullptr;
}

// Mixes the two pieces unevenly, so a jump from A to B and one from B to A will normally hash
// differently. The landing anchor and tile distance do not take part.
std::size_t BranchConnection::GetHashCode() const {
    const std::size_t begin = std::hash<const void*>{}(m_BeginTrack.get());
    const std::size_t end = std::hash<const void*>{}(m_EndTrack.get());
    return begin ^ (end + 0x9e3779b97f4a7c15ULL + (begin << 6) + (begin >> 2));
}

RaceBranch::RaceBranch(const std::vector<TrackPieceComponent*>& pieces) : m_TrackPieceComponents(pieces) {}

// Empties the links and cached paths as well as dropping them, because others may hold the same
// shared objects. The chosen race path survives this, being a clone and not a cached path.
void RaceBranch::CleanUp() {
    for (const auto& connection : m_BranchConnections)
        if (connection) connection->CleanUp();
    m_BranchConnections.clear();
    m_TrackPieceComponents.clear();
    for (const auto& path : m_CachedPaths)
        if (path) path->CleanUp();
    m_CachedPaths.clear();
    m_DeadEnds.clear();
}

bool RaceBranch::Contains(const TrackPieceComponent* piece) const {
    return std::find(m_TrackPieceComponents.begin(), m_TrackPieceComponents.end(), piece) !=
           m_TrackPieceComponents.end();
}

// --- JumpTrackPieceData --------------------------------------------------------------

const std::unordered_map<JumpTrackPieceData::eRequiredSpeed, float>&
JumpTrackPieceData::SPEED_REQUIREMENT_TO_SPEED_MAP() {
    using S = eRequiredSpeed;
    static const std::unordered_map<eRequiredSpeed, float> map{
        {S::ONE_TILE, 15.0f},      {S::TWO_TILE, 30.0f},  {S::THREE_TILE, 45.0f},   {S::FOUR_TILE, 60.0f},
        {S::FIVE_TILE, 30.0f},     {S::SIX_TILE, 75.0f},  {S::SEVEN_TILE, 85.0f},   {S::EIGHT_TILE, 92.5f},
        {S::NINE_TILE, 94.5f},     {S::TEN_TILE, 100.0f}, {S::ELEVEN_TILE, 110.0f}, {S::TWELVE_TILE, 120.0f},
        {S::NORMAL_TRACKS, 50.0f},
    };
    return map;
}

// The enum's values are squares of the tile count, so 3 tiles become the value 9. Counts outside 1
// to 12 have no class and give NONE.
JumpTrackPieceData::eRequiredSpeed JumpTrackPieceData::TileCountToRequiredSpeed(int tiles) {
    if (tiles < 1 || tiles > 12) return eRequiredSpeed::NONE;
    return static_cast<eRequiredSpeed>(tiles * tiles);
}

JumpTrackPieceData::JumpTrackPieceData(TrackPieceComponent* trackPieceComponent, Tile* jumpAnchorTile,
                                       std::vector<TrackPieceComponent*> landingPieces,
                                       RaceConfigurationManager* raceConfigurationManager)
    : m_TrackPieceComponent(trackPieceComponent),
      m_LandingPieces(std::move(landingPieces)),
      m_JumpAnchorTile(jumpAnchorTile),
      m_RaceConfigurationManager(raceConfigurationManager),
      m_TileSize(jumpAnchorTile != nullptr ? jumpAnchorTile->Size().x : 0.0f) {}

// Returns false and leaves speed unwritten when the class has no entry in the map, as with NONE.
bool JumpTrackPieceData::GetRequiredSpeedValue(float& speed) const {
    const auto& map = SPEED_REQUIREMENT_TO_SPEED_MAP();
    const auto found = map.find(m_RequiredSpeed);
    if (found == map.end()) return false;
    speed = found->second;
    return true;
}

// Needs the chosen race path, so it runs after SetValidPath. The speed is taken from the middle
// landing in list order, the earlier of the two middle ones for an even count: of 4 landings index
// 1 is used, of 3 also index 1.
void JumpTrackPieceData::UpdateRequiredSpeed() {
    GeneratePossibleLandingPieces();
    if (m_PossibleLandingPieces.empty()) {
        m_RequiredSpeed = eRequiredSpeed::NONE;
        return;
    }
    TrackPieceComponent* middle = m_PossibleLandingPieces[(m_PossibleLandingPieces.size() - 1) / 2];
    m_RequiredSpeed = DistanceToRequiredSpeed(LandingDistanceSquared(middle));
}

void JumpTrackPieceData::GeneratePossibleLandingPieces() {
    m_PossibleLandingPieces.clear();
    const RacePath* valid =
        m_RaceConfigurationManager != nullptr ? m_RaceConfigurationManager->ValidRacePath() : nullptr;
    if (valid == nullptr) return;
    // Landings off the chosen path are dropped, as are those without a measurable distance, so the
    // middle one picked later has a speed class.
    for (TrackPieceComponent* landing : m_LandingPieces)
        if (valid->Contains(landing) &&
            DistanceToRequiredSpeed(LandingDistanceSquared(landing)) != eRequiredSpeed::NONE)
            m_PossibleLandingPieces.push_back(landing);
}

// Compares squares to avoid a root, and rounds down to whole tiles. With a tile size of 2 and a
// squared distance of 50, the limits 16 and 36 are passed but 50 is below 64, giving THREE_TILE.
// Distances under one tile or over twelve are first clamped into that range; NaN or a tile size
// that is not positive gives NONE.
JumpTrackPieceData::eRequiredSpeed JumpTrackPieceData::DistanceToRequiredSpeed(float distanceSquared) const {
    const float s = m_TileSize;
    if (std::isnan(distanceSquared) || !(s > 0.0f)) return eRequiredSpeed::NONE;
    const float d = std::clamp(distanceSquared, s * s, 144.0f * s * s);
    for (int n = 1; n <= 11; ++n) {
        const float next = float(n + 1) * s;
        if (d < next * next) return TileCountToRequiredSpeed(n);
    }
    return d <= 144.0f * s * s ? eRequiredSpeed::TWELVE_TILE : eRequiredSpeed::NONE;
}

// NaN stands for no distance, when the take-off tile, the landing's owner, its container or the
// container's anchor is missing. DistanceToRequiredSpeed turns it into NONE.
float JumpTrackPieceData::LandingDistanceSquared(TrackPieceComponent* landing) const {
    const Tile* tile = m_JumpAnchorTile.get();
    // A tile without its own object anchor measures from its centre.
    const Engine::Transform* from = tile == nullptr                       ? nullptr
                                    : tile->GridObjectAnchor() != nullptr ? tile->GridObjectAnchor()
                                                                          : tile->transform();
    GridObject* owner = landing != nullptr ? landing->OwnerGridObject() : nullptr;
    GridObject* container = owner != nullptr ? owner->GetContainerGridObject() : nullptr;
    const Engine::Transform* to = container != nullptr ? container->GridAnchor() : nullptr;
    if (from == nullptr || to == nullptr) return std::numeric_limits<float>::quiet_NaN();
    return (to->position() - from->position()).sqrMagnitude();
}

void JumpTrackPieceData::CleanUp() {
    m_TrackPieceComponent = nullptr;
    m_JumpAnchorTile = nullptr;
    m_RaceConfigurationManager = nullptr;
    m_LandingPieces.clear();
    m_PossibleLandingPieces.clear();
    m_TileSize = 0.0f;
}

// --- RaceConfigurationManager: set-up ------------------------------------------------

RaceConfigurationManager::RaceConfigurationManager() = default;
RaceConfigurationManager::~RaceConfigurationManager() { ResetVariables(); }

const std::string& RaceConfigurationManager::RACE_START_ITEM_ID() {
    static const std::string id(GridObjectManager::RACE_START_ITEM_ID);
    return id;
}

bool RaceConfigurationManager::IS_START_PIECE_PREDICATE(const TrackPieceComponent* piece) {
    return RaceIsItem(piece, RACE_START_ITEM_ID());
}

Engine::Vector3 RaceConfigurationManager::StartForward(const TrackPieceComponent* startPiece) {
    // The start piece's own direction is player one's start anchor.
    if (const auto* start = dynamic_cast<const RaceStartTrackPieceComponent*>(startPiece))
        if (Engine::Transform* anchor = start->GetVehicleStartAnchor(GameEnums::ePlayerID::PLAYER_ONE))
            return anchor->forward();
    // Fallback for a start without that anchor: the forward at its end, the side from which the
    // search leaves it.
    return RaceAnchorForward(RaceExitAnchor(RaceLaneA(startPiece), false));
}

void RaceConfigurationManager::Initialize() {
    m_SimulationProperties = Engine::Content::LoadAsset<SimulationProperties>(SIMULATION_PROPERTIES_PATH);
    if (!m_SimulationProperties)
        Debugging::Detamsel::LogError(kRaceConfigurationLogTag,
                                      "The simulation properties are missing; jumps fly with the default gravity.");
    m_CollisionManager = RacingServices::Get<CollisionManager>();
}

// The grid handler is fetched again by each GenerateValidRacePath, the collision manager by
// Initialize or, if still null, by the search.
void RaceConfigurationManager::CleanUp() {
    m_OnRaceConfigurationUpdated.Clear();
    ResetVariables();
    m_SimulationProperties.reset();
    m_CollisionManager = nullptr;
    m_GridHandler = nullptr;
}

// Clears everything one search builds, so that nothing from the last layout leaks into the next.
// The chosen path is not touched here; GenerateValidRacePath replaces or drops it. Jump data
// handed out by GetJumpTrackPieceData is destroyed, so callers must not keep it across a
// validation.
void RaceConfigurationManager::ResetVariables() {
    for (const auto& branch : m_RaceBranches)
        if (branch) branch->CleanUp();
    m_RaceBranches.clear();
    m_SearchList.clear();
    m_RacePathValidationList.clear();
    m_RacePathExplorationList.clear();
    m_ExplorationList.clear();
    for (auto& [piece, data] : m_JumpTrackPieceDataMap)
        if (data) data->CleanUp();
    m_JumpTrackPieceDataMap.clear();
    m_ReusableTrackList.clear();
    m_IsTrackLooping = false;
    m_IsRaceValid = false;
    m_HitCap = false;
}

// --- Validation ----------------------------------------------------------------------

void RaceConfigurationManager::ValidateRaceConfiguration() {
    GenerateValidRacePath();
    // A loop is valid at any length; an open road must reach the minimum. The length is filled in
    // by SetValidPath for an open road and by SetNumLaps for a loop, both inside the search.
    m_IsRaceValid =
        m_ValidRacePath != nullptr && (m_IsTrackLooping || m_ValidRacePath->PathLength() >= MINIMUM_RACE_LENGTH);
    // Listeners are told after an invalid result as well, so they can react to a road that was
    // broken.
    m_OnRaceConfigurationUpdated.Invoke();
}

// Keeps path order and repeats: a loop lists the start piece's ID at both ends. Pieces that are
// gone or have no owner are left out, so indexes may not match those of the path.
std::vector<std::string> RaceConfigurationManager::ValidRacePathItemIDs() const {
    std::vector<std::string> ids;
    if (m_ValidRacePath == nullptr) return ids;
    for (const Engine::Ref<TrackPieceComponent>& piece : m_ValidRacePath->TracksInPath()) {
        const GridObject* owner = piece.get() != nullptr ? piece->OwnerGridObject() : nullptr;
        if (owner != nullptr) ids.push_back(owner->ItemID());
    }
    return ids;
}

// Runs the whole search from a clean state, in a fixed order: explore the grid, splice candidates,
// choose one, then derive the data that reads the choice. Without a start piece or a usable
// candidate there is no valid path, and the later steps are skipped.
void RaceConfigurationManager::GenerateValidRacePath() {
    ResetVariables();
    m_GridHandler = RacingServices::Get<GridHandler>();
    if (m_CollisionManager == nullptr) m_CollisionManager = RacingServices::Get<CollisionManager>();

    TrackPieceComponent* start = nullptr;
    if (const GridObjectManager* gridObjects = RacingServices::Get<GridObjectManager>())
        if (GridObject* startObject = gridObjects->GetStartPiece())
            for (GridObjectComponent* component : startObject->GetTrackPieceComponents(false, false))
                if ((start = dynamic_cast<TrackPieceComponent*>(component)) != nullptr) break;
    if (start == nullptr) {
        // No start piece: nothing to race along.
        m_ValidRacePath.reset();
        return;
    }

    // The race leaves the start piece by its end anchor, and no jump led here, hence false and
    // null.
    ExplorePiece(start, false, nullptr, 0);
    GenerateAllValidPaths();
    SetValidPath();
    if (m_ValidRacePath == nullptr) return;
    // From here on the steps dereference or search the chosen path, so they must follow the null
    // check.
    SetNumLaps();
    UpdateJumpTrackDatasPostValidation();
    WriteBackValidPath();
}

// Branches are held by shared pointer, so the returned pointer stays good while exploration adds
// more branches. It ends with ResetVariables.
RaceBranch* RaceConfigurationManager::FindBranch(const TrackPieceComponent* piece) const {
    for (const auto& branch : m_RaceBranches)
        if (branch->Contains(piece)) return branch.get();
    return nullptr;
}

// A branch holds the pieces joined by road to this one, whatever the driving direction. One branch
// can therefore gather several cached paths, one for each time exploration enters it.
RaceBranch* RaceConfigurationManager::CreateBranch(TrackPieceComponent* piece) {
    TrackConnectionHelper::GetConnectedTracksPieceComponents(piece, m_ReusableTrackList);
    m_RaceBranches.push_back(std::make_shared<RaceBranch>(m_ReusableTrackList));
    return m_RaceBranches.back().get();
}

// Follows the road from one piece to its end, caches that stretch and hands the end to
// ExploreBranchEnd, which calls back here for each new landing. fromStartAnchor names the side the
// piece is left by. The depth limit bounds the recursion, and the warning appears once per search
// because m_HitCap stays set until the next reset.
void RaceConfigurationManager::ExplorePiece(TrackPieceComponent* piece, bool fromStartAnchor,
                                            BranchConnection* connection, int depth) {
    if (depth > MAX_EXPLORATION_DEPTH) {
        if (!m_HitCap)
            Debugging::Detamsel::LogWarning(kRaceConfigurationLogTag,
                                            "Too many jumps in a row; the race path search stops there.");
        m_HitCap = true;
        return;
    }
    RaceBranch* branch = FindBranch(piece);
    if (branch == nullptr) branch = CreateBranch(piece);

    // From here the chain and its flags must stay the same length, index for index: flag i tells
    // whether piece i is left by its start.
    m_CachedConnectedBackwards.clear();
    TrackConnectionHelper::GetConnectedPathsFromAnchor(piece, m_SearchList, fromStartAnchor, true,
                                                       &m_CachedConnectedBackwards);
    // A grinding piece may turn up in its own list. It is taken out together with its flag, since
    // it is put at the front just below and would otherwise stand there twice.
    if (dynamic_cast<GrindingTrackPieceComponent*>(piece) != nullptr) {
        const auto found = std::find(m_SearchList.begin(), m_SearchList.end(), piece);
        if (found != m_SearchList.end()) {
            const auto index = found - m_SearchList.begin();
            m_SearchList.erase(found);
            m_CachedConnectedBackwards.erase(m_CachedConnectedBackwards.begin() + index);
        }
    }
    m_SearchList.insert(m_SearchList.begin(), piece);
    m_CachedConnectedBackwards.insert(m_CachedConnectedBackwards.begin(), fromStartAnchor);
    // Done before caching, so the stored path and the branch end contain no piece the cars fly
    // over.
    RemoveUnreachableTracks(m_SearchList, fromStartAnchor, m_CachedConnectedBackwards);

    auto cached = std::make_shared<RacePath>();
    cached->TracksInPath().assign(m_SearchList.begin(), m_SearchList.end());
    branch->CachedPaths().push_back(cached);
    // The link remembers where its landing leads; RecursiveValidPath later appends this stretch
    // when it follows the link.
    if (connection != nullptr) connection->SetConnectionEndRacePath(cached);

    // Both values are copied out now, because exploring the end refills the member lists they come
    // from.
    TrackPieceComponent* branchEnd = m_SearchList.back();
    const bool endLeftByStart = m_CachedConnectedBackwards.back();
    // One loop found anywhere makes the whole track a looping one. The mark on the link is kept
    // too, so a later pass cannot clear it.
    if (std::any_of(m_SearchList.begin(), m_SearchList.end(), IS_START_PIECE_PREDICATE)) {
        const bool loops = CheckIsTrackLooping(m_SearchList, connection);
        m_IsTrackLooping = m_IsTrackLooping || loops;
        if (connection != nullptr) connection->SetLoopsToRaceStart(connection->LoopsToRaceStart() || loops);
    }
    ExploreBranchEnd(branch, branchEnd, endLeftByStart, connection, m_SearchList, depth);
}

// Removes pieces that a jump on the chain carries the cars over. With S, J, A, B, C, where J must
// jump and lands on B, piece A is marked and the chain becomes S, J, B, C. If no landing is found
// on the chain, the rest behind the jump goes. The first piece is kept in every case.
void RaceConfigurationManager::RemoveUnreachableTracks(std::vector<TrackPieceComponent*>& chain, bool fromStartAnchor,
                                                       std::vector<bool>& flags) const {
    const std::size_t count = chain.size();
    if (count < 2) return;
    std::vector<bool> marked(count, false);
    auto markFrom = [&](std::size_t first, std::size_t end, const TrackPieceComponent* launcher) {
        // The launching piece is spared if it appears again further on, as it can on a road that
        // comes back to it.
        for (std::size_t j = first; j < end; ++j)
            if (chain[j] != launcher) marked[j] = true;
    };

    std::optional<bool> forcedExit;
    for (std::size_t i = 0; i < count; ++i) {
        TrackPieceComponent* piece = chain[i];
        bool exitIsStart = fromStartAnchor;
        if (forcedExit) {
            exitIsStart = *forcedExit;
            forcedExit.reset();
        } else if (i > 0) {
            // If the piece's end connects to the one before it, it was entered at its end and is
            // left by its start.
            exitIsStart = piece->GetTrackPieceConnection(false) == chain[i - 1];
        }
        if (!RaceCanJumpInDirection(piece, exitIsStart)) continue;

        const TrackPieceComponent* next = piece->GetTrackPieceConnection(exitIsStart);
        // The neighbour refuses landings, so the whole rest is marked. The neighbour is then read
        // with the same exit side, as it may be a jump itself.
        if (next != nullptr && next->DoNotLand()) {
            markFrom(i + 1, count, piece);
            forcedExit = exitIsStart;
            continue;
        }
        // A piece already flown over cannot launch, and a jump with a minimum below one tile may
        // land right next to itself, so neither marks anything.
        if (marked[i] || piece->GetTrackJumpData().MinJump() < 1) continue;

        TrackPieceComponent* landing = FindStraightLanding(piece, exitIsStart);
        std::size_t landingAt = count;
        if (landing != nullptr)
            for (std::size_t j = i + 1; j < count; ++j)
                if (chain[j] == landing) {
                    landingAt = j;
                    break;
                }
        markFrom(i + 1, landingAt, piece);
    }
    // Goes from the back so that the remaining indexes stay right, and erases from both lists to
    // keep them in step.
    for (std::size_t j = count - 1; j >= 1; --j)
        if (marked[j]) {
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(j));
            flags.erase(flags.begin() + static_cast<std::ptrdiff_t>(j));
        }
}

// Looks straight ahead of the jump for the nearest piece that can be landed on, using the piece's
// own jump range without modifiers. Null means no landing, which makes RemoveUnreachableTracks
// drop the rest of the chain.
TrackPieceComponent* RaceConfigurationManager::FindStraightLanding(TrackPieceComponent* jump, bool exitIsStart) const {
    const RaceTrackAnchor* anchor = RaceExitAnchor(RaceLaneA(jump), exitIsStart);
    if (anchor == nullptr || m_GridHandler == nullptr) return nullptr;
    Engine::Vector3 direction = RaceAnchorForward(anchor);
    // Height is removed before normalising, so a sloped ramp does not shorten the steps along the
    // ground.
    direction.y = 0.0f;
    direction = direction.magnitude() > 1e-5f ? Engine::Vector3::Normalize(direction) : Engine::Vector3::zero;
    const float tile = m_GridHandler->TileSize();
    const Engine::Vector3 origin = anchor->transform()->position();
    const TrackJumpData& data = jump->GetTrackJumpData();
    // The half tile aims at tile centres: with a tile size of 2, n = 1 probes 3 units from the
    // take-off. Both ends of the range are tried.
    for (int n = data.MinJump(); n <= data.MaxJumpWithExtension(); ++n) {
        const Engine::Vector3 probe = origin + direction * ((float(n) + 0.5f) * tile);
        const Tile* target = m_GridHandler->GetTileFromWorldPosition(probe);
        // Off the grid ends the search, while an empty tile is merely passed over.
        if (target == nullptr) return nullptr;
        if (target->SnappingGridObject() == nullptr) continue;
        for (GridObjectComponent* component : target->GetAllTrackPieceComponents(false)) {
            auto* candidate = dynamic_cast<TrackPieceComponent*>(component);
            if (candidate == nullptr) continue;
            if (RaceCanLandOnTrackPath(RaceLaneA(candidate), probe) ||
                RaceCanLandOnTrackPath(RaceLaneB(candidate), probe))
                return candidate;
        }
    }
    return nullptr;
}

// Tells whether a chain returns to the start piece by another way than it left. It compares
// against the first cached path of the first branch, which ExplorePiece stores before asking, so
// the test also works for the first chain.
bool RaceConfigurationManager::CheckIsTrackLooping(const std::vector<TrackPieceComponent*>& chain,
                                                   BranchConnection* connection) const {
    if (m_RaceBranches.empty() || m_RaceBranches.front()->CachedPaths().empty()) return false;
    const RacePath::PieceList& first = m_RaceBranches.front()->CachedPaths().front()->TracksInPath();
    if (first.empty()) return false;
    const TrackPieceComponent* start = first[0].get();
    const TrackPieceComponent* second = first.size() > 1 ? first[1].get() : nullptr;
    // The last appearance counts, because a chain that begins at the start piece holds it at index
    // 0 as well.
    int last = -1;
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (chain[i] == start) last = static_cast<int>(i);

    if (connection != nullptr && last == 0) {
        // Landed on the start piece itself: it loops when the jump flies the start direction.
        const RaceTrackAnchor* anchor =
            TrackConnectionHelper::GetClosestAnchor(RaceLaneA(connection->BeginTrack()), RaceLaneA(start));
        return anchor != nullptr &&
               Engine::Vector3::Dot(RaceAnchorForward(anchor), StartForward(start)) > kRaceDirectionDot;
    }
    // The piece before the returning start must not be the second piece of the road. S, A, B, C, S
    // loops because C is not A; S, A, S only came back the way it went.
    return last >= 1 && chain[static_cast<std::size_t>(last) - 1] != second;
}

// Decides what lies beyond the end of a stretch: nothing, or the landings of a jump. The chain
// passed in is the member search list, which the recursion below overwrites, so it must not be
// read once the landing loop has begun.
void RaceConfigurationManager::ExploreBranchEnd(RaceBranch* branch, TrackPieceComponent* branchEnd,
                                                bool fromStartAnchor, BranchConnection* connection,
                                                const std::vector<TrackPieceComponent*>& chain, int depth) {
    // A jump road that finishes on the start piece is not followed further. Its take-off piece is
    // noted once as a dead end, unless some link of that piece's branch loops to the start.
    if (connection != nullptr && IS_START_PIECE_PREDICATE(branchEnd)) {
        if (RaceBranch* begin = FindBranch(connection->BeginTrack())) {
            const auto& links = begin->BranchConnections();
            const bool loops = std::any_of(links.begin(), links.end(),
                                           [](const auto& link) { return link && link->LoopsToRaceStart(); });
            auto& deadEnds = begin->DeadEnds();
            if (!loops && !RaceListHolds(deadEnds, connection->BeginTrack()))
                deadEnds.push_back(connection->BeginTrack());
        }
        return;
    }
    RaceTrackAnchor* jumpAnchor = RaceExitAnchor(RaceLaneA(branchEnd), fromStartAnchor);
    if (jumpAnchor == nullptr || !RaceCanJumpInDirection(branchEnd, fromStartAnchor)) return;

    int minJump = 0, maxJump = 0, maxJumpWithExtension = 0;
    // Needs the chain, since stat modifiers on the road before the jump change its reach.
    GetJumpDistances(minJump, maxJump, maxJumpWithExtension, branchEnd, chain);
    std::vector<TrackConnectionHelper::sJumpLanding> landings;
    TrackConnectionHelper::FindTracksInJumpDistance(branchEnd, jumpAnchor, m_GridHandler, minJump, maxJumpWithExtension,
                                                    Gravity(), m_CollisionManager, landings);
    std::vector<TrackPieceComponent*> landingPieces;
    landingPieces.reserve(landings.size());
    for (const auto& landing : landings) landingPieces.push_back(landing.TrackPieceComponent);
    // Kept for each jump found, even with no landings; the speeds are filled in once the race path
    // is known.
    AddJumpTrackPieceData(branchEnd, jumpAnchor->transform(), landingPieces);

    for (std::size_t i = 0; i < landings.size(); ++i) {
        auto link = std::make_shared<BranchConnection>(branchEnd, landings[i].TrackPieceComponent,
                                                       landings[i].LandingAnchor, landings[i].TileDistance);
        // The link is listed before it is explored, so a jump road that circles back finds it here
        // and stops. Links are compared by value, as a fresh object is made for each landing.
        const bool explored = std::any_of(m_ExplorationList.begin(), m_ExplorationList.end(),
                                          [&link](const auto& other) { return *other == *link; });
        if (!explored) {
            m_ExplorationList.push_back(link);
            branch->BranchConnections().push_back(link);
            // Landing at the start anchor means leaving by the end, hence the negation.
            ExplorePiece(link->EndTrack(), !TrackPieceComponent::IsStartAnchor(link->EndTrackAnchor()), link.get(),
                         depth + 1);
        }
        if (i + 1 < landings.size()) {
            const std::vector<TrackPieceComponent*> later(landingPieces.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                                          landingPieces.end());
            // One later landing already on the road beyond this one is enough to skip all that
            // remain, which keeps overlapping candidates down.
            if (RemainingLandingsAlreadyPathed(landingPieces[i], later)) break;
        }
    }
}

// Follows the main line from a landing: the first cached path of its branch, then the first link
// to the next branch, and so on. Other cached paths and links are not looked at.
bool RaceConfigurationManager::RemainingLandingsAlreadyPathed(
    TrackPieceComponent* landing, const std::vector<TrackPieceComponent*>& remaining) const {
    std::vector<const BranchConnection*> followed;
    RaceBranch* branch = FindBranch(landing);
    while (branch != nullptr) {
        if (!branch->CachedPaths().empty()) {
            const RacePath& path = *branch->CachedPaths().front();
            for (const TrackPieceComponent* piece : remaining)
                if (path.Contains(piece)) return true;
        }
        if (branch->BranchConnections().empty()) break;
        const BranchConnection* next = branch->BranchConnections().front().get();
        // Jumps can lead round in a circle; meeting a link twice ends the walk.
        if (std::find(followed.begin(), followed.end(), next) != followed.end()) break;
        followed.push_back(next);
        branch = FindBranch(next->EndTrack());
    }
    return false;
}

// --- Candidates and the choice -------------------------------------------------------

void RaceConfigurationManager::AddCandidate(std::shared_ptr<RacePath> path) {
    // Limits the growth that forks at many jumps would cause. The depth limit shares m_HitCap, so
    // a search that meets both limits warns once.
    if (m_RacePathValidationList.size() >= MAX_CANDIDATE_PATHS) {
        if (!m_HitCap)
            Debugging::Detamsel::LogWarning(kRaceConfigurationLogTag,
                                            "Too many possible race paths; the search keeps the ones found so far.");
        m_HitCap = true;
        return;
    }
    m_RacePathValidationList.push_back(std::move(path));
}

// Builds the candidates by splicing cached stretches together along the links. The first link
// extends a path in place, and each further link from the same piece gets its own copy. S, J with
// landings A and B thus becomes S, J, A and S, J, B.
void RaceConfigurationManager::GenerateAllValidPaths() {
    m_RacePathValidationList.clear();
    if (m_RaceBranches.empty() || m_RaceBranches.front()->CachedPaths().empty()) return;
    RaceBranch& first = *m_RaceBranches.front();
    std::shared_ptr<RacePath> candidate = first.CachedPaths().front()->Clone();
    // Taken before the first link extends the candidate, since the other forks must begin at the
    // same bare stretch.
    const std::shared_ptr<RacePath> untouched = candidate->Clone();
    // Added before it is extended: the list shares the object, so it sees the pieces appended
    // later.
    AddCandidate(candidate);
    const TrackPieceComponent* end =
        candidate->TracksInPath().empty() ? nullptr : candidate->TracksInPath().back().get();

    const auto links = first.BranchConnections();
    if (!links.empty() && links.front()->BeginTrack() == end) RecursiveValidPath(*candidate, links.front(), 0);
    for (std::size_t i = 1; i < links.size(); ++i) {
        // A branch also holds links found when it was entered elsewhere; only those that start at
        // this path's end continue it.
        if (links[i]->BeginTrack() != end || m_RacePathValidationList.size() >= MAX_CANDIDATE_PATHS) continue;
        std::shared_ptr<RacePath> fork = untouched->Clone();
        const std::size_t before = fork->TracksInPath().size();
        RecursiveValidPath(*fork, links[i], 0);
        // A fork that gained no piece would repeat the bare stretch.
        if (fork->TracksInPath().size() > before) AddCandidate(fork);
    }
    // Must wait until the lists are complete, and come before trimming, which reads the flags to
    // find each exit.
    for (const auto& path : m_RacePathValidationList) path->UpdateOrientationData();
}

// Appends the stretch a link lands on, then goes on through the links at its end. The path passed
// in grows in place, so the caller's candidate becomes the version that follows the first links.
void RaceConfigurationManager::RecursiveValidPath(RacePath& path, const std::shared_ptr<BranchConnection>& connection,
                                                  int depth) {
    if (connection == nullptr || depth > MAX_EXPLORATION_DEPTH) return;
    const RacePath* endPath = connection->ConnectionEndRacePath().get();
    if (endPath == nullptr) return;
    RacePath::PieceList& pieces = path.TracksInPath();

    // The road closes here, so it is cut right after the start piece: a stretch A, B, S, C is
    // added as A, B, S. Ending on the start piece is what SetValidPath looks for in a loop.
    if (connection->LoopsToRaceStart()) {
        const auto& end = endPath->TracksInPath();
        const auto stop = std::find_if(end.begin(), end.end(),
                                       [](const auto& piece) { return IS_START_PIECE_PREDICATE(piece.get()); });
        if (stop != end.end()) pieces.insert(pieces.end(), end.begin(), stop + 1);
        path.CachedConnections().push_back(connection);
        return;
    }
    // Landing on a piece already driven would go round without end.
    if (path.Contains(connection->EndTrack())) return;

    TrackPieceComponent* last = endPath->TracksInPath().empty() ? nullptr : endPath->TracksInPath().back().get();
    bool appended = false;
    // Stops at the first piece the path already holds, so a stretch that merges into the earlier
    // road adds only its new part.
    for (const auto& ref : endPath->TracksInPath()) {
        if (path.Contains(ref.get())) break;
        pieces.push_back(ref);
        appended = true;
    }
    if (appended) last = pieces.back().get();
    path.CachedConnections().push_back(connection);
    // Forks for the other links grow from this state, before the first link adds its pieces.
    const std::shared_ptr<RacePath> snapshot = path.Clone();

    RaceBranch* branch = FindBranch(last);
    if (branch == nullptr) return;
    const auto links = branch->BranchConnections();
    if (!links.empty() && links.front()->BeginTrack() == last) RecursiveValidPath(path, links.front(), depth + 1);
    for (std::size_t i = 1; i < links.size(); ++i) {
        if (links[i]->BeginTrack() != last || m_RacePathValidationList.size() >= MAX_CANDIDATE_PATHS) continue;
        std::shared_ptr<RacePath> fork = snapshot->Clone();
        const std::size_t before = fork->TracksInPath().size();
        RecursiveValidPath(*fork, links[i], depth + 1);
        if (fork->TracksInPath().size() > before) AddCandidate(fork);
    }
}

// Leaves no valid path when no candidate qualifies. Whether the track loops was settled during
// exploration and decides which of the two rules below applies.
void RaceConfigurationManager::SetValidPath() {
    m_ValidRacePath.reset();
    if (m_RacePathValidationList.empty()) return;
    // On a looping track the first candidate that closes on the start piece wins, untrimmed and
    // whatever its priority or length. If none closes, there is no valid path.
    if (m_IsTrackLooping) {
        for (const auto& path : m_RacePathValidationList)
            if (!path->TracksInPath().empty() && IS_START_PIECE_PREDICATE(path->TracksInPath().back().get())) {
                m_ValidRacePath = path;
                return;
            }
        return;
    }
    // Trimming comes first because it changes which piece is last, and with it the priority and
    // the length.
    for (const auto& path : m_RacePathValidationList) TrimNonFinishablePieces(*path);
    PrioritizeJumpToJumpValidPaths();

    int highest = std::numeric_limits<int>::min();
    for (const auto& path : m_RacePathValidationList)
        highest = std::max(highest, path->CalculatePathPriority(RACE_START_ITEM_ID()));
    // Length only breaks ties in priority: with priorities 3, 5, 5 and lengths 90, 40, 60 the
    // third path wins. Equal lengths keep the earlier path. Starting below zero lets a path of
    // length 0 be chosen.
    float longest = -1.0f;
    for (const auto& path : m_RacePathValidationList) {
        if (path->PathPriority() != highest) continue;
        const float length = path->CalculatePathLength(RACE_START_ITEM_ID());
        if (length > longest) {
            longest = length;
            m_ValidRacePath = path;
        }
    }
}

// Takes pieces off the end until one stands where a finish line may be placed; the first piece is
// kept regardless. The direction flags are not shortened, so they still match the remaining pieces
// by index.
void RaceConfigurationManager::TrimNonFinishablePieces(RacePath& path) const {
    path.TrimmedPieces().clear();
    RacePath::PieceList& pieces = path.TracksInPath();
    const std::vector<bool>& flags = path.IsConnectedBackwards();
    while (pieces.size() > 1) {
        const std::size_t position = pieces.size() - 1;
        const TrackPieceComponent* piece = pieces[position].get();
        const bool leftByStart = position < flags.size() && flags[position];
        const RaceTrackAnchor* exit =
            RaceExitAnchor(piece != nullptr ? piece->OriginalTrackPath() : nullptr, leftByStart);
        if (exit == nullptr || m_GridHandler == nullptr) break;
        const Engine::Vector3 at = exit->transform()->position() - RaceAnchorForward(exit) * kRaceAnchorTileOffset;
        const Tile* tile = m_GridHandler->GetTileFromWorldPosition(at);
        // Off the grid stops the trimming just as a suitable tile does.
        if (tile == nullptr || tile->CanPlaceFinishLine()) break;
        // Inserting at the front keeps race order: cutting C and then B leaves B, C.
        path.TrimmedPieces().insert(path.TrimmedPieces().begin(), pieces[position]);
        pieces.pop_back();
    }
}

// Where one candidate jumps from a piece straight to a second jump facing it, the candidates that
// reach the first piece at the same place but do not go on to a jump are dropped. Removal happens
// on a copy, so the loop over the original list stays valid, and the copy replaces it at the end.
void RaceConfigurationManager::PrioritizeJumpToJumpValidPaths() {
    m_RacePathExplorationList = m_RacePathValidationList;
    std::vector<const TrackPieceComponent*> examined;
    auto isJump = [](TrackPieceComponent* piece) { return piece != nullptr && piece->GetTrackJumpData().IsJump(); };
    auto firstAnchorForward = [](TrackPieceComponent* piece) -> std::optional<Engine::Vector3> {
        const auto& anchors = piece->ConnectingAnchorList();
        if (anchors.empty() || !anchors.front() || anchors.front()->GetTrackAnchor() == nullptr) return std::nullopt;
        return RaceAnchorForward(anchors.front()->GetTrackAnchor());
    };
    for (const auto& candidate : m_RacePathValidationList) {
        // A candidate dropped by an earlier one must not drop others in turn.
        if (std::find(m_RacePathExplorationList.begin(), m_RacePathExplorationList.end(), candidate) ==
            m_RacePathExplorationList.end())
            continue;
        const RacePath::PieceList& pieces = candidate->TracksInPath();
        for (std::size_t j = 0; j + 1 < pieces.size(); ++j) {
            TrackPieceComponent* first = pieces[j].get();
            TrackPieceComponent* second = pieces[j + 1].get();
            // Each first jump is dealt with once, though many candidates may share it.
            if (isJump(first) && RaceListHolds(examined, first)) continue;
            if (!isJump(first) || !isJump(second)) continue;
            examined.push_back(first);
            if (first->GetJumpAnchors().empty() || second->GetJumpAnchors().empty()) continue;
            const auto a = firstAnchorForward(first);
            const auto b = firstAnchorForward(second);
            // Passes only nearly opposite directions: (1, 0, 0) against (-1, 0, 0) gives -1 and
            // goes on, while a right angle gives 0 and is skipped.
            if (!a || !b || Engine::Vector3::Dot(*a, *b) > -kRaceDirectionDot) continue;
            // The two jumps face each other: paths that reach the first and then leave it by road go.
            for (std::size_t k = m_RacePathExplorationList.size(); k-- > 0;) {
                const RacePath::PieceList& other = m_RacePathExplorationList[k]->TracksInPath();
                if (other.size() <= j || other[j].get() != first) continue;
                if (other.size() == j + 1 || !isJump(other[j + 1].get()))
                    m_RacePathExplorationList.erase(m_RacePathExplorationList.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
    }
    m_RacePathValidationList = m_RacePathExplorationList;
}

// Copies the outcome onto the pieces, so they can be asked without the path. A piece that appears
// twice, such as the start of a loop, keeps the flag of its later place.
void RaceConfigurationManager::WriteBackValidPath() {
    const RacePath::PieceList& pieces = m_ValidRacePath->TracksInPath();
    const std::vector<bool>& flags = m_ValidRacePath->IsConnectedBackwards();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (TrackPieceComponent* piece = pieces[i].get()) {
            piece->SetIsConnectedBackwards(i < flags.size() && flags[i]);
            piece->SetIsLastTrackInPath(false);
        }
    // Set after the loop, which has just cleared the mark on the pieces of the path.
    if (!pieces.empty())
        if (TrackPieceComponent* last = pieces.back().get()) last->SetIsLastTrackInPath(true);
}

// --- Laps ------------------------------------------------------------------------------

const std::vector<RaceConfigurationManager::RoadLengthToLap>& RaceConfigurationManager::ROAD_LENGTH_TO_LAPS() {
    static const std::vector<RoadLengthToLap> table{{30, 3},  {50, 3},  {70, 3},  {100, 2}, {200, 2},
                                                    {250, 2}, {300, 1}, {400, 1}, {700, 1}, {1000, 1}};
    return table;
}

// Takes the first row whose length is not below the road's, so a row's value acts as an upper
// limit. A road of 70 gets 3 laps, 71 falls to the row of 100 and gets 2, and anything over 1000
// uses the last row, 1 lap.
int RaceConfigurationManager::LapsForRoadLength(float roadLength) {
    for (const RoadLengthToLap& row : ROAD_LENGTH_TO_LAPS())
        if (float(row.MinimumRoadLength()) >= roadLength) return row.NumLaps();
    return ROAD_LENGTH_TO_LAPS().back().NumLaps();
}

// Asks for the saved stage first and for the world's stage when there is none. Sources that are
// not set are skipped, leaving an empty ID or no record.
std::optional<int> RaceConfigurationManager::SavedLapCount() const {
    const std::string stageId = m_LapCountSources.StageId ? m_LapCountSources.StageId() : std::string();
    const StageData* record = m_LapCountSources.SavedStage ? m_LapCountSources.SavedStage(stageId) : nullptr;
    if (record == nullptr && m_LapCountSources.WorldStage) record = m_LapCountSources.WorldStage(stageId);
    // A count of 0 means none was chosen, so it falls back to the road length without a warning,
    // unlike other counts below the minimum.
    if (record == nullptr || record->LapsCount == 0) return std::nullopt;
    if (record->LapsCount < MIN_LAPS) {
        Debugging::Detamsel::LogWarningFormat(
            kRaceConfigurationLogTag, "Track {0} has a lap count of {1}; it is ignored.", stageId, record->LapsCount);
        return std::nullopt;
    }
    return std::min(record->LapsCount, MAX_LAPS);
}

void RaceConfigurationManager::SetNumLaps() {
    if (m_ValidRacePath == nullptr) return;
    // SetValidPath measures open roads but returns early for loops, so a loop's length is worked
    // out here. ValidateRaceConfiguration and TotalRaceDistance read the stored value afterwards.
    const float roadLength =
        m_IsTrackLooping ? m_ValidRacePath->CalculatePathLength(RACE_START_ITEM_ID()) : m_ValidRacePath->PathLength();
    // Later rules replace earlier ones: road length, then the saved count, then a single lap for
    // the marketing camera or a puzzle, and finally the override.
    int laps = LapsForRoadLength(roadLength);
    if (const std::optional<int> saved = SavedLapCount()) laps = *saved;
    if (m_LapCountSources.MarketingCamera && m_LapCountSources.MarketingCamera()) laps = 1;
    if (const auto* racing = GameSceneContextWrapperService::SceneContextAs<const IRaceModeQueries>())
        if (racing->IsFromPuzzleMode()) laps = 1;
    // An override below the minimum counts as not set; one above the maximum is cut to it.
    if (m_RaceMaxLapsOverride >= MIN_LAPS) laps = std::min(m_RaceMaxLapsOverride, MAX_LAPS);
    m_RaceMaxLaps = laps;
}

bool RaceConfigurationManager::IsVehicleAtLastLap(const RaceProgress* raceProgress) const {
    // With 3 laps this holds once 2 are completed. It is false again after the third, when the
    // difference is 0.
    return raceProgress != nullptr && m_RaceMaxLaps - raceProgress->LapsCompleted == 1;
}

float RaceConfigurationManager::TotalRaceDistance() const {
    return m_ValidRacePath != nullptr ? m_ValidRacePath->PathLength() * float(m_RaceMaxLaps) : 0.0f;
}

float RaceConfigurationManager::Gravity() const {
    return m_SimulationProperties ? m_SimulationProperties->AirGravity() : kRaceDefaultAirGravity;
}

// --- Jumps -----------------------------------------------------------------------------

void RaceConfigurationManager::ApplyJumpModifier(eJumpModifier modifier, int extension, int& minJump, int& maxJump,
                                                 int& maxJumpWithExtension) {
    // Distances are in tiles. NONE leaves them alone and ignores the extension, so the piece's own
    // extended reach stands.
    switch (modifier) {
        case eJumpModifier::ONE_TILE_MAX:
            minJump = 0;
            maxJump = 1;
            maxJumpWithExtension = 1 + extension;
            break;
        case eJumpModifier::PLUS_ONE_TILE:
            // The old maximum feeds the first two lines, so it must be raised last. From 1 to 2
            // tiles with an extension of 2, the result is a minimum of 2, a maximum of 3 and an
            // extended reach of 5.
            minJump = maxJump;
            maxJumpWithExtension = maxJump + 1 + extension;
            maxJump = maxJump + 1;
            break;
        case eJumpModifier::NONE:
            break;
    }
}

void RaceConfigurationManager::GetJumpDistances(
    int& minJump, int& maxJump, int& maxJumpWithExtension, TrackPieceComponent* jumpPiece,
    const std::vector<TrackPieceComponent*>& connectedTrackPieceComponents) {
    minJump = maxJump = maxJumpWithExtension = 0;
    if (jumpPiece == nullptr) return;
    const TrackJumpData& data = jumpPiece->GetTrackJumpData();
    minJump = data.MinJump();
    maxJump = data.MaxJump();
    maxJumpWithExtension = data.MaxJumpWithExtension();
    // A constant jump keeps its own distances whatever the road before it or the game context
    // says.
    if (data.IsConstantJump()) return;
    const GridObject* owner = jumpPiece->OwnerGridObject();
    const bool extended = owner != nullptr && owner->CurrentGameContextProperties() &&
                          owner->CurrentGameContextProperties()->ToggleJumpExtension();
    ApplyJumpModifier(GetJumpModifier(connectedTrackPieceComponents), extended ? kRaceJumpExtension : 0, minJump,
                      maxJump, maxJumpWithExtension);
}

RaceConfigurationManager::eJumpModifier RaceConfigurationManager::GetJumpModifier(
    const std::vector<TrackPieceComponent*>& trackPieceComponents) {
    // Walk back from the jump: a modifier counts while the road covered since it is shorter
    // than the distance its timed exit modifier lasts.
    eJumpModifier result = eJumpModifier::NONE;
    float covered = 0.0f;
    for (auto it = trackPieceComponents.rbegin(); it != trackPieceComponents.rend(); ++it) {
        const TrackPieceComponent* piece = *it;
        if (piece == nullptr) continue;
        if (const StatModifierTrackAttachedEventComponent* stat = RaceJumpStatModifier(piece)) {
            const std::shared_ptr<StatsModifiers>& exit = stat->OnExitModifier();
            const eJumpModifier modifier = RaceJumpModifierOf(stat->JumpModifier());
            if (modifier != eJumpModifier::NONE && exit && exit->AutoHandleDuration() && exit->m_Distance > 0.0f &&
                covered < exit->m_Distance) {
                // PLUS_ONE_TILE ends the walk at once. ONE_TILE_MAX is only remembered, so a
                // PLUS_ONE_TILE further back that still lasts takes precedence.
                if (modifier == eJumpModifier::PLUS_ONE_TILE) return modifier;
                result = modifier;
            }
        }
        // Added after the check, so a piece's own length does not count against its modifier. One
        // lasting 20 units still works over two following pieces of 8, since 16 is less than 20,
        // but not over three.
        if (const RaceTrackPath* original = piece->OriginalTrackPath()) covered += original->Length();
    }
    return result;
}

void RaceConfigurationManager::AddJumpTrackPieceData(TrackPieceComponent* jumpTrackPieceComponent,
                                                     const Engine::Transform* jumpAnchor,
                                                     const std::vector<TrackPieceComponent*>& landingPieces) {
    if (jumpTrackPieceComponent == nullptr) return;
    Tile* tile = nullptr;
    if (jumpAnchor != nullptr && m_GridHandler != nullptr)
        tile = m_GridHandler->GetTileFromWorldPosition(jumpAnchor->position() -
                                                       jumpAnchor->forward() * kRaceAnchorTileOffset);
    // One entry per jump piece: exploring it again replaces the former landings instead of adding
    // to them.
    auto& entry = m_JumpTrackPieceDataMap[jumpTrackPieceComponent];
    if (entry) entry->CleanUp();
    entry = std::make_unique<JumpTrackPieceData>(jumpTrackPieceComponent, tile, landingPieces, this);
}

// Runs once the race path is chosen, as the speeds count only landings that lie on it.
void RaceConfigurationManager::UpdateJumpTrackDatasPostValidation() {
    for (auto& [piece, data] : m_JumpTrackPieceDataMap)
        if (data) data->UpdateRequiredSpeed();
}

JumpTrackPieceData* RaceConfigurationManager::GetJumpTrackPieceData(
    const std::vector<TrackPieceComponent*>& jumpPieces) const {
    // The first piece with data wins. The map keeps ownership, and null means none of the pieces
    // was found as a jump by the last search.
    for (TrackPieceComponent* piece : jumpPieces) {
        const auto found = m_JumpTrackPieceDataMap.find(piece);
        if (found != m_JumpTrackPieceDataMap.end() && found->second) return found->second.get();
    }
    return nullptr;
}

}  // namespace Tamsel::Racing
