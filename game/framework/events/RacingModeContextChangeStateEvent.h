// The race entered a state: every race state's start dispatches one with its
// id; the race onboarding follows the race through it.
#pragma once

#include <string_view>

#include "game/framework/states/ContextChangeStateEvent.h"

namespace Tamsel::Racing {

class RacingModeContextChangeStateEvent final : public ContextChangeStateEvent {
public:
    explicit RacingModeContextChangeStateEvent(std::string_view newStateId) : ContextChangeStateEvent(newStateId) {}
};

}  // namespace Tamsel::Racing
