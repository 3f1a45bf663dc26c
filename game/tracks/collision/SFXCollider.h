// The sound wall: the player's car hitting it in a race plays its sound and may
// toggle a set of objects on or off, then the wall rests for five seconds.
#pragma once

#include <vector>

#include "game/audio/GameAudioEvents.h"
#include "game/tracks/collision/OneShotCollider.h"

namespace Tamsel::Racing {
class VehicleComponent;
}  // namespace Tamsel::Racing

namespace Tamsel {

class SFXCollider : public OneShotCollider {
public:
    using eEventType = Racing::Audio::RacingAudioEvents::eEventType;
    static constexpr float DISABLED_TRIGGER_TIMER = 5.0f;

    SFXCollider() : OneShotCollider(DISABLED_TRIGGER_TIMER) {}

    void SetEventToPlay(eEventType event) { m_EventToPlay = event; }
    void SetActivateObjectOnCollision(bool value) { m_ActivateObjectOnCollision = value; }
    void SetTriggerEventOnCollision(bool value) { m_TriggerEventOnCollision = value; }
    std::vector<Engine::Ref<Engine::GameObject>>& Objects() { return m_Objects; }

    static void DescribeFields(Engine::FieldTable<SFXCollider>& f);

protected:
    /// The sound, then the objects take the opposite of the first one's active flag (no objects: nothing).
    void Play(Racing::VehicleComponent& car) override;

private:
    bool m_TriggerEventOnCollision = true;
    eEventType m_EventToPlay = eEventType{};
    bool m_ActivateObjectOnCollision = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_Objects;
};

}  // namespace Tamsel
