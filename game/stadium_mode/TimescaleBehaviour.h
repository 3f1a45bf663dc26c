// Slow motion and back: sets the game's time scale through the time-scale
// service when triggered (or resets it to 1), and gives normal time back at
// once when the truck inside its zone is cancelled.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace Tamsel {

class TimescaleBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    void SetResetTimescale(bool value) { m_ResetTimescale = value; }
    void SetTimescale(float target, float easeDuration) {
        m_TimescaleTarget = target;
        m_TimescaleEaseDuration = easeDuration;
    }

    void TriggerBehavior() override;
    void OnZoneCancelled(Caster* caster) override;

    static void DescribeFields(Engine::FieldTable<TimescaleBehaviour>& fields);

private:
    bool m_ResetTimescale = false;  // back to 1 instead of the target
    float m_TimescaleTarget = 1.0f;
    float m_TimescaleEaseDuration = 0.0f;  // seconds
};

}  // namespace Tamsel
