// A world object's sounds: one of a list drawn at random per trigger (through
// the game audio's cooldown by tag when asked), and a tagged begin-loop-end
// looping sound that a trigger starts unless it already plays. Triggers come
// from the object's states, and as set from arming and disarming; the loop
// stops when the behaviour is disarmed or cleaned up, as set.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace RXN {

class SFXBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<SFXBehaviour>& fields);

private:
    void StopLoop();

    std::vector<std::string> m_RandomSFXs;  // one drawn per trigger
    bool m_PlaySFXOnActivate = true;
    bool m_PlaySFXOnDeactivate = false;
    float m_Volume = 1.0f;
    bool m_UseCooldown = false;   // through the game audio's cooldown (with a tag)
    std::string m_CooldownTag;    // the cooldown's key
    float m_CooldownTime = 0.0f;  // seconds between two plays under the tag
    bool m_LoopSFX = false;
    std::string m_SFXTag;
    std::string m_SFXLoopStart;
    std::string m_SFXLoop;
    std::string m_SFXLoopEnd;
    bool m_LoopWithinZone = false;  // the tagged loop is this behaviour's to stop
    bool m_StopLoopingSFXOnDeactivate = true;
    bool m_StopLoopingSFXOnCleanUp = true;
};

}  // namespace RXN
