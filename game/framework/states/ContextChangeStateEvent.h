// The base of the game events that announce a context's change of state on
// the game event bus; the racing camera's and the racing mode's change-state
// events derive from it and add their own data.
#pragma once

#include <string>
#include <string_view>

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class ContextChangeStateEvent : public Utilities::BaseGameEvent {
public:
    ContextChangeStateEvent() = default;
    explicit ContextChangeStateEvent(std::string_view newStateId) : m_NewStateID(newStateId) {}

    const std::string& NewStateID() const { return m_NewStateID; }
    /// Refills a shared instance in place.
    void SetNewStateID(std::string_view id) { m_NewStateID.assign(id.data(), id.size()); }

protected:
    std::string m_NewStateID;  // the id of the state entered
};

}  // namespace Tamsel::Racing
