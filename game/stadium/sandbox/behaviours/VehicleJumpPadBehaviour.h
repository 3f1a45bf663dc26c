// A jump ramp of the arena. When the truck enters its zone (or another
// behaviour triggers it), the ramp switches its entrance off, takes the truck
// off navigation and pulls it onto its anchor with a short tween (never
// longer than a second), then plays the jump sequence on its director: the
// boost sequence at full speed when the truck arrived boosting, the normal
// one at 0.8 otherwise. The sequence's signals play the take-off sound, the
// landing smoke and the landing sound. When the director stops, the truck is
// put back under the characters' anchor with its agent on, in its end state,
// and drives on at the speed it arrived with. The sequence's signals reach
// the ramp by name ("PlayJumpRampSFX", "TriggerRampEndFX",
// "TriggerSmokeLandingVFX") when its director sits on the ramp's node.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/stadium/sandbox/behaviours/NavigateToBehaviour.h"

namespace KOVA::WorldObjects {

class VehicleJumpPadBehaviour : public NavigateToBehaviour, public Engine::INotificationReceiver {
public:
    static constexpr float MAX_TWEEN_DURATION = 1.0f;
    /// The director's playback speed for a boosted and for a normal arrival.
    static constexpr float BOOST_TIMELINE_SPEED = 1.0f;
    static constexpr float NORMAL_TIMELINE_SPEED = 0.8f;

    // Scene data (tests set it before Initialize).
    void SetForceEndCurrentState(bool value) { m_ForceEndCurrentState = value; }
    void SetEnableNavigationOnEnd(bool value) { m_EnableNavigationOnEnd = value; }
    void SetResetParentAnchorOnEnd(bool value) { m_ResetParentAnchorOnEnd = value; }
    void SetEndCharacterState(std::string stateId) { m_EndCharacterState = std::move(stateId); }
    void SetEntranceCollider(Engine::Collider* collider) { m_EntranceCollider = collider; }
    Engine::Collider* EntranceCollider() const { return m_EntranceCollider.get(); }
    void SetCharacterAnchor(Engine::Transform* anchor) { m_CharacterAnchor = anchor; }
    Engine::Transform* CharacterAnchor() const { return m_CharacterAnchor.get(); }
    void SetTimeline(Engine::Director* director) { m_Timeline = director; }
    Engine::Director* Timeline() const { return m_Timeline.get(); }
    void SetNormalTimeline(std::shared_ptr<Engine::SequenceAsset> asset) { m_NormalTimeline = std::move(asset); }
    void SetBoostTimeline(std::shared_ptr<Engine::SequenceAsset> asset) { m_BoostTimeline = std::move(asset); }
    void SetBehaviourToTriggerOnTimelineDone(WorldObjectBehavior* behaviour) {
        m_BehaviourToTriggerOnTimelineDone = behaviour;
    }
    void SetJumpSounds(std::string rampSFX, std::string endSFX) {
        m_CharacterJumpRampSFX = std::move(rampSFX);
        m_CharacterJumpEndSFX = std::move(endSFX);
    }
    void AddSmokeLandingParticles(Engine::ParticleSystem* system) { m_SmokeLandingParticles.emplace_back(system); }

    // What the last jump saw.
    float PreSpeed() const { return m_PreSpeed; }
    bool IsInBoost() const { return m_IsInBoost; }
    /// The pull onto the anchor is running.
    bool IsPulling() const { return m_MoveToSequence.IsActive(); }
    /// The seconds the last pull onto the anchor was given.
    float MoveToDuration() const { return m_MoveToDuration; }

    void Initialize(WorldObjectContext* context) override;
    void CleanUp() override;
    void OnWithinZone(Caster* caster) override;
    void TriggerBehavior() override;
    void AuthoringProblems(std::vector<std::string>& problems) const override;

    // Called by the jump sequence's signals.
    /// Stops the truck's engine sounds and plays the take-off sound.
    void PlayJumpRampSFX();
    /// Plays the landing smoke and sound and resumes the truck's engine sounds.
    void TriggerRampEndFX();
    /// Plays every landing particle system.
    void TriggerSmokeLandingVFX();
    /// A signal of the director's sequence, by the name of the call it makes.
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<VehicleJumpPadBehaviour>& fields);

protected:
    virtual void KillMoveToSequence();
    virtual void OnMoveToCompleted();
    /// Hands the truck back: its parent, its agent, its end state; the entrance on again.
    virtual void EndBehaviour();
    virtual void OnAllTimelineDone();

private:
    void MoveToAnchor(Characters::Character* character);
    void OnTimelineStopped(Engine::Director* director);
    void StopListening();
    Characters::CharacterService* CharacterService() const;
    Characters::Character* CurrentCharacter() const;
    void SetEntranceActive(bool active);

    bool m_ForceEndCurrentState = false;
    bool m_EnableNavigationOnEnd = true;
    bool m_ResetParentAnchorOnEnd = true;
    std::string m_EndCharacterState = "IDLE";
    Engine::Ref<Engine::Collider> m_EntranceCollider;
    Engine::Ref<Engine::Transform> m_CharacterAnchor;
    Engine::Ref<Engine::Director> m_Timeline;
    std::shared_ptr<Engine::SequenceAsset> m_NormalTimeline;
    std::shared_ptr<Engine::SequenceAsset> m_BoostTimeline;
    Engine::Ref<WorldObjectBehavior> m_BehaviourToTriggerOnTimelineDone;
    std::string m_CharacterJumpRampSFX;
    std::string m_CharacterJumpEndSFX;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_SmokeLandingParticles;

    float m_PreSpeed = 0.0f;        // the truck's navigation speed on arrival
    bool m_IsInBoost = false;       // it arrived in BOOST
    float m_MoveToDuration = 0.0f;  // seconds of the last pull
    Engine::Tweening::Sequence m_MoveToSequence;
    Engine::Ref<Characters::CharacterService> m_JumpCharacterService;
    bool m_ListeningToTimeline = false;
};

}  // namespace KOVA::WorldObjects
