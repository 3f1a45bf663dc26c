// The voice-over wall: the player's car hitting it in a race speaks a line,
// then the wall stays quiet for a minute.
#pragma once

#include <string>

#include "game/tracks/collision/OneShotCollider.h"

namespace Tamsel::Racing {
class VehicleComponent;
}  // namespace Tamsel::Racing

namespace Tamsel {

class VOCollider : public OneShotCollider {
public:
    static constexpr float DISABLED_TRIGGER_TIMER = 60.0f;
    static constexpr float VO_TIMER_DELAY = 0.5f;

    VOCollider() : OneShotCollider(DISABLED_TRIGGER_TIMER) {}

    void SetVoiceOver(std::string key) { _voOnCollision = std::move(key); }

    static void DescribeFields(Engine::FieldTable<VOCollider>& f);

protected:
    void Play(Racing::VehicleComponent& car) override;

private:
    std::string _voOnCollision;
};

}  // namespace Tamsel
