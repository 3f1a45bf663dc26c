// The reward on the main menu's podium: the progression's current day reward
// (or, once it is won, the next one to win) loaded as a car on the vehicle
// anchor or as a track piece fitted into the podium's bounds. A monster truck
// stands smaller and lower, on a lowered platform. VehicleLoaded tells the
// menu the reward is ready, and also when there is none or it failed to
// load, so the menu never stays loading.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class AssetVisual;
class PodiumController;
class RewardDefinition;

class MainMenuCarOfDayManager : public Engine::Behaviour {
public:
    static constexpr Engine::Vector3 NORMAL_CAR_VEHICLE_ANCHOR_SCALE{2.8f, 2.8f, 2.8f};
    static constexpr Engine::Vector3 MONSTER_TRUCK_VEHICLE_ANCHOR_SCALE{2.2f, 2.2f, 2.2f};
    static constexpr Engine::Vector3 NORMAL_CAR_VEHICLE_ANCHOR_LOCAL_POSITION{0.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector3 MONSTER_TRUCK_VEHICLE_ANCHOR_LOCAL_POSITION{0.0f, -0.05f, 0.05f};
    static constexpr Engine::Vector3 MONSTER_TRUCK_PODIUM_POSITION{0.0f, -0.136f, 0.0f};
    static constexpr float RAISE_PODIUM_DURATION = 0.5f;

    // Set in the scene.
    Engine::Ref<Engine::Transform> m_VehicleAnchor;
    Engine::Ref<Engine::Transform> m_TrackAnchor;
    Engine::Ref<Engine::BoxCollider> m_TrackBounds;  // the space a track-piece reward must fit
    Engine::Ref<Engine::Transform> m_PodiumPlatform;
    Engine::Ref<Engine::Transform> m_DriftParticles;

    /// Loads the reward; when the challenge onboarding is done and the reward
    /// was not presented yet, the podium's platform waits hidden for its
    /// presentation.
    void Initialize(PodiumController* podium);
    void LoadNextVehicle(bool isShowNextCarStateAllUnlocked);
    void PresentNextVehicle(bool isShowNextCarStateAllUnlocked) { LoadNextVehicle(isShowNextCarStateAllUnlocked); }
    void ShowNextVehicle() { LoadNextVehicle(false); }
    void HideVehicle();
    /// Moves the platform back up over 0.5 s.
    void RaisePodium();
    /// Each menu frame: the car's shadow follows it.
    void UpdateMainMenuCarOfDayManager(float deltaTime);
    /// Gives the reward's renderers their source materials back.
    void RevertMaterials();
    /// Reverts the materials and hands the reward back to the progression.
    void CleanUp();

    /// Raised when the presented reward is ready (or when there is none to show).
    Tamsel::Event<>& VehicleLoaded() { return m_VehicleLoaded; }
    AssetVisual* RewardVisual() const { return m_RewardVisual.get(); }
    const std::shared_ptr<RewardDefinition>& RewardDefinitionShown() const { return m_RewardDefinition; }

    static void DescribeFields(Engine::FieldTable<MainMenuCarOfDayManager>& f);

protected:
    void OnDestroy() override;

private:
    void OnRewardLoaded(AssetVisual* visual);
    bool IsMonsterTruck() const;

    Engine::Ref<AssetVisual> m_RewardVisual;               // the loaded reward visual
    std::shared_ptr<RewardDefinition> m_RewardDefinition;  // the reward presented
    Engine::Tweening::Tween m_PodiumTween;
    Tamsel::Event<> m_VehicleLoaded;
};

}  // namespace Tamsel::Racing
