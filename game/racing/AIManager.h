// The scene service of the AI opponents. At the race's start it picks one
// driver persona per AI car by the saved difficulty (the first race at the
// lowest level while the onboarding is shortened), attaches the drivers and
// creates the group speed controller that keeps the pack around the human;
// every frame it advances the drivers, then the group. After a plain race
// it moves the difficulty by the winner margin. It also keeps which
// pickups a driver seeks, so that no two drivers seek the same one.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "game/framework/services/IRacingService.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/racing/mode/ai/AIAnimator.h"
#include "game/vehicles/IVehicleAIControllers.h"

namespace Tamsel::Rallux::GameScene::AI {
class AIDifficultyProgression;
namespace AIStateMachine {
namespace Speed {
class AIGroupController;
}
}  // namespace AIStateMachine
}  // namespace Tamsel::Rallux::GameScene::AI

namespace Tamsel::Racing {

class AIManagerSettings;
struct AIPersonaTemplate;
class VehicleComponent;

class AIManager : public IRacingService, public IVehicleAIControllers {
public:
    using AIAnimator = Rallux::GameScene::AI::AIStateMachine::AIAnimator;
    using AIGroupController = Rallux::GameScene::AI::AIStateMachine::Speed::AIGroupController;
    using AIDifficultyProgression = Rallux::GameScene::AI::AIDifficultyProgression;

    /// The one-shot onboarding step marked when a race with AI cars ends.
    static constexpr std::string_view DID_FIRST_RACE_KEY = ShortFtuxManager::DID_FIRST_RACE_KEY;

    AIManager();
    ~AIManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::AIManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::AIManager; }
    /// Loads the settings (unless given) and the difficulty.
    void Initialize() override;
    void CleanUp() override;

    /// Every driver in order, then the group controller.
    void UpdateManager(float deltaTime);
    /// Drivers for the AI cars and the group controller (none without AI cars).
    virtual void StartRace();
    /// All drivers and the group controller go (a restart).
    virtual void ResetRace();
    /// A driver with `persona` (a random one when none) for the car; nothing when it has one.
    void CreateAIController(VehicleComponent* car, const AIPersonaTemplate* persona);
    /// A car dropped on the road drives by itself in a builder scene only.
    void CreateAIController(VehicleComponent* car) override;
    bool HasAIController(const VehicleComponent* car) const;
    void DestroyAIController(VehicleComponent* car);
    /// The car's velocity and engine acceleration go to 0, then its driver.
    void StopAIVehicle(VehicleComponent* car) override;
    /// The difficulty follows the race's result (the winner's margin) when AI cars raced.
    virtual void OnRaceCompleted(float winningMargin);
    /// The car's race distance from the human (positive ahead); 0 without a group controller.
    virtual float GetRaceDistanceFromHumanPlayer(const VehicleComponent* vehicle) const;
    void SetDifficultyOverride(int level);
    /// The difficulty's level; -1 without a difficulty.
    int CurrentDifficulty() const;

    /// Whether a driver other than `except` seeks the pickup.
    bool IsPickupSought(const Engine::Object* pickup, const AIAnimator* except) const;
    void SetPickupSought(const Engine::Object* pickup, const AIAnimator* seeker, bool sought);
    /// No driver seeks the pickup any more (a car took it).
    void ClearPickupSought(const Engine::Object* pickup);

    // --- What tests and the race read.
    const std::vector<Engine::Ref<AIAnimator>>& ActiveStateMachines() const { return m_ActiveStateMachines; }
    AIAnimator* GetAIController(const VehicleComponent* car) const;
    AIGroupController* GroupSpeedController() const { return m_GroupSpeedController.get(); }
    AIDifficultyProgression* DifficultyProgression() const { return m_AIDifficulty.get(); }
    AIManagerSettings* Settings() const { return m_AIManagerSettings.get(); }
    void SetSettings(std::shared_ptr<AIManagerSettings> settings) { m_AIManagerSettings = std::move(settings); }

private:
    void RemoveAll();

    bool m_HasInit = false;
    std::shared_ptr<AIManagerSettings> m_AIManagerSettings;
    std::vector<Engine::Ref<AIAnimator>> m_ActiveStateMachines;  // attached drivers, in creation order
    std::unique_ptr<AIDifficultyProgression> m_AIDifficulty;
    std::unique_ptr<AIGroupController> m_GroupSpeedController;  // between StartRace and the next clear
    std::vector<std::pair<const Engine::Object*, const AIAnimator*>> m_SoughtPickups;
};

}  // namespace Tamsel::Racing
