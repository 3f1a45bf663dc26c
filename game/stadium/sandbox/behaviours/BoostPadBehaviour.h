// A boost pad of the arena. When the truck touches it (driving along it, or
// either way on a bidirectional pad), it turns the pad's animator to the
// truck's direction, plays its "Boost" trigger and puts the truck into the
// boost state with itself as the source; the boost state reads where the
// truck should head for (forward, backward, or exactly along the pad) and
// switches the pad's collider back on when it is done with it. A
// bidirectional pad also runs a glow along its lights while idle: light by
// light one way, a pause, then back the other way.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::Characters {
class CharacterService;
}  // namespace KOVA::Characters

namespace KOVA::WorldObjects {

class BoostPadBehaviour : public WorldObjectBehavior {
public:
    static constexpr float LIGHT_UP_DURATION = 0.1f;
    static constexpr float NO_LIGHT_DURATION = 0.5f;
    static constexpr const char* BOOST_ANIMATION_KEY = "Boost";

#define KOVA_EBOOSTLIGHTUPSTATE_LIST(X) X(NONE, 0) X(Right, 1) X(CooldownRight, 2) X(Left, 3) X(CooldownLeft, 4)
    ENGINE_NESTED_ENUM(eBoostLightUpState, int, KOVA_EBOOSTLIGHTUPSTATE_LIST)

    // Scene data (tests set it before Initialize).
    Engine::Collider* PadCollider() const { return m_Collider.get(); }
    void SetPadCollider(Engine::Collider* collider) { m_Collider = collider; }
    Engine::Transform* Destination() const { return m_Destination.get(); }
    void SetDestination(Engine::Transform* destination) { m_Destination = destination; }
    Engine::Transform* OppositionDestination() const { return m_OppositionDestination.get(); }
    void SetOppositionDestination(Engine::Transform* destination) { m_OppositionDestination = destination; }
    bool IsBidirectional() const { return m_IsBidirectional; }
    void SetIsBidirectional(bool value) { m_IsBidirectional = value; }
    bool TriggerFromAllDirections() const { return _triggerFromAllDirections; }
    void SetTriggerFromAllDirections(bool value) { _triggerFromAllDirections = value; }
    bool UseExactDirection() const { return _useExactDirection; }
    void SetUseExactDirection(bool value) { _useExactDirection = value; }
    void AddRendererToLightUp(Engine::Renderer* renderer) { m_RenderersToLightUp.emplace_back(renderer); }
    void SetLightUpObject(Engine::GameObject* glow) { m_LightUpObject = glow; }
    void SetAnimator(Engine::Animator* animator) { m_Animator = animator; }

    /// The pad's own transform (the world object's when it has one).
    Engine::Transform* ExactDestination() const;
    /// A child of the pad turned 180 degrees about the vertical; made at
    /// start for a bidirectional pad (on first use before that).
    Engine::Transform* OppositeDirectionEulerAngle();
    eBoostLightUpState BoostLightUpState() const { return m_BoostLightUpState; }
    /// The light the glow shows on, or -1 while it is hidden.
    int LitLight() const;

    void Initialize(WorldObjectContext* context) override;
    void CleanUp() override;
    void UpdateBehaviour(float deltaTime) override;
    void OnCollisionReceived(const CollisionDatas& collisionDatas) override;
    void OnNewVisualLoaded(Engine::GameObject* asset) override;
    /// Boosts the current truck when it is on the navigation mesh and, unless
    /// the pad works from all directions, drives along the pad (or either way
    /// on a bidirectional one).
    void TriggerBehavior() override;

    /// Switches the pad's collider back on.
    void EnableBoostPad();
    /// Puts the character into boost from this pad, its collider off
    /// meanwhile. A truck that may not boost leaves the pad as it was; the
    /// same pad while boosting does nothing.
    void TriggerBoost(Characters::Character* character);

    static void DescribeFields(Engine::FieldTable<BoostPadBehaviour>& fields);

private:
    void OnLightUpTimerDone();
    /// Shows the glow on the current light in place of that light.
    void MoveGlow();
    void SetGlowActive(bool active);

    Engine::Ref<Engine::Collider> m_Collider;
    Engine::Ref<Engine::Transform> m_Destination;
    bool _triggerFromAllDirections = false;
    bool _useExactDirection = false;
    bool m_IsBidirectional = false;
    Engine::Ref<Engine::Transform> m_OppositionDestination;
    std::vector<Engine::Ref<Engine::Renderer>> m_RenderersToLightUp;  // the lights, in order
    Engine::Ref<Engine::GameObject> m_LightUpObject;                  // the glow that runs along them
    float m_LightUpDuration = LIGHT_UP_DURATION;                      // seconds per light
    float m_NoLightDuration = NO_LIGHT_DURATION;                      // pause at each end

    Engine::Ref<Engine::Transform> m_OppositeDirectionEulerAngle;
    Utilities::ManualUpdateTimer m_LightUpTimer;
    bool m_HasLightUpTimer = false;
    int m_CurrentLightUpIndex = 0;  // the next light
    int m_LitLight = -1;            // where the glow shows
    eBoostLightUpState m_BoostLightUpState = eBoostLightUpState::Right;
    Engine::Ref<Engine::Animator> m_Animator;  // the pad visual's
    Engine::Ref<Characters::CharacterService> m_CharacterService;
};

}  // namespace KOVA::WorldObjects
