// The start piece's launchers: one per player, each with the anchor a car
// stands on, the block behind it and the animation player of its lever. It
// seats cars on their player's launcher, queues the cars that arrive while
// that launcher is taken, moves the levers (the block and the car's visual
// follow), launches the cars when a lever is released and drives the
// countdown lights of the start gantry. The levers' tweens run on the
// stage's time; the hide animation and the flame flicker on UpdateComponent's.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Director;
class Mesh;
class MeshFilter;
class MeshRenderer;
class SequenceAsset;
}  // namespace Engine

namespace Tamsel::Saving {
class SaveManager;
}

namespace Tamsel::Racing {

class CountdownCountEvent;
class VehicleComponent;
class VehicleUnregisteredGameEvent;

class RaceStartVisualsHandler : public GridObjectComponent {
public:
    static constexpr float MANUAL_PULL_DURATION = 0.2f;
    static constexpr float RELEASE_DURATION = 0.2f;
    static constexpr float FLAME_FLICKER_INTERVAL = 0.1f;
    static constexpr std::string_view SAVE_PREVIOUS_SIX_LANE_FLIP_PLAYER_ONE_TWO = "PreviousSixLaneFlipPlayerOneTwo";

    struct LaunchData;

    /// An authored launcher.
    struct LaunchDataSetup {
        GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
        Engine::Ref<Engine::Transform> m_VehicleAnchor;  // where the car stands
        Engine::Ref<Engine::Director> m_Timeline;        // the lever's animation player
        Engine::Ref<Engine::Transform> m_Block;          // the block behind the car
        LaunchData CreateLaunchData() const;
        static void DescribeFields(Engine::FieldTable<LaunchDataSetup>& f);
    };

    /// An active launcher and the car on it.
    struct LaunchData {
        GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;  // rewritten by the six-lane swap
        Engine::Ref<Engine::Transform> m_VehicleAnchor;
        Engine::Ref<Engine::Director> Timeline;  // moved only by this handler
        Engine::Ref<Engine::Transform> Block;
        Engine::Tweening::Tween Tween;  // the running lever move
        Engine::Ref<VehicleComponent> Vehicle;
        Engine::Vector3 InitialDelta = Engine::Vector3::zero;  // block minus car when seated
        bool AutoLaunch = false;                               // launch the car when the launcher retracts
        bool HasLaunched = false;  // the lever was released; later moves are ignored until a reset

        /// Forgets the car, the player and the block, and kills the lever move.
        void CleanUp();
    };

    /// One layout of launchers and the scenery that belongs to it.
    struct LaunchSetupGroup {
        std::vector<LaunchDataSetup> m_LaunchDataSetups;
        std::vector<Engine::Ref<Engine::GameObject>> m_AssociateObjects;

        /// Clears `launchDatas` and adds one launcher per setup, in order.
        void CreateLaunchDatas(std::vector<LaunchData>& launchDatas) const;
        void SetAssociateObjectsStatus(bool isShown) const;
        void EnableLaunchSetupGroup(std::vector<LaunchData>& launchDatas) const;
        void DisableLaunchSetupGroup() const { SetAssociateObjectsStatus(false); }
        static void DescribeFields(Engine::FieldTable<LaunchSetupGroup>& f);
    };

    using LeverCallback = std::function<void(LaunchData&)>;

    static void DescribeFields(Engine::FieldTable<RaceStartVisualsHandler>& f);

    // --- Hooks
    /// Chooses the layout, listens to the countdown and to cars leaving, and
    /// darkens the gantry.
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// Takes queued cars onto free launchers, runs the hide animations and the flames.
    void UpdateComponent(float deltaTime) override;
    /// Resets the gantry and the launchers; when player one's launcher is
    /// empty, every empty launcher takes its player's car.
    void OnRaceModeInitialized() override;

    // --- Layout
    /// Six lanes for a single-player race (not one opened from a puzzle,
    /// unless a race challenge); two otherwise.
    static bool UsesSixLaneLayout();
    /// The scene's layout, with the saved swap of players one and two.
    void SetupLaunchDatas();
    /// That layout; single-player races swap the launchers of players one and
    /// two every other time, as the saved flag says (no save manager: no
    /// swap, nothing saved).
    void SetupLaunchDatas(bool sixLanes, Saving::SaveManager* saveManager);

    /// The first launcher of that player, or null.
    LaunchData* GetLaunchData(GameEnums::ePlayerID playerID);
    const std::vector<LaunchData>& LaunchDatas() const { return m_LaunchDatas; }
    const std::vector<Engine::Ref<VehicleComponent>>& QueuedVehicles() const { return m_QueuedVehicles; }

    // --- Cars
    /// Seats the car on its player's launcher (or on `forceSetLaunchData`
    /// when that is free); true when it now holds the launcher, false when it
    /// was queued or its player has no launcher (logged).
    bool PlaceVehicleAtStartLine(VehicleComponent* vehicle, bool autoLaunch, LaunchData* forceSetLaunchData);
    /// Pulls the car's lever fully, releases it and launches the car; a
    /// queued car is refused (logged).
    void StartVehicleStartlineSequence(VehicleComponent* vehicle, LaunchData* forceSetLaunchData);
    /// Queues a car once; a queued car's grid object is hidden and detached.
    void AddVehicleToQueue(VehicleComponent* vehicle);
    bool IsQueued(const VehicleComponent* vehicle) const;
    /// Takes the first queued car of the launcher's player (else the first
    /// queued car) onto the launcher and launches it.
    void TryLaunchQueuedVehicle(LaunchData& launchData);

    // --- Levers
    /// Moves the player's lever to `percentage` (0 at rest, 1 fully pulled) in 0.2 s.
    void MoveLever(GameEnums::ePlayerID playerID, double percentage, LeverCallback onCompleted = {});
    void MoveLever(GameEnums::ePlayerID playerID, double percentage, float duration, LeverCallback onCompleted);
    /// Nothing once the lever was released; a running move is replaced.
    void MoveLever(LaunchData& launchData, float duration, double percentage, Engine::Tweening::Ease easeType,
                   LeverCallback onCompleted);
    /// The lever springs back to rest (0.2 s, ease-in quad) and the launcher retracts.
    void ReleaseLever(GameEnums::ePlayerID playerID);
    void ReleaseLever(LaunchData& launchData);
    /// Plays the hide animation and launches the car when it was placed to launch.
    void HideLever(LaunchData& launchData);
    /// Sets the lever's animation time; the car's visual follows the block.
    void UpdateTimeline(LaunchData& launchData, double time);

    // --- Countdown lights
    void ResetCountdownMeshes();
    void OnCountDown(CountdownCountEvent& countdownCountEvent);
    void OnFlameFlickerTimerDone();
    void OnVehicleUnregistered(VehicleUnregisteredGameEvent& vehicleUnregisteredGameEvent);

    // Authored.
    std::shared_ptr<Engine::Mesh> m_BlackMesh, m_RedMesh, m_GreenMesh;  // the looks of a countdown light
    std::vector<Engine::Ref<Engine::MeshFilter>> m_TopLights, m_MiddleLights, m_BottomLights;
    Engine::Ref<Engine::MeshRenderer> m_ScrollingArrowRenderer;  // shown during the countdown
    Engine::Ref<Engine::MeshRenderer> m_InnerFlameRenderer, m_OutterFlameRenderer;
    std::shared_ptr<Engine::SequenceAsset> m_PullAnimation;  // time 0 at rest, 1 fully pulled
    std::shared_ptr<Engine::SequenceAsset> m_HideAnimation;  // the launcher retracting
    LaunchSetupGroup m_TwoLaneSetupGroup;
    LaunchSetupGroup m_SixLaneSetupGroup;

    const ManualUpdateTimer& FlameFlickerTimer() const { return m_FlameFlickerTimer; }

private:
    void ResetData(LaunchData& launchData);
    void InitializeVehicle(LaunchData& launchData);
    void TryStartingVehicleAtStartPiece(LaunchData& launchData);
    void CleanUpLaunchDatas();
    void SetCountdownMesh(const std::vector<Engine::Ref<Engine::MeshFilter>>& row,
                          const std::shared_ptr<Engine::Mesh>& mesh);

    std::vector<Engine::Ref<VehicleComponent>> m_QueuedVehicles;    // oldest first
    std::vector<LaunchData> m_LaunchDatas;                          // the active layout's launchers
    ManualUpdateTimer m_FlameFlickerTimer{FLAME_FLICKER_INTERVAL};  // flips the flames
    bool m_IsListening = false;                                     // the bus handlers are added
};

}  // namespace Tamsel::Racing
