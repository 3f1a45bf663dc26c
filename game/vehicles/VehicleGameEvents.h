// The game events a car raises that others listen to (its boost and pickup
// events are the power-ups', in game/framework/events): its state machine switching states, stat modifiers (a
// slowing power-up) added to and removed from it, and its unregistering.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"

namespace Tamsel::Racing {

class StatsModifiers;
class VehicleComponent;
class VehicleContext;

/// What the two stats-modifier events carry: the car and the modifier.
class VehicleStatsModifierGameEvent : public Utilities::BaseGameEvent {
public:
    VehicleComponent* Vehicle = nullptr;
    StatsModifiers* StatsModifier = nullptr;
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        Vehicle = nullptr;
        StatsModifier = nullptr;
    }
};

/// A stats modifier was added to a car (the car's stats handler refills one instance).
class VehicleStatsModifierAddedGameEvent : public VehicleStatsModifierGameEvent {};

/// A stats modifier was removed from a car (also when it was not there).
class VehicleStatsModifierRemovedGameEvent : public VehicleStatsModifierGameEvent {};

}  // namespace Tamsel::Racing
