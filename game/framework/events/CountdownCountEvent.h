// The race countdown's tick on the game event bus: 3 when the countdown
// starts, 2 and 1 as each second passes, 0 at the start signal. The start
// gantry's lights follow it.
#pragma once

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class CountdownCountEvent final : public Utilities::BaseGameEvent {
public:
    int m_SecondsLeft = 0;  // whole seconds until the start signal

    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_SecondsLeft = 0;
    }
};

}  // namespace Tamsel::Racing
