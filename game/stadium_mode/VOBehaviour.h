// Plays a voice-over when its state begins or ends, when the current truck
// enters its zone or when triggered; optionally only during one state of
// the stadium mode and not over the same line already playing; and can
// trigger another behaviour when the line ends.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace RXN::WorldObjects {

class VOBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    void SetVoiceOverToPlay(std::string key) { m_VoiceOverToPlay = std::move(key); }
    /// A stadium mode state id ("NONE": any state).
    void SetPlayInState(std::string stateID) { _playInState = std::move(stateID); }
    void SetPlayOn(bool activate, bool deactivate, bool withinZone) {
        m_PlayOnActivateBehaviour = activate;
        m_PlayOnDeactivateBehaviour = deactivate;
        m_PlayOnWithinZone = withinZone;
    }
    void SetSkipIfSameVOAlreadyPlaying(bool value) { m_SkipIfSameVOAlreadyPlaying = value; }
    void SetBehaviourToTriggerOnVOEnd(KOVA::WorldObjects::WorldObjectBehavior* behaviour) {
        m_BehaviourToTriggerOnVOEnd = behaviour;
    }

    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;
    void OnWithinZone(Caster* caster) override;

    /// Plays the line for `character` (null: the current truck), unless a guard says no.
    void TryPlay(KOVA::Characters::Character* character = nullptr);

    static void DescribeFields(Engine::FieldTable<VOBehaviour>& fields);

private:
    void OnVOEnded();

    bool m_PlayOnActivateBehaviour = true;
    bool m_PlayOnDeactivateBehaviour = false;
    bool m_PlayOnWithinZone = false;
    bool m_SkipIfSameVOAlreadyPlaying = false;
    std::string _playInState{"NONE"};  // the stadium state it plays in; NONE: any
    std::string m_VoiceOverToPlay;
    Engine::Ref<KOVA::WorldObjects::WorldObjectBehavior> m_BehaviourToTriggerOnVOEnd;
};

}  // namespace RXN::WorldObjects
