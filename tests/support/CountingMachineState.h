// A game state that counts its starts and updates, for tests that watch
// whether and how often a mode's state machine enters and drives a state.
#pragma once

#include <string_view>

#include "game/framework/states/MachineState.h"

namespace EngineTesting {

class CountingMachineState : public Tamsel::Racing::MachineState {
public:
    CountingMachineState() = default;
    explicit CountingMachineState(std::string_view id) { SetStateID(id); }

    void StartState() override {
        MachineState::StartState();
        ++Starts;
    }
    void UpdateState(float deltaTime) override {
        MachineState::UpdateState(deltaTime);
        ++Updates;
    }

    int Starts = 0;   // times the state started
    int Updates = 0;  // updates it received
};

}  // namespace EngineTesting
