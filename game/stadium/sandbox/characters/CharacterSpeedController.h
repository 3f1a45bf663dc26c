// A truck's speed: the agent drives at the current speed, which is the
// stats' default speed, raised or lowered for a while along a boost or
// slowdown curve, or held at a locked value; the speed effects show while
// the truck is fast.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace Engine {
class AnimationCurve;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace KOVA::Characters {

class NavigationController;

class CharacterSpeedController : public BaseCharacterController {
public:
    CharacterSpeedController();

    StatsModifiers* GetStatsModifiers() const { return m_StatsModifiers.get(); }
    void SetStatsModifiers(std::shared_ptr<StatsModifiers> stats) { m_StatsModifiers = std::move(stats); }
    float DefaultSpeed() const { return m_DefaultSpeed; }
    float CurrentSpeed() const { return m_CurrentSpeed; }
    /// Ignored while speed changes are disabled.
    void SetCurrentSpeedValue(float speed);
    static constexpr float DefaultSpeedMultiplier() { return 1.0f; }
    const Utilities::ManualUpdateTimer& SpeedModificationTimer() const { return m_SpeedModificationTimer; }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void UpdateController(float deltaTime) override;

    void TriggerBoost(bool hasTarget);
    void TriggerSlowdown();
    void SetToDefaultSpeed(bool toggleDisableSpeedChange);
    void SetCurrentSpeed(float speed, bool toggleDisableSpeedChange);
    bool IsCharacterMoving() const;
    void EnableSpeedBoostVFX(bool enable);
    bool IsBoostActive() const;
    float MaxNormalizedBoost() const;
    float NormalizedSpeed() const;

    static void DescribeFields(Engine::FieldTable<CharacterSpeedController>& fields);

private:
    void OnSpeedModificationTimerDone();
    void OnSpeedModificationTimerUpdate();

    std::shared_ptr<StatsModifiers> m_StatsModifiers;
    Engine::Ref<Engine::TrailRenderer> m_LeftSpeedTrailRenderer;
    Engine::Ref<Engine::TrailRenderer> m_RightSpeedTrailRenderer;
    Engine::Ref<Engine::ParticleSystem> m_SpeedBoostLarge;
    Engine::Ref<Engine::ParticleSystem> m_SpeedBoostSmall;
    Engine::Ref<Engine::ParticleSystem> m_Speedlines;
    float m_DefaultSpeed = 0.0f;
    float m_CurrentSpeed = 0.0f;
    Utilities::ManualUpdateTimer m_SpeedModificationTimer{0.0f};
    const Engine::AnimationCurve* m_CurrentSpeedAnimationCurve = nullptr;
    float m_CurrentSpeedAnimationCurveMultiplier = 0.0f;
    Engine::Ref<NavigationController> m_NavigationController;
    bool m_DisableSpeedChange = false;
};

}  // namespace KOVA::Characters
