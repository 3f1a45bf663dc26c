// The grid-object component that makes a grid object a piece of road. The
// piece owns three lanes generated from its authored base path (its
// DoublePathGenerator) and a connecting anchor beyond each lane end; placed
// on the grid it stitches its lanes to the lanes of the pieces its
// connecting anchors reach, removed it unstitches them on both sides. On
// top of the path links it keeps the neighbouring pieces at its start and
// its end, which the race validation walks, and it answers what the game
// asks of a piece: the lane of a car lane in the race direction, the next
// piece, the road's half width and points on the road surface.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/grid/GridObjectComponent.h"
#include "game/rendering/TrackColorHandler.h"
#include "game/tracks/road/ConnectingAnchor.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackAnchor.h"
#include "game/tracks/road/TrackFinishLinePlacementData.h"
#include "game/tracks/road/TrackJumpData.h"
#include "game/vehicles/VehicleLaneType.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {
class VehicleBase;
}

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {
class TrackAttachedEvent;
}

namespace Tamsel::Rallux::GameModes::RaceMode::Pickups {
class TrackPickups;
}
namespace Tamsel::Rallux::GameModes::RaceMode::Breakables {
class TrackBreakables;
}

namespace Tamsel::Racing {

class VehicleComponent;

/// Which anchors the builder's automatic rotation may align.
#define RALLUX_AUTOMATIC_ROTATION_ALIGNMENT(X) X(NONE, 0) X(START, 1) X(END, 2)
ENGINE_ENUM(eAutomaticRotationAlignment, int, RALLUX_AUTOMATIC_ROTATION_ALIGNMENT)

class TrackPieceComponent : public GridObjectComponent {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;
    using TrackPiece = Gameplay::Tracks::Track::TrackPiece;

    /// Units added to each half width in the builder (its road is narrower by 1 on each side).
    static constexpr float BUILDER_TRACK_WIDTH_OFFSET = -1.0f;
    /// Units: two lane anchors at most this far apart horizontally stitch (heights are not compared).
    static constexpr float ANCHOR_SNAP_DISTANCE = 0.1f;
    static constexpr std::string_view CONNECTING_ANCHORS_CONTAINER_NAME = "ConnectingAnchors";
    /// Units: the widest road a piece has (kept for the mesh tools; nothing reads it at run time).
    static constexpr float MAX_TRACK_WIDTH = 6.3f;

    /// Raised after any piece is placed on or removed from the grid.
    static Tamsel::Event<TrackPieceComponent*>& OnTrackPiecePlaced();
    static Tamsel::Event<TrackPieceComponent*>& OnTrackPieceRemoved();
    Tamsel::Event<VehicleComponent*>& OnVehicleTrackAttached() { return m_OnVehicleTrackAttached; }
    Tamsel::Event<VehicleComponent*>& OnVehicleTrackDetached() { return m_OnVehicleTrackDetached; }
    Tamsel::Event<>& OnDirectionSet() { return m_OnDirectionSet; }

    // --- Grid hooks.
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnObjectPlacedOnGrid() override;
    void OnObjectRemovedFromGrid() override;
    void OnRaceValidated() override;
    bool IsTrackPieceComponent() const override { return true; }
    /// The start and end anchors of lane A (or of the left lane set by hand).
    void AppendLeftLaneAnchors(std::vector<TrackAnchorLink>& anchors) const override;
    void AppendConnectedPiecesConnectorPositions(std::vector<Engine::Vector3>& positions) const override;
    /// The left lane's anchors of a piece whose lanes are not generated.
    void SetLeftLaneAnchors(TrackAnchor* start, TrackAnchor* end) {
        m_LeftLaneStartAnchor = start;
        m_LeftLaneEndAnchor = end;
    }

    // --- Track-attached events.
    using TrackAttachedEvent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
    /// The events on the piece's paths, initialised with the piece.
    std::vector<Engine::Ref<TrackAttachedEvent>>& TrackAttachedEvents() { return m_TrackAttachedEvents; }
    /// Init on every event of the list, in order.
    void InitializeTrackAttachedEvents();

    // --- Car notifications.
    virtual void TriggerVehicleAttachedEvents(VehicleComponent* vehicle) { m_OnVehicleTrackAttached.Invoke(vehicle); }
    virtual void TriggerVehicleDetachedEvents(VehicleComponent* vehicle) { m_OnVehicleTrackDetached.Invoke(vehicle); }

    // --- Paths and lanes.
    /// Runs once on a template after its lanes are generated: for the parts a
    /// piece hangs on its generated lanes (alternative routes, anchor sets).
    virtual void OnLanesGenerated() {}
    virtual std::vector<std::string> GetAllPathIDs();
    virtual void GetAllPathIDs(std::vector<std::string>& results, bool clearBeforeAdding);
    static std::vector<std::string> GetAllPathIDs(const std::vector<TrackPieceComponent*>& pieces);
    static void GetAllPathIDs(const std::vector<TrackPieceComponent*>& pieces, std::vector<std::string>& results);
    /// The lane path serving a car lane in the race direction (null for NONE).
    TrackPath* GetTrackPathByLaneType(eLaneType laneType) const;
    /// Whether the follower's current path ends at one of the piece's anchors.
    bool IsVehicleOnTracks(const Gameplay::Tracks::Vehicle::VehicleBase* follower) const;
    /// Whether the scene's race service has a valid race path that holds the piece.
    bool IsVehicleInValidPath() const;
    /// On the valid race path, and a car going that way (towards the path's end anchor or not) runs the
    /// way the race does.
    bool IsVehicleInValidPathAndDirection(bool goingTowardsEnd) const;

    // --- Neighbours.
    TrackPieceComponent* GetTrackPieceConnection(bool isStartAnchor) const {
        return isStartAnchor ? m_StartAnchorConnection.get() : m_EndAnchorConnection.get();
    }
    void AssignTrackPieceConnection(TrackPieceComponent* connection, const TrackAnchor* anchor);
    /// Clears every connection that points at the piece.
    void ClearTrackPieceConnection(const TrackPieceComponent* connection);
    TrackPieceComponent* GetNextConnection() const {
        return m_IsConnectedBackwards ? m_StartAnchorConnection.get() : m_EndAnchorConnection.get();
    }
    TrackPieceComponent* GetPreviousConnection() const {
        return m_IsConnectedBackwards ? m_EndAnchorConnection.get() : m_StartAnchorConnection.get();
    }

    // --- Stitching.
    void TryStitchAnchors();
    void TryTrackStitching(ConnectingAnchor* anchor, bool assignThis, bool assignOther);
    void StitchTrackPieces(ConnectingAnchor* anchor, TrackPieceComponent* other, bool assignThis, bool assignOther);
    static void StitchTrackPaths(const TrackAnchor* anchor, const TrackAnchor* otherAnchor);
    /// Stitches this piece's start anchors afresh, assigning only this piece's
    /// connections (a finish line standing on the piece). When the race
    /// validation trimmed pieces off the end of an open race path
    /// (RacePath::TrimmedPieces), the first of them shows its visual outside a
    /// race and hides it in one, and the path's last piece no longer leads into
    /// it: its paths drop the first trimmed piece's path ids, so that cars
    /// reaching the end of the race path stay off the trimmed road.
    void StitchStartAnchors();
    void StitchToTrackPieceComponent(TrackPieceComponent* target, eLaneType laneType);
    void StitchStartAnchorToTrackPieceComponent(TrackPieceComponent* target, eLaneType laneType);
    /// Whether another piece may stitch to one of this piece's anchors.
    bool CanStitch(const TrackAnchor* anchor) const;
    virtual void DetachTrackPiece();
    virtual void RemoveAllTrackPathsFromTrackPiece();
    void RemoveTrackPathFromConnectedPaths(const std::string& pathID);
    /// No paths, or the start anchor of its first path.
    static bool IsStartAnchor(const TrackAnchor* anchor);
    /// The lane piece of an anchor's first path, when that path is a lane.
    static TrackPieceComponent* LanePieceOf(const TrackAnchor* anchor);

    // --- Jumps.
    bool IsJumpAnchor(const TrackAnchor* anchor) const;
    virtual const std::vector<Engine::Transform*>& GetJumpAnchors();
    const std::vector<TrackAnchor*>& GetJumpTrackAnchors();
    /// Changes the jump range and forgets the cached jump anchors.
    void SetJumpDistances(int minJump, int maxJump);

    // --- Road geometry.
    float GetTrackHalfWidth(float ratio, bool isRightSideOfPath, const TrackPath* currentPath) const;
    void GetTrackPlacement(float trackRatio, float widthRatio, Engine::Vector3& position, Engine::Vector3& worldUp,
                           Engine::Vector3& worldForward, bool inValidPathDirection) const;
    Engine::Transform* ConnectingAnchorsContainer();

    // --- Properties.
    TrackPiece* GetTrackPiece() const { return m_TrackPiece.get(); }
    void SetTrackPiece(TrackPiece* piece) { m_TrackPiece = piece; }
    TrackPath* OriginalTrackPath() const { return m_OriginalTrackPath.get(); }
    void SetOriginalTrackPath(TrackPath* path) { m_OriginalTrackPath = path; }
    DoublePathGenerator* PathGenerator() const { return m_DoublePathGenerator.get(); }
    void SetPathGenerator(DoublePathGenerator* generator) { m_DoublePathGenerator = generator; }
    const std::vector<Engine::Ref<ConnectingAnchor>>& ConnectingAnchorList() const { return m_Anchors; }
    /// The vertex colours of the piece's track meshes (assigned when the piece initializes).
    Racing::TrackColorHandler& GetTrackColorHandler() { return m_TrackColorHandler; }
    /// Gives the grid object's road (its first road component colours the
    /// whole visual) the locked track colour; nothing for an object without road.
    static void AssignLockedTrackColour(GridObject* gridObject);
    std::vector<Engine::Ref<ConnectingAnchor>>& ConnectingAnchorList() { return m_Anchors; }
    TrackJumpData& GetTrackJumpData() { return m_TrackJumpData; }
    const TrackFinishLinePlacementData& GetTrackFinishLinePlacementData() const {
        return m_TrackFinishLinePlacementData;
    }
    void SetTrackFinishLinePlacementData(TrackFinishLinePlacementData data) { m_TrackFinishLinePlacementData = data; }
    eAutomaticRotationAlignment AutomaticRotationAlignment() const { return m_AutomaticRotationAlignment; }
    void SetAutomaticRotationAlignment(eAutomaticRotationAlignment value) { m_AutomaticRotationAlignment = value; }
    bool DoNotAttachVehicle() const { return m_DoNotAttachVehicle; }
    void SetDoNotAttachVehicle(bool value) { m_DoNotAttachVehicle = value; }
    bool DoNotLand() const { return m_DoNotLand; }
    bool DoNotRespawn() const { return m_DoNotRespawn; }
    void SetDoNotRespawn(bool value) { m_DoNotRespawn = value; }
    bool ShowDisconnectedVisual() const { return m_ShowDisconnectedVisual; }
    float FinishLineHeightThresholdOverride() const { return m_FinishLineHeightThresholdOverride; }
    bool ShowFinishLineBanner() const { return m_ShowFinishLineBanner; }
    float IntersectionLineHalfLengthMultiplier() const { return m_IntersectionLineHalfLengthMultiplier; }
    int ValidPathPriority() const { return m_ValidPathPriority; }
    bool IgnorePathPriorityAsLastPiece() const { return m_IgnorePathPriorityAsLastPiece; }
    bool DoNotStitchStartAnchor() const { return m_DoNotStitchStartAnchor; }
    bool DoNotStitchEndAnchor() const { return m_DoNotStitchEndAnchor; }
    void SetDoNotStitch(bool startAnchor, bool endAnchor) {
        m_DoNotStitchStartAnchor = startAnchor;
        m_DoNotStitchEndAnchor = endAnchor;
    }
    bool CanSpawnPickups() const { return m_CanSpawnPickups; }
    void SetCanSpawnPickups(bool value) { m_CanSpawnPickups = value; }
    /// The piece's own pickup patterns; none: the race's default ones.
    const Rallux::GameModes::RaceMode::Pickups::TrackPickups* CustomPickupPatterns() const {
        return m_CustomPickupPatterns.get();
    }
    void SetCustomPickupPatterns(std::shared_ptr<Rallux::GameModes::RaceMode::Pickups::TrackPickups> patterns) {
        m_CustomPickupPatterns = std::move(patterns);
    }
    bool CanSpawnBreakables() const { return m_CanSpawnBreakables; }
    void SetCanSpawnBreakables(bool value) { m_CanSpawnBreakables = value; }
    /// Where breakables may stand on the piece and which ones; none: no breakables.
    const Rallux::GameModes::RaceMode::Breakables::TrackBreakables* TrackBreakables() const {
        return m_TrackBreakables.get();
    }
    void SetTrackBreakables(std::shared_ptr<Rallux::GameModes::RaceMode::Breakables::TrackBreakables> breakables) {
        m_TrackBreakables = std::move(breakables);
    }
    bool IsCurved() const { return m_IsCurved; }
    bool CanDrift() const { return m_OverrideCanDrift ? m_CanDriftOverrideValue : m_IsCurved; }
    bool IsConnectedBackwards() const { return m_IsConnectedBackwards; }
    void SetIsConnectedBackwards(bool value) { m_IsConnectedBackwards = value; }
    bool IsLastTrackInPath() const { return m_IsLastTrackInPath; }
    void SetIsLastTrackInPath(bool value) { m_IsLastTrackInPath = value; }

    static void DescribeFields(Engine::FieldTable<TrackPieceComponent>& fields);

    /// Whether the scene runs the builder (half widths are 1 narrower there).
    static bool IsBuilderScene();

private:
    // --- Authored on the piece's template.
    /// The authored piece; its anchor points hold the six lane anchors once the lanes are linked.
    Engine::Ref<TrackPiece> m_TrackPiece;
    /// The events on the piece's paths, initialised with the piece.
    std::vector<Engine::Ref<TrackAttachedEvent>> m_TrackAttachedEvents;
    /// Jump lengths (tiles) and the jump's anchors and stunt.
    TrackJumpData m_TrackJumpData;
    /// The path ratios (0..1) on which a finish line may stand.
    TrackFinishLinePlacementData m_TrackFinishLinePlacementData;
    /// Which anchors the builder's automatic rotation may align; NONE: none.
    eAutomaticRotationAlignment m_AutomaticRotationAlignment = eAutomaticRotationAlignment::NONE;
    bool m_DoNotAttachVehicle = false;     // cars may not attach to the piece's paths
    bool m_DoNotLand = false;              // jumps may not land on the piece
    bool m_DoNotRespawn = false;           // cars are not respawned on the piece
    bool m_ShowDisconnectedVisual = true;  // the builder may grey the piece out when it is off the race path
    /// Units: the largest height difference a car may have from a finish line on this piece; negative (-1):
    /// the line tests no height.
    float m_FinishLineHeightThresholdOverride = -1.0f;
    bool m_ShowFinishLineBanner = true;  // a finish line placed on the piece shows its banner
    /// Ratio scaling the half length (half a tile) of the finish line's intersection line; 1: as long as the tile.
    float m_IntersectionLineHalfLengthMultiplier = 1.0f;
    /// Added to the priority of a race path that holds the piece (the start piece's does not count); 0: none.
    int m_ValidPathPriority = 0;
    bool m_IgnorePathPriorityAsLastPiece = false;  // the priority does not count when the piece ends the path
    bool m_DoNotStitchStartAnchor = false;         // other pieces may not stitch to the start anchors (see CanStitch)
    bool m_DoNotStitchEndAnchor = false;           // nor to the end anchors
    /// The parent of the connecting anchors; none until first asked for (ConnectingAnchorsContainer).
    Engine::Ref<Engine::Transform> m_ConnectingAnchorsContainer;
    /// One connecting anchor per lane end (six), made by the lane generator.
    std::vector<Engine::Ref<ConnectingAnchor>> m_Anchors;
    Racing::TrackColorHandler m_TrackColorHandler;           // its settings are the template's
    Engine::Ref<TrackPath> m_OriginalTrackPath;              // the authored base path the lanes are made from
    Engine::Ref<DoublePathGenerator> m_DoublePathGenerator;  // lanes A (left), B (right) and C (centre)
    bool m_CanSpawnPickups = false;                          // pickups may be placed on the piece
    bool m_CanSpawnBreakables = false;                       // breakables may be placed on the piece
    /// The piece's own pickup patterns; none: the race's default ones.
    std::shared_ptr<Rallux::GameModes::RaceMode::Pickups::TrackPickups> m_CustomPickupPatterns;
    /// The breakables' spots on the piece and the props drawn for them; none: no breakables.
    std::shared_ptr<Rallux::GameModes::RaceMode::Breakables::TrackBreakables> m_TrackBreakables;
    bool m_IsCurved = false;               // the piece is a curve (cars may drift on it)
    bool m_OverrideCanDrift = false;       // CanDrift answers m_CanDriftOverrideValue instead of m_IsCurved
    bool m_CanDriftOverrideValue = false;  // CanDrift's answer when overridden

    // --- Kept at run time.
    std::vector<Engine::Transform*> m_TempJumpAnchors;  // GetJumpAnchors' list, refilled on each call
    std::vector<TrackAnchor*> m_TempJumpTrackAnchors;   // GetJumpTrackAnchors' list, kept until the range changes
    bool m_JumpTrackAnchorsCached = false;              // false: the list above is computed on the next call
    Tamsel::Event<VehicleComponent*> m_OnVehicleTrackAttached;  // a car entered the piece's paths
    Tamsel::Event<VehicleComponent*> m_OnVehicleTrackDetached;  // a car left them
    Tamsel::Event<> m_OnDirectionSet;                           // the race was validated: the flags below are final
    Engine::Ref<TrackPieceComponent> m_StartAnchorConnection;   // the piece stitched at the start anchors; none
    Engine::Ref<TrackPieceComponent> m_EndAnchorConnection;     // the piece stitched at the end anchors; none
    bool m_IsConnectedBackwards = false;  // the race runs from the end anchors to the start ones (validation)
    bool m_IsLastTrackInPath = false;     // the piece ends the valid race path (validation)
    /// The left lane's anchors of a piece whose lanes are not generated; none: lane A's.
    Engine::Ref<TrackAnchor> m_LeftLaneStartAnchor, m_LeftLaneEndAnchor;
};

/// The game's pieces that add behaviour derive from this one.
class TRTrackPieceComponent : public TrackPieceComponent {};

/// True when the piece is driven from its end to its start (none: forwards).
bool IsPieceConnectedBackwards(const TrackPieceComponent* piece);

}  // namespace Tamsel::Racing
