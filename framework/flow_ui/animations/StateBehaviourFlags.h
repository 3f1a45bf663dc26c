// Which calls of a state behaviour do something: a set of bits, one per call
// (the value 1 is no flag). In documents a combination is written as its
// number (6 = OnStateEnter and OnStateExit).
#pragma once

#include <utility>  // EnumNames.h uses std::in_range

#include "engine/content/EnumNames.h"

namespace Tamsel::Animations {

#define TAMSEL_STATE_BEHAVIOUR_FLAGS(X) \
    X(None, 0)                          \
    X(OnStateEnter, 2)                  \
    X(OnStateExit, 4)                   \
    X(OnStateIK, 8)                     \
    X(OnStateMove, 16)                  \
    X(OnStateUpdate, 32)                \
    X(OnStateMachineEnter, 64)          \
    X(OnStateMachineExit, 128)          \
    X(OnStateTransitionInEnded, 256)    \
    X(OnStateTransitionOutStarted, 512)
ENGINE_ENUM(StateBehaviourFlags, int, TAMSEL_STATE_BEHAVIOUR_FLAGS)

constexpr StateBehaviourFlags operator|(StateBehaviourFlags a, StateBehaviourFlags b) {
    return static_cast<StateBehaviourFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr StateBehaviourFlags operator&(StateBehaviourFlags a, StateBehaviourFlags b) {
    return static_cast<StateBehaviourFlags>(static_cast<int>(a) & static_cast<int>(b));
}
/// True when every bit of `flag` is set in `flags` (and `flag` has one).
constexpr bool HasFlag(StateBehaviourFlags flags, StateBehaviourFlags flag) {
    return static_cast<int>(flag) != 0 && (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace Tamsel::Animations
