// Sent on the game event bus when the player wins a reward: the reward and
// its 1-based position in the reward order.
#pragma once

#include <memory>

#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

class RewardDefinition;

class RewardUnlockedGameEvent final : public Utilities::BaseGameEvent {
public:
    std::shared_ptr<Racing::RewardDefinition> RewardDefinition;
    int RewardPosition = -1;

    static void SendEvent(std::shared_ptr<Racing::RewardDefinition> reward, int position) {
        RewardUnlockedGameEvent event;
        event.RewardDefinition = std::move(reward);
        event.RewardPosition = position;
        Utilities::GameEventDispatcher::DispatchEvent(event);
    }
};

}  // namespace Tamsel::Racing
