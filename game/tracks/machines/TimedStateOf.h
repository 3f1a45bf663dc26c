// A state of a machine family that ends by itself after a set time: the
// family's own state base with the countdown of a timed state, advanced by
// the frame times of its context's updates.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

template <typename StateBase>
class TimedStateOf : public StateBase {
public:
    float StateDuration() const { return m_StateDuration; }
    void SetStateDuration(float seconds) { m_StateDuration = seconds; }
    const ManualUpdateTimer& StateTimer() const { return m_StateTimer; }

    /// The timer's end ends the state.
    void Initialize(MachineContext* context) override {
        StateBase::Initialize(context);
        m_StateTimer.OnDone = [this] { this->EndState(); };
    }
    /// Starts the countdown of StateDuration seconds.
    void StartState() override {
        StateBase::StartState();
        m_StateTimer.Start(m_StateDuration);
    }
    /// Counts down; when time runs out the state ends within this update.
    void UpdateState(float deltaTime) override {
        StateBase::UpdateState(deltaTime);
        m_StateTimer.UpdateTimer(deltaTime);
    }
    void CleanUp() override {
        StateBase::CleanUp();
        m_StateTimer.OnDone = nullptr;
    }

    /// Defined where the families are registered (SpecialPieceTypes.cpp).
    static void DescribeFields(Engine::FieldTable<TimedStateOf>& fields);

protected:
    float m_StateDuration = 0.0f;          // seconds until the state ends
    ManualUpdateTimer m_StateTimer{0.0f};  // the countdown
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
