/*
 * Handles two separate jobs: boosting the truck on contact and running the idle glow. A collision
 * goes through TriggerBehavior, which checks the character, the navigation mesh and the direction,
 * then to TriggerBoost, which switches the collider off and hands the pad to the boost state. The
 * glow is a small state machine stepped by m_LightUpTimer, which UpdateBehaviour advances and
 * OnLightUpTimerDone restarts after each step. Initialize sets the timer up for a bidirectional
 * pad that has lights, and CleanUp takes it down.
 */
#include "game/stadium/sandbox/behaviours/BoostPadBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "framework/core/extensions/TransformExtensions.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

// Lists the authored settings; the glow's index, state and timer are left out and start from their
// defaults in the class.
void BoostPadBehaviour::DescribeFields(Engine::FieldTable<BoostPadBehaviour>& fields) {
    fields.Field("m_Collider", &BoostPadBehaviour::m_Collider);
    fields.Field("m_Destination", &BoostPadBehaviour::m_Destination);
    fields.Field("_triggerFromAllDirections", &BoostPadBehaviour::_triggerFromAllDirections);
    fields.Field("_useExactDirection", &BoostPadBehaviour::_useExactDirection);
    fields.Field("m_IsBidirectional", &BoostPadBehaviour::m_IsBidirectional);
    fields.Field("m_OppositionDestination", &BoostPadBehaviour::m_OppositionDestination);
    fields.Field("m_RenderersToLightUp", &BoostPadBehaviour::m_RenderersToLightUp);
    fields.Field("m_LightUpObject", &BoostPadBehaviour::m_LightUpObject);
    fields.Field("m_LightUpDuration", &BoostPadBehaviour::m_LightUpDuration);
    fields.Field("m_NoLightDuration", &BoostPadBehaviour::m_NoLightDuration);
    fields.Field("m_Animator", &BoostPadBehaviour::m_Animator);
}

Engine::Transform* BoostPadBehaviour::ExactDestination() const {
    const WorldObject* worldObject = CurrentWorldObject();
    return worldObject != nullptr ? worldObject->transform() : transform();
}

Engine::Transform* BoostPadBehaviour::OppositeDirectionEulerAngle() {
    // Made once and then reused; a pad that is not bidirectional gets null unless the child
    // already exists.
    if (m_OppositeDirectionEulerAngle.get() == nullptr && m_IsBidirectional) {
        Engine::GameObject* opposite = Engine::GameObject::Create("OppositeDirectionEulerAngle");
        opposite->transform()->SetParent(transform(), false);
        Tamsel::Extensions::TransformExtensions::SetIdentity(opposite->transform());
        // The turn is local to the pad, so the child faces against the pad however the pad itself
        // is rotated.
        opposite->transform()->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
        m_OppositeDirectionEulerAngle = opposite->transform();
    }
    return m_OppositeDirectionEulerAngle.get();
}

int BoostPadBehaviour::LitLight() const {
    // m_LitLight keeps its last index through the pauses, so the glow's active flag decides
    // whether that index still counts.
    const Engine::GameObject* glow = m_LightUpObject.get();
    return glow != nullptr && glow->activeSelf() ? m_LitLight : -1;
}

void BoostPadBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    m_CharacterService = Services::Locator::Get<Characters::CharacterService>();
    if (!m_IsBidirectional) return;
    OppositeDirectionEulerAngle();
    // The glow stays hidden until the timer first runs out, one m_LightUpDuration after the start.
    SetGlowActive(false);
    if (m_RenderersToLightUp.empty()) return;
    m_LightUpTimer = Utilities::ManualUpdateTimer(m_LightUpDuration);
    m_LightUpTimer.SetIsHandlingPauseManager(true);
    m_LightUpTimer.OnDone = [this] { OnLightUpTimerDone(); };
    m_LightUpTimer.Start();
    m_HasLightUpTimer = true;
}

void BoostPadBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    m_LightUpTimer.Stop();
    // The callback captures this, so it is dropped along with the timer's run.
    m_LightUpTimer.OnDone = nullptr;
    m_HasLightUpTimer = false;
    m_CharacterService.reset();
}

void BoostPadBehaviour::UpdateBehaviour(float deltaTime) {
    if (m_HasLightUpTimer) m_LightUpTimer.UpdateTimer(deltaTime);
}

void BoostPadBehaviour::SetGlowActive(bool active) {
    if (Engine::GameObject* glow = m_LightUpObject.get()) glow->SetActive(active);
}

void BoostPadBehaviour::MoveGlow() {
    const int count = static_cast<int>(m_RenderersToLightUp.size());
    if (m_CurrentLightUpIndex < 0 || m_CurrentLightUpIndex >= count) return;
    Engine::Renderer* light = m_RenderersToLightUp[static_cast<std::size_t>(m_CurrentLightUpIndex)].get();
    if (light == nullptr) return;
    // Records the index before the caller steps it, since m_CurrentLightUpIndex then points at the
    // next light.
    m_LitLight = m_CurrentLightUpIndex;
    if (Engine::GameObject* glow = m_LightUpObject.get()) {
        glow->transform()->SetParent(light->transform(), false);
        Tamsel::Extensions::TransformExtensions::SetIdentity(glow->transform());
    }
    // Switches off the renderer and not its object, because the glow now hangs under that object's
    // transform.
    light->setEnabled(false);
}

// One step of the run. With three lights the glow shows on 0, 1, 2, pauses, shows on 2, 1, 0,
// pauses and begins again at 0, so an end light shows both before and after its pause.
void BoostPadBehaviour::OnLightUpTimerDone() {
    // Brings back the light that the last MoveGlow switched off, without having to remember which
    // one it was.
    for (const auto& light : m_RenderersToLightUp)
        if (Engine::Renderer* renderer = light.get()) renderer->setEnabled(true);
    SetGlowActive(true);
    const int count = static_cast<int>(m_RenderersToLightUp.size());
    switch (m_BoostLightUpState) {
        case eBoostLightUpState::Right:
            // The index names the next light to show, so with three lights the value 3 means the
            // run to the right is over.
            if (m_CurrentLightUpIndex < count) {
                MoveGlow();
                ++m_CurrentLightUpIndex;
                m_LightUpTimer.Start(m_LightUpDuration);
            } else {
                m_BoostLightUpState = eBoostLightUpState::CooldownRight;
                SetGlowActive(false);
                // Steps back from the count to the last light, where the run to the left starts
                // after the pause.
                --m_CurrentLightUpIndex;
                m_LightUpTimer.Start(m_NoLightDuration);
            }
            break;
        case eBoostLightUpState::CooldownRight:
            // The pause is over: this step already shows the last light, and the Left case carries
            // on from the one before it.
            m_BoostLightUpState = eBoostLightUpState::Left;
            MoveGlow();
            --m_CurrentLightUpIndex;
            m_LightUpTimer.Start(m_LightUpDuration);
            break;
        case eBoostLightUpState::Left:
            // Light 0 has been shown once the index is -1; the step below brings it back to 0 for
            // the next run to the right.
            if (m_CurrentLightUpIndex < 0) {
                m_BoostLightUpState = eBoostLightUpState::CooldownLeft;
                SetGlowActive(false);
                ++m_CurrentLightUpIndex;
                m_LightUpTimer.Start(m_NoLightDuration);
            } else {
                MoveGlow();
                --m_CurrentLightUpIndex;
                m_LightUpTimer.Start(m_LightUpDuration);
            }
            break;
        case eBoostLightUpState::CooldownLeft:
            m_BoostLightUpState = eBoostLightUpState::Right;
            MoveGlow();
            ++m_CurrentLightUpIndex;
            m_LightUpTimer.Start(m_LightUpDuration);
            break;
        // Starts no timer, so the run would stand still in this state.
        case eBoostLightUpState::NONE:
            break;
    }
}

void BoostPadBehaviour::OnNewVisualLoaded(Engine::GameObject* asset) {
    if (asset == nullptr) return;
    // A visual without an animator leaves the earlier reference in place.
    if (auto* animator = asset->GetComponentInChildren<Engine::Animator>(true)) m_Animator = animator;
}

void BoostPadBehaviour::OnCollisionReceived(const CollisionDatas& /*collisionDatas*/) { TriggerBehavior(); }

void BoostPadBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    const Characters::CharacterService* service = m_CharacterService.get();
    // Covers a trigger that comes before Initialize or after CleanUp, when the stored reference is
    // empty.
    if (service == nullptr) service = Services::Locator::Get<Characters::CharacterService>();
    Characters::Character* character = service != nullptr ? service->CurrentCharacter() : nullptr;
    if (character == nullptr) return;
    const auto* navigation = character->GetCharacterController<Characters::NavigationController>();
    const Engine::NavMeshAgent* agent = navigation != nullptr ? navigation->Agent() : nullptr;
    if (agent == nullptr || !agent->isOnNavMesh()) return;
    // A pad that works from all directions skips the animator below as well as the direction test.
    if (!_triggerFromAllDirections) {
        // The sign tells the direction: a truck facing the pad's way gives a positive value, one
        // coming against it a negative value. Exactly sideways gives 0, which counts as forward.
        const float dot = Engine::Vector3::Dot(transform()->forward(), character->transform()->forward());
        if (dot < 0.0f && !m_IsBidirectional) return;
        if (Engine::Animator* animator = m_Animator.get()) {
            // Set in both cases, as an earlier pass from the other side may have left the animator
            // turned to 180 degrees.
            animator->transform()->setLocalEulerAngles({0.0f, dot < 0.0f ? 180.0f : 0.0f, 0.0f});
            animator->SetTrigger(BOOST_ANIMATION_KEY);
        }
    }
    TriggerBoost(character);
}

void BoostPadBehaviour::EnableBoostPad() {
    if (Engine::Collider* collider = m_Collider.get()) collider->setEnabled(true);
}

void BoostPadBehaviour::TriggerBoost(Characters::Character* character) {
    Characters::CharacterContext* context = character != nullptr ? character->GetCharacterContext() : nullptr;
    if (context == nullptr) return;
    const std::string& boostId = Characters::eCharacterStateID::BOOST.Value();
    // The cast gives null when the context has no such state or holds one of another type, and the
    // pad is then left untouched.
    auto* boost = dynamic_cast<Characters::CharacterBoostState*>(context->GetState(boostId));
    // A truck that may not boost now leaves the pad live for the next pass.
    if (boost == nullptr || !context->CanTransitionToState(boostId)) return;
    const bool boosting = context->CurrentCharacterState() == boost;
    // Contact with the pad that is already the source must not boost again, whereas a second pad
    // may take over from the first.
    if (boosting && boost->CurrentBoostPad() == this) return;
    if (Engine::Collider* collider = m_Collider.get()) collider->setEnabled(false);
    // The source is set before the boost begins, because the boost state reads its heading from
    // this pad.
    boost->SetCurrentBoostPad(this);
    // A truck already in the boost state is boosted again in place from the new pad; otherwise the
    // context switches it into that state.
    if (boosting)
        boost->TriggerBoost();
    else
        context->SetState(boostId);
}

}  // namespace KOVA::WorldObjects
