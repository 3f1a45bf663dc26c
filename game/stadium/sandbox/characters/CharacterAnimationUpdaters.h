// The truck's per-frame animation updaters, run by its animation controller:
// the run speed from how far the truck moved, a special idle now and then
// while it stands, and the lean into turns and under boosts.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/animation/AnimationEventData.h"
#include "game/framework/animation/AnimationUpdaters.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace KOVA::Characters {

class Character;
class CharacterSpeedController;
class LocalTransformController;
class NavigationController;

class CharacterAnimationUpdater : public KOVA::Animation::AnimationUpdater {
public:
    /// Stores the character.
    virtual void Initialize(Character* character) { m_Character = character; }
    /// Forgets the character.
    virtual void CleanUp() { m_Character.reset(); }
    virtual void Reset() {}

    static void DescribeFields(Engine::FieldTable<CharacterAnimationUpdater>& f);

protected:
    Engine::Ref<Character> m_Character;
};

/// The run speed: the running updater's ratio while the truck moves (or is
/// moved by another), 0 otherwise.
class CharacterRunAnimUpdater : public CharacterAnimationUpdater {
public:
    void SetRunAnimUpdater(KOVA::Animation::RunningAnimationUpdater* updater) { m_RunAnimUpdater = updater; }
    KOVA::Animation::RunningAnimationUpdater* RunAnimUpdater() const { return m_RunAnimUpdater.get(); }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void Reset() override;
    void UpdateAnimation(float deltaTime) override;
    /// Also re-points the running updater.
    void ReassignAnimator(Engine::Animator* oldAnimator, Engine::Animator* newAnimator) override;

    static void DescribeFields(Engine::FieldTable<CharacterRunAnimUpdater>& f);

private:
    Engine::Ref<KOVA::Animation::RunningAnimationUpdater> m_RunAnimUpdater;
};

/// Sets the special-idle trigger after every m_AnimTriggerTimer seconds of
/// idling; the count keeps its progress while the truck drives.
class IdleAnimUpdater : public CharacterAnimationUpdater {
public:
    std::string m_SpecialIdleTriggerName;
    float m_AnimTriggerTimer = 10.0f;

    void Initialize(Character* character) override;
    void UpdateAnimation(float deltaTime) override;
    void TriggerSpecialIdle();
    const Utilities::ManualUpdateTimer& SpecialIdleTimer() const { return m_SpecialIdleTimer; }

    static void DescribeFields(Engine::FieldTable<IdleAnimUpdater>& f);

private:
    Utilities::ManualUpdateTimer m_SpecialIdleTimer;
};

/// Leans the body into turns (side) and under boosts (forward).
class LeaningAnimUpdater : public CharacterAnimationUpdater {
public:
    using SmoothDampParameter = KOVA::Animation::AnimationEventData::sSmoothDampParameter;

    SmoothDampParameter m_SideLeanParameter;
    SmoothDampParameter m_ForwardLeanParameter;
    float m_MaxTurningSpeed = 80.0f;  // degrees per second at a full lean
    float m_MinSpeedForTurning = 0.5f;
    float m_MaxBoost = 2.0f;
    std::string m_DirectionParam;

    void Initialize(Character* character) override;
    void CleanUp() override;
    void UpdateAnimation(float deltaTime) override;
    /// The speed controller's normalised speed above m_MinSpeedForTurning, as 0 … 1.
    float CalculateNormalizedSpeed() const;

    static void DescribeFields(Engine::FieldTable<LeaningAnimUpdater>& f);

private:
    Engine::Ref<NavigationController> m_NavigationController;
    Engine::Ref<LocalTransformController> m_LocalTransformController;
    Engine::Ref<CharacterSpeedController> m_CharacterSpeedController;
};

}  // namespace KOVA::Characters
