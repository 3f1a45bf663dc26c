/*
 * Chooses an engine sound from the agent's speed after each update and asks the audio manager to
 * cross-fade to it. LateUpdateController takes the speed, ChooseSFXState compares it with two
 * remembered speeds, and PlaySFXState builds the request from the old tag and a new one.
 * StopAllSFX sends a request with the old tag alone, forgets the state and leaves the controller
 * inactive.
 */
#include "game/stadium/sandbox/characters/VehicleSFXController.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/core/naming/ContentNames.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"

namespace KOVA::Characters {

RALLUX_CONTENT_NAMES(Sound, "KOVA_Car_ChaseIdle", "KOVA_Car_ChaseGo", "KOVA_Car_ChaseSlower");

using Tamsel::Racing::RXAudioManager;

void VehicleSFXController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    if (character == nullptr) return;
    // The name becomes part of each tag, which keeps the loops of different characters apart.
    m_CharacterLoopingTag = std::string(CharacterNameOf(character->CharacterName()));
    m_NavigationController = character->GetCharacterController<NavigationController>();
    m_CharacterSpeedController = character->GetCharacterController<CharacterSpeedController>();
}

void VehicleSFXController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_NavigationController.reset();
    m_CharacterSpeedController.reset();
    // Cuts the sound without a fade. It needs just the tag and the truck's own object, so the
    // references above can go first.
    StopAllSFX(false);
}

// The sound is stopped before the base class tears down, because a 3D request still needs the game
// object.
void VehicleSFXController::OnDestroy() {
    StopAllSFX(false);
    BaseCharacterController::OnDestroy();
}

bool VehicleSFXController::HasAudioManager() const { return !RXAudioManager::IsInstanceNull(); }

void VehicleSFXController::CrossFade(const SFXData& data) { RXAudioManager::Instance()->CrossFadeVehicleSFX(data); }

void VehicleSFXController::LateUpdateController(float /*deltaTime*/) {
    if (!m_IsActive) return;
    const Character* character = m_Character.get();
    if (character == nullptr || !character->IsCurrentCharacter() ||
        character->CharacterName() == eCharacterName::NONE) {
        // Limits the stop to the first frame in which the truck is not current; after it the state
        // is NONE.
        if (m_CurrentVehicleSFXState != eVehicleSFXState::NONE) {
            StopAllSFX(true);
            m_IsActive = true;  // heard again once it is the current character
        }
        m_ForceBoostSFX = false;
        return;
    }
    const NavigationController* navigation = m_NavigationController.get();
    const Engine::NavMeshAgent* agent = navigation != nullptr ? navigation->Agent() : nullptr;
    if (agent == nullptr) return;
    const eCharacterStateID& state = character->CurrentStateID();
    // In other states the method leaves the present loop playing and the remembered speeds as they
    // were.
    if (!(state == eCharacterStateID::IDLE || eCharacterStateID::IsCharacterMoving(state) || m_BypassStateCheck))
        return;
    m_CurrentMagnitude = agent->velocity().magnitude();
    ChooseSFXState();
    m_LastFrameMagnitude = m_CurrentMagnitude;
}

// m_LastMagnitude is the speed at the last choice, m_LastFrameMagnitude that of the frame before.
// Speeds of 3 and then 5 both give MOVE and remember 5. A drop to 4, if above SLOW_FX_THRESHOLD,
// matches no branch and MOVE plays on. Below the threshold SLOW starts and the lower speed is
// remembered, so speeding up again gives MOVE. The first frame at 0 still counts as SLOW, the
// second as IDLE. Forced idle wins over forced move.
void VehicleSFXController::ChooseSFXState() {
    const float speed = m_CurrentMagnitude;
    if (m_ForceIdleSFX) {
        m_LastMagnitude = 0.0f;
        PlaySFXState(eVehicleSFXState::IDLE);
    } else if (m_ForceMoveSFX || (speed != 0.0f && speed > m_LastMagnitude)) {
        m_LastMagnitude = speed;
        PlaySFXState(eVehicleSFXState::MOVE);
    } else if (speed <= SLOW_FX_THRESHOLD && m_LastFrameMagnitude != 0.0f) {
        m_LastMagnitude = speed;
        PlaySFXState(eVehicleSFXState::SLOW);
    } else if (speed == 0.0f && m_LastFrameMagnitude == 0.0f) {
        m_LastMagnitude = 0.0f;
        PlaySFXState(eVehicleSFXState::IDLE);
    }
}

// An amount of 1 or less means a single clip whose name carries no number; otherwise a random
// number, starting from 1, is appended.
std::string VehicleSFXController::WithVariant(const std::string& name, int amount) {
    if (amount <= 1) return name;
    return name + std::to_string(Engine::Random::Range(1, amount));
}

void VehicleSFXController::PlaySFXState(eVehicleSFXState state) {
    // Lets ChooseSFXState ask for the same state frame after frame without restarting the loop.
    // Without an audio manager the state is left unchanged, so the request is made again later.
    if (!HasAudioManager() || state == m_CurrentVehicleSFXState) return;
    SFXData data;
    // Taken before m_CurrentSFXTag is overwritten below, so the manager knows which loop to fade
    // out.
    data.PreviousSFXTag = m_CurrentSFXTag;
    int* suffix = nullptr;
    std::string_view format;
    switch (state) {
        case eVehicleSFXState::IDLE:
            suffix = &m_CurrentIdleSFXTagSuffix;
            format = VEHICLE_IDLE_SFX_TAG;
            data.BeginSFX = m_IdleStartSFX;
            data.LoopSFX = m_IdleLoopSFX;
            break;
        case eVehicleSFXState::SLOW:
            suffix = &m_CurrentSlowSFXTagSuffix;
            format = VEHICLE_SLOW_SFX_TAG;
            data.LoopSFX = m_SlowSFX;
            break;
        case eVehicleSFXState::MOVE:
            suffix = &m_CurrentMoveSFXTagSuffix;
            format = VEHICLE_MOVE_SFX_TAG;
            // The looping set has separate start, loop and end clips; otherwise one clip serves as
            // the loop.
            if (m_IsLoopingGOSfx) {
                data.BeginSFX = m_UseSFXAmount ? WithVariant(m_LoopingStartMoveSFX, m_LoopingStartMoveSFXAmount)
                                               : m_LoopingStartMoveSFX;
                data.LoopSFX = m_LoopingLoopMoveSFX;
                data.EndSFX =
                    m_UseSFXAmount ? WithVariant(m_LoopingEndMoveSFX, m_LoopingEndMoveSFXAmount) : m_LoopingEndMoveSFX;
            } else {
                data.LoopSFX = m_MoveSFX;
            }
            break;
        case eVehicleSFXState::NONE:
            return;
    }
    // Worked out before the current state is replaced, since it depends on the state being left.
    const bool leavingSlow = m_CurrentVehicleSFXState == eVehicleSFXState::SLOW && state != eVehicleSFXState::SLOW;
    // The number in the tag changes with each use of a state and wraps at MAX_SUFFIX, so a MOVE
    // loop started while an earlier one still fades out gets a tag of its own.
    m_CurrentSFXTag = Tamsel::Format(format, m_CharacterLoopingTag, *suffix);
    m_CurrentVehicleSFXState = state;
    data.SFXTag = m_CurrentSFXTag;
    data.FadeInTime = DEFAULT_CROSS_FADE_TIME;
    data.FadeOutTime = leavingSlow ? SLOW_FADE_OUT_TIME : DEFAULT_CROSS_FADE_TIME;
    data.SFXObject = m_Use3DSFX ? gameObject() : nullptr;
    CrossFade(data);
    *suffix = (*suffix + 1) % MAX_SUFFIX;
}

void VehicleSFXController::StopAllSFX(bool fadeOut) {
    // LateUpdateController does nothing from here on until the flag is raised again.
    m_IsActive = false;
    m_LastStopFaded = fadeOut;
    // An empty tag means that no loop was requested since the last stop, so there is nothing to
    // fade.
    if (HasAudioManager() && !m_CurrentSFXTag.empty()) {
        SFXData data;
        data.PreviousSFXTag = m_CurrentSFXTag;
        // A 3D loop is stopped under the truck's node that plays it; without
        // it the request would take the 2D path and leave the loop playing.
        data.SFXObject = m_Use3DSFX ? gameObject() : nullptr;
        data.FadeInTime = 0.0f;
        data.FadeOutTime = fadeOut ? DEFAULT_CROSS_FADE_TIME : 0.0f;
        CrossFade(data);
    }
    // With the state back at NONE, the next choice is not mistaken for a repeat, and with zero
    // speeds a standing truck starts in IDLE.
    m_CurrentSFXTag.clear();
    m_CurrentMagnitude = 0.0f;
    m_LastMagnitude = 0.0f;
    m_LastFrameMagnitude = 0.0f;
    m_CurrentVehicleSFXState = eVehicleSFXState::NONE;
}

// Covers the clip names and the switches that select among them; tags, speeds and the current
// state are runtime values and stay out.
void VehicleSFXController::DescribeFields(Engine::FieldTable<VehicleSFXController>& fields) {
    fields.Field("m_Use3DSFX", &VehicleSFXController::m_Use3DSFX);
    fields.Field("m_IdleStartSFX", &VehicleSFXController::m_IdleStartSFX);
    fields.Field("m_IdleLoopSFX", &VehicleSFXController::m_IdleLoopSFX);
    fields.Field("m_IsLoopingGOSfx", &VehicleSFXController::m_IsLoopingGOSfx);
    fields.Field("m_MoveSFX", &VehicleSFXController::m_MoveSFX);
    fields.Field("m_LoopingStartMoveSFX", &VehicleSFXController::m_LoopingStartMoveSFX);
    fields.Field("m_LoopingLoopMoveSFX", &VehicleSFXController::m_LoopingLoopMoveSFX);
    fields.Field("m_LoopingEndMoveSFX", &VehicleSFXController::m_LoopingEndMoveSFX);
    fields.Field("m_UseSFXAmount", &VehicleSFXController::m_UseSFXAmount);
    fields.Field("m_LoopingStartMoveSFXAmount", &VehicleSFXController::m_LoopingStartMoveSFXAmount);
    fields.Field("m_LoopingEndMoveSFXAmount", &VehicleSFXController::m_LoopingEndMoveSFXAmount);
    fields.Field("m_SlowSFX", &VehicleSFXController::m_SlowSFX);
}

}  // namespace KOVA::Characters
