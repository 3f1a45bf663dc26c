// The track follower: carries one vehicle along the track's paths by
// distance. Its driver calls MoveBy once per step; the follower advances on
// its current path, changes to the next path at a path end carrying the
// overshoot (at most one change per call), places the vehicle, turns it
// toward a look-at point a little ahead with the path's up, and triggers the
// track-attached events it passed. It also answers look-ahead queries and
// keeps a queue of path ids that overrides the next-path choice.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/observer/SubjectObserver.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {
class TrackAttachedEvent;
}

namespace Tamsel::Gameplay::Tracks::Vehicle {

#define TAMSEL_VEHICLE_TURN_STATE(X) X(None, 0) X(Left, 1) X(Right, 2)
ENGINE_ENUM(VehicleTurnState, int, TAMSEL_VEHICLE_TURN_STATE)

class VehicleBase : public Patterns::Observer::SubjectObserver {
public:
    using TrackAttachedEvent = Track::AttachedEvents::TrackAttachedEvent;

    /// Moves whose magnitude is not above this are ignored.
    static constexpr float MovementThreshold = 1e-5f;
    /// Ratio step of the nearest-point search that places a vehicle on a path.
    static constexpr float IncrementRatio = 0.1f;
    /// Where no position exists.
    static const Engine::Vector3 InvalidVector3;

    /// Distance ahead of the point the vehicle faces; 0 or less turns orientation off.
    float LookAtDistance = 0.001f;

    Track::TrackPath* CurrentTrackPath() const { return m_CurrentTrackPath.get(); }
    /// Assigns the path and raises OnCurrentTrackUpdated (also for null or the same path).
    void SetCurrentTrackPath(Track::TrackPath* path);
    /// Raised every time the current path is assigned.
    Tamsel::Event<> OnCurrentTrackUpdated;

    float CurrentDistance() const { return m_CurrentDistance; }
    void SetCurrentDistance(float value) { m_CurrentDistance = value; }
    float TraveledDistance() const { return m_TraveledDistance; }
    bool IsTrackCompleted() const { return m_TrackCompleted; }
    int CurrentTrackIndex() const { return m_CurrentTrackIndex; }
    void SetCurrentTrackIndex(int value) { m_CurrentTrackIndex = value; }
    bool HasReachedLookAtEndOfPath() const { return m_HasReachedLookAtEndOfPath; }
    /// True when travel goes from the path's start anchor toward its end anchor.
    bool IsTowardEnd() const { return m_IsTowardEnd; }

    virtual bool IsGoingBackwards() const { return m_IsGoingBackwards; }
    virtual void SetIsGoingBackwards(bool value) { m_IsGoingBackwards = value; }
    virtual const std::vector<std::string>& DestinationPathIds() const { return m_DestinationPathIds; }
    virtual void SetDestinationPathIdList(std::vector<std::string> ids) { m_DestinationPathIds = std::move(ids); }
    virtual bool IsForceStopBackwards() const { return m_ForceStopBackwards; }
    virtual Vehicle::VehicleTurnState GetVehicleTurnState() const { return m_VehicleTurnState; }
    virtual void SetVehicleTurnState(Vehicle::VehicleTurnState state) { m_VehicleTurnState = state; }

    /// Empties the queue and sets the track index to 0.
    virtual void ClearDestinationPathIds();
    /// Appends the current path's id, then the ids (the queue is not emptied first).
    virtual void SetDestinationPathIds(const std::vector<std::string>& ids);
    virtual void AddDestinationPathId(const std::string& id);
    virtual void AddDestinationPathIds(const std::vector<std::string>& ids);

    /// Places the vehicle on a path at the point nearest to a position.
    virtual void InitPosition(Track::TrackPath* initialTrackPath, Engine::Vector3 startPosition);
    /// Sets the direction of travel from the vehicle's facing.
    virtual void UpdatePathDirectionNormal();
    /// Moves by a signed distance; true when the vehicle moved and is still on a path.
    virtual bool MoveBy(float distance);
    /// The point a distance ahead along the track (InvalidVector3 when none).
    virtual Engine::Vector3 GetAheadPosition(float distance);
    virtual Engine::Vector3 GetAheadPosition(float distance, Track::TrackPath*& aheadTrackPath);
    /// Moves the vehicle to the path's point nearest to a position.
    virtual void SnapVehicleToPosition(Engine::Vector3 positionToSnap, Track::TrackPath* path, float incrementRatio);
    /// The path to take at the end of the current one: the queue's front id,
    /// else the controller's search (a cycling switch advances).
    virtual Track::TrackPath* GetNextTrackPath();
    /// What GetNextTrackPath would answer, changing nothing: the queue's
    /// front is only looked at and the controller's search is a preview.
    virtual Track::TrackPath* PeekNextTrackPath();
    virtual Track::TrackPath* GetNextTrackPathWithPosition(Engine::Vector3 givenPosition, Track::TrackPath* trackPath);
    /// The events a step passed, from the scene's controller, into `results`.
    virtual void GetAllTrackAttachedEventBetweenRatios(Track::TrackPath* startTrackPath, float ratioOnStartTrackPath,
                                                       Track::TrackPath* endTrackPath, float ratioOnEndTrackPath,
                                                       std::vector<TrackAttachedEvent*>& results);
    /// Triggers, with their components, the listed events that are active and
    /// may trigger for this vehicle (missing entries are skipped).
    virtual void TriggerAllTrackAttachedEvents(const std::vector<TrackAttachedEvent*>* events);

    /// The position and forward direction of the anchor the vehicle travels toward.
    Engine::Vector3 GetCurrentTrackPathEnd(Engine::Vector3& direction) const;
    /// Switches to an alternate of the current path, keeping distance and direction.
    void UseAlternatePath(const std::string& alternatePathName);
    /// True when the vehicle is strictly nearer the path's start anchor than its end anchor.
    bool IsGoingTowardPathEnd(Track::TrackPath* path) const;
    /// The direction of travel on entering the path.
    bool UpdatePathDirection(Track::TrackPath* path) const { return IsGoingTowardPathEnd(path) != IsGoingBackwards(); }

    static void DescribeFields(Engine::FieldTable<VehicleBase>& f);

protected:
    /// Turns the vehicle toward its look-at point with the path's up.
    void UpdateOrientation();
    /// A travel ratio as a path ratio, with the given direction.
    static float ToPathRatio(float travelRatio, bool towardEnd) { return towardEnd ? travelRatio : 1.0f - travelRatio; }

    /// For followers that move the vehicle their own way.
    void AddTraveledDistance(float distance) { m_TraveledDistance += distance; }
    void SetHasReachedLookAtEndOfPath(bool value) { m_HasReachedLookAtEndOfPath = value; }

    bool m_IsTowardEnd = false;
    bool m_ForceStopBackwards = false;  // a vehicle going backwards stops at the entry end
    bool m_TriggerTrackAttachedEvents = false;
    Engine::Ref<Track::TrackPath> m_PreviousMoveByTrackPath;  // the path at the start of the last move
    float m_PreviousMoveByTrackPathRatio = 0.0f;              // travel ratio at the start of the last move
    // The events of the current step. A step takes the list while it triggers
    // them, so a trigger that moves this vehicle again fills a list of its own.
    std::vector<TrackAttachedEvent*> m_PassedTrackAttachedEvents;

private:
    Engine::Ref<Track::TrackPath> m_CurrentTrackPath;
    float m_TraveledDistance = 0.0f;                // sum of the signed moves
    float m_CurrentDistance = 0.0f;                 // from the entry end in the direction of travel
    std::vector<std::string> m_DestinationPathIds;  // ids to take at the next path ends, front first
    bool m_TrackCompleted = false;                  // the last path change found no next path
    bool m_IsGoingBackwards = false;
    int m_CurrentTrackIndex = 0;
    Vehicle::VehicleTurnState m_VehicleTurnState = Vehicle::VehicleTurnState::Left;
    bool m_HasReachedLookAtEndOfPath = true;
};

}  // namespace Tamsel::Gameplay::Tracks::Vehicle
