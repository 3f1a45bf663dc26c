// The scene service that decides which placed road pieces a race runs along.
// After every change of the track it explores the pieces reachable from the
// start piece (stitched neighbours and jumps), builds every candidate race
// path, decides whether the track loops, chooses the valid path, fixes the lap
// count and the speed class of every jump, and writes the travel direction
// and the last-piece flag back into the pieces of the chosen path.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/framework/services/IRacingService.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/stage/IValidRacePath.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
}

namespace Engine {
class Transform;
}

namespace Tamsel::Racing::Grids {
class StageData;
}

namespace Tamsel::Racing {

using Grids::StageData;

class BranchConnection;
class CollisionManager;
class GridHandler;
class RaceConfigurationManager;
class SimulationProperties;
class Tile;
class TrackPieceComponent;
class RaceProgress;

/// One race path: the pieces in race order (the start piece first), its
/// length and priority, the jump links it uses and the travel direction of
/// each position.
class RacePath {
public:
    using PieceList = std::vector<Engine::Ref<TrackPieceComponent>>;

    RacePath() = default;

    /// A new path with the same pieces, connections and length (no flags, no trimmed pieces).
    std::shared_ptr<RacePath> Clone() const;

    /// Half the sum of lanes A and B over the pieces that are not the start piece.
    float CalculatePathLength(std::string_view raceStartItemID);
    /// The valid-path priorities of the pieces that are not the start piece; the last piece is
    /// left out when it asks to be ignored as the last piece.
    int CalculatePathPriority(std::string_view raceStartItemID);
    /// Rebuilds the connected-backwards flag of every position.
    void UpdateOrientationData();
    bool IsInPath(const std::vector<TrackPieceComponent*>* pieces) const;
    bool Contains(const TrackPieceComponent* piece) const;
    int EvaluateValidTrackPieces(const std::function<bool(TrackPieceComponent*)>& condition) const;
    void CleanUp();

    const PieceList& TracksInPath() const { return m_Path; }
    PieceList& TracksInPath() { return m_Path; }
    float PathLength() const { return m_PathLength; }
    int PathPriority() const { return m_PathPriority; }
    const std::vector<std::shared_ptr<BranchConnection>>& CachedConnections() const { return m_CachedConnections; }
    std::vector<std::shared_ptr<BranchConnection>>& CachedConnections() { return m_CachedConnections; }
    const std::vector<bool>& IsConnectedBackwards() const { return m_IsConnectedBackwards; }
    std::vector<bool>& IsConnectedBackwards() { return m_IsConnectedBackwards; }
    const PieceList& TrimmedPieces() const { return m_TrimmedPieces; }
    PieceList& TrimmedPieces() { return m_TrimmedPieces; }

private:
    PieceList m_Path;           // the pieces in race order, the start piece first
    float m_PathLength = 0.0f;  // units: set by CalculatePathLength; 0 before
    int m_PathPriority = 0;     // set by CalculatePathPriority; 0 before
    /// The jump links the path takes, in order.
    std::vector<std::shared_ptr<BranchConnection>> m_CachedConnections;
    /// Per position of m_Path: the race runs through that piece from its end anchors to its start anchors.
    std::vector<bool> m_IsConnectedBackwards;
    /// The pieces cut off the end of an open path because no finish line fits past them, in race order
    /// (the first follows the path's last piece); empty on a loop.
    PieceList m_TrimmedPieces;
};

/// A jump link: the jump piece, the piece it lands on and where.
class BranchConnection {
public:
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;

    BranchConnection(TrackPieceComponent* beginTrack, TrackPieceComponent* endTrack, TrackAnchor* endTrackAnchor,
                     int tileDistance);

    TrackPieceComponent* BeginTrack() const { return m_BeginTrack.get(); }
    TrackPieceComponent* EndTrack() const { return m_EndTrack.get(); }
    TrackAnchor* EndTrackAnchor() const { return m_EndTrackAnchor.get(); }
    int TileDistance() const { return m_TileDistance; }
    bool LoopsToRaceStart() const { return m_LoopsToRaceStart; }
    void SetLoopsToRaceStart(bool value) { m_LoopsToRaceStart = value; }
    const std::shared_ptr<RacePath>& ConnectionEndRacePath() const { return m_ConnectionEndRacePath; }
    void SetConnectionEndRacePath(std::shared_ptr<RacePath> path) { m_ConnectionEndRacePath = std::move(path); }

    void CleanUp();

    /// Equal when both begin at the same piece and end at the same piece.
    bool operator==(const BranchConnection& other) const {
        return m_BeginTrack.get() == other.m_BeginTrack.get() && m_EndTrack.get() == other.m_EndTrack.get();
    }
    /// Agrees with equality: built from the two pieces.
    std::size_t GetHashCode() const;

private:
    Engine::Ref<TrackPieceComponent> m_BeginTrack;  // the jump piece
    Engine::Ref<TrackPieceComponent> m_EndTrack;    // the piece it lands on
    Engine::Ref<TrackAnchor> m_EndTrackAnchor;      // the landing piece's anchor the car lands by
    int m_TileDistance = 0;                         // tiles from the jump anchor to the landing
    bool m_LoopsToRaceStart = false;                // the road after the landing closes the lap
    /// The road explored from the landing; none until the exploration reaches it.
    std::shared_ptr<RacePath> m_ConnectionEndRacePath;
};

/// One set of mutually stitched pieces, with the jump links that leave it.
class RaceBranch {
public:
    explicit RaceBranch(const std::vector<TrackPieceComponent*>& pieces);

    void CleanUp();
    bool Contains(const TrackPieceComponent* piece) const;

    std::vector<std::shared_ptr<BranchConnection>>& BranchConnections() { return m_BranchConnections; }
    const std::vector<TrackPieceComponent*>& TrackPieceComponents() const { return m_TrackPieceComponents; }
    std::vector<TrackPieceComponent*>& DeadEnds() { return m_DeadEnds; }
    std::vector<std::shared_ptr<RacePath>>& CachedPaths() { return m_CachedPaths; }

private:
    std::vector<std::shared_ptr<BranchConnection>> m_BranchConnections;  // the jump links leaving the set
    std::vector<TrackPieceComponent*> m_TrackPieceComponents;            // the stitched pieces
    std::vector<TrackPieceComponent*> m_DeadEnds;  // jump pieces landing on the start piece without closing a lap
    std::vector<std::shared_ptr<RacePath>> m_CachedPaths;  // the road explored through the set
};

/// A jump met during exploration: its landings and the speed class the
/// autopilot approaches it at.
class JumpTrackPieceData {
public:
    /// The value of each class is the jump's length in tiles, squared.
    enum class eRequiredSpeed {
        NONE = 0,
        ONE_TILE = 1,
        TWO_TILE = 4,
        THREE_TILE = 9,
        FOUR_TILE = 16,
        FIVE_TILE = 25,
        SIX_TILE = 36,
        SEVEN_TILE = 49,
        EIGHT_TILE = 64,
        NINE_TILE = 81,
        TEN_TILE = 100,
        ELEVEN_TILE = 121,
        TWELVE_TILE = 144,
        NORMAL_TRACKS = 1000,
    };

    /// The approach speed of each class (NONE has none).
    static const std::unordered_map<eRequiredSpeed, float>& SPEED_REQUIREMENT_TO_SPEED_MAP();
    /// The class of whole tiles 1..12.
    static eRequiredSpeed TileCountToRequiredSpeed(int tiles);

    JumpTrackPieceData(TrackPieceComponent* trackPieceComponent, Tile* jumpAnchorTile,
                       std::vector<TrackPieceComponent*> landingPieces,
                       RaceConfigurationManager* raceConfigurationManager);

    eRequiredSpeed GetRequiredSpeed() const { return m_RequiredSpeed; }
    /// The approach speed of the class; none for NONE.
    bool GetRequiredSpeedValue(float& speed) const;
    void UpdateRequiredSpeed();
    void GeneratePossibleLandingPieces();
    eRequiredSpeed DistanceToRequiredSpeed(float distanceSquared) const;
    void CleanUp();

    TrackPieceComponent* GetTrackPieceComponent() const { return m_TrackPieceComponent.get(); }
    const std::vector<TrackPieceComponent*>& LandingPieces() const { return m_LandingPieces; }
    const std::vector<TrackPieceComponent*>& PossibleLandingPieces() const { return m_PossibleLandingPieces; }

private:
    float LandingDistanceSquared(TrackPieceComponent* landing) const;

    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;  // the jump piece
    std::vector<TrackPieceComponent*> m_LandingPieces;       // every piece the jump can land on
    Engine::Ref<Tile> m_JumpAnchorTile;                      // the tile the jump leaves from; distances start there
    eRequiredSpeed m_RequiredSpeed = eRequiredSpeed::NONE;   // NONE: no landing on the valid race path
    /// The landings on the valid race path within 1..12 tiles; the middle one sets the speed class.
    std::vector<TrackPieceComponent*> m_PossibleLandingPieces;
    RaceConfigurationManager* m_RaceConfigurationManager = nullptr;  // the service that made it, for its valid path
    float m_TileSize = 0.0f;  // units: the width of the jump anchor's tile; 0 (no tile): no speed class
};

class RaceConfigurationManager : public IRacingService, public IValidRacePath, public IRaceLapRules {
public:
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;

    static constexpr float MINIMUM_RACE_LENGTH = 1.0f;
    static constexpr std::string_view SIMULATION_PROPERTIES_PATH = "DataAssets/PhysicsSimulation/SimulationProperties";
    /// Exploration is bounded so that a crafted track cannot stall a race start or the builder:
    /// at most this many candidate paths and this depth of jump links followed one after another.
    static constexpr std::size_t MAX_CANDIDATE_PATHS = 256;
    static constexpr int MAX_EXPLORATION_DEPTH = 64;
    /// A lap count read from a saved or shared track is kept within these.
    static constexpr int MIN_LAPS = 1;
    static constexpr int MAX_LAPS = 99;

    struct RoadLengthToLap {
        RoadLengthToLap(int minimumRoadLength, int numLaps)
            : m_MinimumRoadLength(minimumRoadLength), m_NumLaps(numLaps) {}
        int MinimumRoadLength() const { return m_MinimumRoadLength; }
        int NumLaps() const { return m_NumLaps; }
        int m_MinimumRoadLength;
        int m_NumLaps;
    };
    static const std::vector<RoadLengthToLap>& ROAD_LENGTH_TO_LAPS();
    /// The lap count of the table for a road of length `roadLength`.
    static int LapsForRoadLength(float roadLength);

    enum class eJumpModifier { NONE = 0, PLUS_ONE_TILE = 1, ONE_TILE_MAX = 2 };

    /// Where the lap count of a saved or shared track and the scene's build overrides come
    /// from; the stage fills it in (each part may stay empty).
    struct LapCountSources {
        std::function<std::string()> StageId;
        std::function<const StageData*(std::string_view)> SavedStage;
        std::function<const StageData*(std::string_view)> WorldStage;
        std::function<bool()> MarketingCamera;
    };

    RaceConfigurationManager();
    ~RaceConfigurationManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RaceConfigurationManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::RaceConfigurationManager;
    }
    void Initialize() override;
    void CleanUp() override;

    /// Validates the race path of the current track, then raises OnRaceConfigurationUpdated
    /// (also when the race is not valid).
    virtual void ValidateRaceConfiguration();
    /// The whole computation: exploration, candidates, the choice and its write-back.
    void GenerateValidRacePath();

    bool IsRaceValid() const { return m_IsRaceValid; }
    bool IsTrackLooping() const override { return m_IsTrackLooping; }
    const std::vector<std::shared_ptr<RaceBranch>>& RaceBranches() const { return m_RaceBranches; }
    RacePath* ValidRacePath() const { return m_ValidRacePath.get(); }
    /// A path chosen outside the search (a puzzle scene's own validation); the next
    /// validation replaces it.
    void SetValidRacePath(std::shared_ptr<RacePath> path) { m_ValidRacePath = std::move(path); }
    void SetRaceValid(bool value) { m_IsRaceValid = value; }
    const std::vector<std::shared_ptr<RacePath>>& CandidatePaths() const { return m_RacePathValidationList; }
    Tamsel::Event<>& OnRaceConfigurationUpdated() override { return m_OnRaceConfigurationUpdated; }
    std::vector<std::string> ValidRacePathItemIDs() const override;

    // --- Laps and jumps ------------------------------------------------------

    int RaceMaxLaps() const override { return m_RaceMaxLaps; }
    int RaceMaxLapsOverride() const { return m_RaceMaxLapsOverride; }
    void SetRaceMaxLapsOverride(int value) { m_RaceMaxLapsOverride = value; }
    void SetLapCountSources(LapCountSources sources) { m_LapCountSources = std::move(sources); }
    void SetNumLaps();
    /// True while the racer has one lap left; false without race progress.
    bool IsVehicleAtLastLap(const RaceProgress* raceProgress) const override;
    float TotalRaceDistance() const;
    float Gravity() const;
    /// Jump lengths in tiles of the piece, widened or narrowed by the road before it.
    static void GetJumpDistances(int& minJump, int& maxJump, int& maxJumpWithExtension, TrackPieceComponent* jumpPiece,
                                 const std::vector<TrackPieceComponent*>& connectedTrackPieceComponents);
    /// The jump lengths after a modifier, `extension` tiles added to the extended maximum.
    static void ApplyJumpModifier(eJumpModifier modifier, int extension, int& minJump, int& maxJump,
                                  int& maxJumpWithExtension);
    static eJumpModifier GetJumpModifier(const std::vector<TrackPieceComponent*>& trackPieceComponents);
    void AddJumpTrackPieceData(TrackPieceComponent* jumpTrackPieceComponent, const Engine::Transform* jumpAnchor,
                               const std::vector<TrackPieceComponent*>& landingPieces);
    void UpdateJumpTrackDatasPostValidation();
    JumpTrackPieceData* GetJumpTrackPieceData(const std::vector<TrackPieceComponent*>& jumpPieces) const;
    const std::unordered_map<TrackPieceComponent*, std::unique_ptr<JumpTrackPieceData>>& JumpTrackPieceDatas() const {
        return m_JumpTrackPieceDataMap;
    }

    /// The item id of the start piece.
    static const std::string& RACE_START_ITEM_ID();
    static bool IS_START_PIECE_PREDICATE(const TrackPieceComponent* piece);
    /// The start direction: the forward direction of the start piece's lane A at its exit.
    static Engine::Vector3 StartForward(const TrackPieceComponent* startPiece);

protected:
    bool m_IsTrackLooping = false;
    bool m_IsRaceValid = false;

private:
    void ResetVariables();
    RaceBranch* FindBranch(const TrackPieceComponent* piece) const;
    RaceBranch* CreateBranch(TrackPieceComponent* piece);
    void ExplorePiece(TrackPieceComponent* piece, bool fromStartAnchor, BranchConnection* connection, int depth);
    void RemoveUnreachableTracks(std::vector<TrackPieceComponent*>& chain, bool fromStartAnchor,
                                 std::vector<bool>& flags) const;
    TrackPieceComponent* FindStraightLanding(TrackPieceComponent* jump, bool exitIsStart) const;
    bool CheckIsTrackLooping(const std::vector<TrackPieceComponent*>& chain, BranchConnection* connection) const;
    void ExploreBranchEnd(RaceBranch* branch, TrackPieceComponent* branchEnd, bool fromStartAnchor,
                          BranchConnection* connection, const std::vector<TrackPieceComponent*>& chain, int depth);
    bool RemainingLandingsAlreadyPathed(TrackPieceComponent* landing,
                                        const std::vector<TrackPieceComponent*>& remaining) const;
    void GenerateAllValidPaths();
    void RecursiveValidPath(RacePath& path, const std::shared_ptr<BranchConnection>& connection, int depth);
    void AddCandidate(std::shared_ptr<RacePath> path);
    void SetValidPath();
    void TrimNonFinishablePieces(RacePath& path) const;
    void PrioritizeJumpToJumpValidPaths();
    void WriteBackValidPath();
    std::optional<int> SavedLapCount() const;

    std::vector<std::shared_ptr<RaceBranch>> m_RaceBranches;
    std::vector<TrackPieceComponent*> m_SearchList;
    std::vector<TrackPieceComponent*> m_ReusableTrackList;
    std::vector<std::shared_ptr<RacePath>> m_RacePathValidationList;
    std::vector<std::shared_ptr<RacePath>> m_RacePathExplorationList;
    std::vector<std::shared_ptr<BranchConnection>> m_ExplorationList;
    std::vector<bool> m_CachedConnectedBackwards;
    int m_RaceMaxLapsOverride = -1;
    int m_RaceMaxLaps = -1;
    std::shared_ptr<RacePath> m_ValidRacePath;
    std::shared_ptr<SimulationProperties> m_SimulationProperties;
    const CollisionManager* m_CollisionManager = nullptr;
    const GridHandler* m_GridHandler = nullptr;
    Tamsel::Event<> m_OnRaceConfigurationUpdated;
    std::unordered_map<TrackPieceComponent*, std::unique_ptr<JumpTrackPieceData>> m_JumpTrackPieceDataMap;
    LapCountSources m_LapCountSources;
    bool m_HitCap = false;
};

}  // namespace Tamsel::Racing
