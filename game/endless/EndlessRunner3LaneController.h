// The endless runner's steering: the car drives itself and the player only
// picks one of three lanes by swiping. A swipe longer than the minimum
// distance moves one lane left or right (never past the edge lanes) with a
// short sideways glide of the car's visual and a turn-and-settle of its
// body; the car then follows the new lane's path. At the end of each piece
// the lane path moves on to the next piece's path of the same lane. Ramps
// take the car onto their own path (no swipes meanwhile) and give it back at
// the nearest point of its lane. The controller also plays the car's part of
// the lose sequence.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/vehicles/IEndlessRunner3LaneController.h"
#include "game/vehicles/VehicleLaneType.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing::VehicleSelection {
class SwipeDetector;
}

namespace Tamsel::Racing {

class EndlessRunnerContext;
class EndlessRunnerTrackSpawner;
class GridObject;
class TRVehicleBase;
class TrackPieceComponent;
class VehicleComponent;
class VehicleStuntController;

#define RALLUX_LANE_CHANGE_DIRECTION(X) X(LEFT, 0) X(RIGHT, 1)
ENGINE_ENUM(eLaneChangeDirection, int, RALLUX_LANE_CHANGE_DIRECTION)

class EndlessRunner3LaneController : public Engine::Behaviour, public IEndlessRunner3LaneController {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;
    using SwipeDetector = VehicleSelection::SwipeDetector;

    static void DescribeFields(Engine::FieldTable<EndlessRunner3LaneController>& f);

    /// Player one's car drives itself from the spawner's oldest piece; the swipes are heard.
    void Initialize();
    /// The swipes and the settle step unhooked, the lose sequence completed.
    void CleanUp();

    bool LaneChangingEnabled() const { return m_LaneChangingEnabled; }
    /// Also switches the swipe detector's object on or off.
    void SetLaneChangingEnabled(bool enabled);
    TRVehicleBase* ActiveFollower() const { return m_ActiveVehicle.get(); }
    EndlessRunnerTrackSpawner* TrackSpawner() const { return m_TrackSpawner.get(); }
    eLaneType CurrentLane() const { return m_CurrentLane; }
    eLaneType UpcomingLane() const { return m_UpcomingLaneType; }
    bool IsSwitchingLane() const { return m_IsSwitchingLane; }
    TrackPath* LanePath() const;

    /// On the piece's lane path of the current lane, at the ratio.
    void AttachToTrack(GridObject* piece, float ratio);
    void AttachToTrack(TrackPieceComponent* piece, float ratio);
    void AttachToTrack(TrackPath* path, float ratio);

    /// One lane in the direction, as the lane table says, from the upcoming lane or the current one.
    void TryChangeLanes(eLaneChangeDirection direction, bool checkUpcoming);
    /// Glides (or snaps) to the lane, turning the body in the direction.
    void MoveToLane(eLaneType lane, eLaneChangeDirection direction);
    /// At once on the lane's path, at the follower's ratio.
    void SnapToLane(eLaneType lane);
    /// Back to the centre lane from an edge lane.
    void GoToCenter(bool checkUpcoming);
    /// The glide in progress ends now (a test or a restart).
    void CompleteLaneChange();

    // IEndlessRunner3LaneController: the ramps.
    bool IsOnDynamicTrack() const override { return m_IsOnDynamicTrack; }
    VehicleComponent* ActiveVehicle() const override;
    void AttachToDynamicTrack(VehicleComponent* vehicle, TrackPath* path, float ratio) override;
    void ReattachToMainPath() override;

    /// The lose spin and backing off; `callback` runs 0.4 s in.
    void StartLoseSequence(std::function<void()> callback);
    /// The mode shows its onboarding popup.
    bool IsInFTUX() const;

    // The swipe events.
    void OnSwipeBegan(const Input::TouchEvent& touch);
    void OnSwipeEnded(const Input::TouchEvent& touch, Engine::Vector2 momentum);

    Engine::Ref<EndlessRunnerContext> m_EndlessContext;
    Engine::Ref<EndlessRunnerTrackSpawner> m_TrackSpawner;
    bool m_DoSmoothLaneChanges = true;           // glide (true) or snap (false)
    float m_LaneChangeTime = 0.15f;              // seconds of the sideways glide
    float m_TurnAmountDegrees = 15.0f;           // yaw of the turn toward the new lane
    float m_TurnDuration = 0.15f;                // seconds of the turn
    float m_RealignDuration = 0.15f;             // seconds of each settle step
    Engine::Ref<SwipeDetector> m_SwipeDetector;  // found under the chase camera when unset
    float m_MinimumSwipeDistance = 10.0f;        // screen pixels

private:
    VehicleComponent* Car() const;
    Engine::Transform* CarVisual() const;
    void SmoothlyMoveToLane(eLaneType lane);
    void OnGlideEnded();
    void UpdateLanePath(Engine::Vector3 position);
    /// The lane's path on the piece of the follower's current path.
    TrackPath* CurrentPieceLanePath(eLaneType lane) const;
    void TriggerTurnAnimation(eLaneChangeDirection direction);
    void OnTurnDone();
    void OnRealignDone();

    Engine::Ref<TRVehicleBase> m_ActiveVehicle;             // the car's track follower
    bool m_LaneChangingEnabled = false;                     // swipes are acted on
    eLaneType m_CurrentLane = eLaneType::CENTER;            // lane the car is on
    Engine::Tweening::Tween m_LaneChangeTweener;            // the running glide
    eLaneType m_UpcomingLaneType = eLaneType::CENTER;       // lane of the glide in progress
    Engine::Ref<TrackPath> m_LanePath;                      // lane path the car belongs to
    Engine::Vector3 m_RealignAngle;                         // overshoot angle of the settle
    bool m_IsSwitchingLane = false;                         // a glide is in progress
    Engine::Ref<VehicleStuntController> m_StuntController;  // animates the car's body angles
    Engine::Vector2 m_SwipeStartPosition;                   // where the swipe began, pixels
    Engine::Tweening::Sequence m_LoseSequence;              // the car's lose animation
    bool m_IsOnDynamicTrack = false;                        // the car is on a ramp's path
    bool m_SwipesHooked = false;
};

}  // namespace Tamsel::Racing
