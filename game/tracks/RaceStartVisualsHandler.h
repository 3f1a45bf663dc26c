// The start piece's launchers: one per player, each with the anchor a car
// stands on and the block behind it. It seats cars on their player's
// launcher and queues the cars that arrive while that launcher is taken.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Saving {
class SaveManager;
}

namespace Tamsel::Racing {

class VehicleComponent;

class RaceStartVisualsHandler : public GridObjectComponent {
public:
    static constexpr float MANUAL_PULL_DURATION = 0.2f;
    static constexpr float RELEASE_DURATION = 0.2f;
    static constexpr float FLAME_FLICKER_INTERVAL = 0.1f;
    static constexpr std::string_view SAVE_PREVIOUS_SIX_LANE_FLIP_PLAYER_ONE_TWO = "PreviousSixLaneFlipPlayerOneTwo";

    /// An authored launcher.
    struct LaunchDataSetup {
        GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
        Engine::Ref<Engine::Transform> m_VehicleAnchor;  // where the car stands
        Engine::Ref<Engine::Transform> m_Block;          // the block behind the car
        static void DescribeFields(Engine::FieldTable<LaunchDataSetup>& f);
    };

    /// An active launcher and the car on it.
    struct LaunchData {
        GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
        Engine::Ref<Engine::Transform> m_VehicleAnchor;
        Engine::Ref<Engine::Transform> Block;
        Engine::Ref<VehicleComponent> Vehicle;
        Engine::Vector3 InitialDelta = Engine::Vector3::zero;  // block minus car when seated
        bool AutoLaunch = false;
        bool HasLaunched = false;
    };

    /// One layout of launchers and the scenery that belongs to it.
    struct LaunchSetupGroup {
        std::vector<LaunchDataSetup> m_LaunchDataSetups;
        std::vector<Engine::Ref<Engine::GameObject>> m_AssociateObjects;

        /// Clears `launchDatas` and adds one launcher per setup, in order.
        void CreateLaunchDatas(std::vector<LaunchData>& launchDatas) const;
        void SetAssociateObjectsStatus(bool isShown) const;
        static void DescribeFields(Engine::FieldTable<LaunchSetupGroup>& f);
    };

    static void DescribeFields(Engine::FieldTable<RaceStartVisualsHandler>& f);

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;

    /// Chooses the layout: six lanes for a single-player race, two otherwise.
    /// Single-player races swap the launchers of players one and two every
    /// other time, as the saved flag says (no save manager: no swap, nothing saved).
    void SetupLaunchDatas(bool sixLanes, Saving::SaveManager* saveManager);

    /// The first launcher of that player, or null.
    LaunchData* GetLaunchData(GameEnums::ePlayerID playerID);
    const std::vector<LaunchData>& LaunchDatas() const { return m_LaunchDatas; }
    const std::vector<Engine::Ref<VehicleComponent>>& QueuedVehicles() const { return m_QueuedVehicles; }

    /// Seats the car on its player's launcher (or on `forceSetLaunchData`
    /// when that is free); true when it now holds the launcher, false when it
    /// was queued or its player has no launcher (logged).
    bool PlaceVehicleAtStartLine(VehicleComponent* vehicle, bool autoLaunch, LaunchData* forceSetLaunchData);
    /// Queues a car once; a queued car's grid object is hidden and detached.
    void AddVehicleToQueue(VehicleComponent* vehicle);
    bool IsQueued(const VehicleComponent* vehicle) const;

    // Authored.
    LaunchSetupGroup m_TwoLaneSetupGroup;
    LaunchSetupGroup m_SixLaneSetupGroup;

private:
    void ResetData(LaunchData& launchData);
    void InitializeVehicle(LaunchData& launchData);

    std::vector<Engine::Ref<VehicleComponent>> m_QueuedVehicles;  // oldest first
    std::vector<LaunchData> m_LaunchDatas;
};

}  // namespace Tamsel::Racing
