// The states of a player's car selection context: IDLE (a plain state),
// FTUX (the guided first choice) and POST_RACE_FTUX (back leads to the main
// menu after the onboarding's first race). Each ends at once when it does
// not apply, so the chain FTUX, POST_RACE_FTUX, IDLE serves every visit.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/FlowMachineState.h"

namespace Tamsel::Racing {

class CarSelectionContext;

class eCarSelectionStateID final : public Types::TypeSafeEnumOf<eCarSelectionStateID> {
public:
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(FTUX);
    TAMSEL_ENUM_VALUE(POST_RACE_FTUX);

private:
    TAMSEL_ENUM_CLASS(eCarSelectionStateID);
};

class CarSelectionState : public FlowMachineState {
public:
    /// The state's id becomes m_CarSelectionStateID; the context is kept.
    void Initialize(MachineContext* context) override;
    CarSelectionContext* CurrentCarSelectionContext() const { return m_CarSelectionContext.get(); }

    static void DescribeFields(Engine::FieldTable<CarSelectionState>& f);

    std::string m_CarSelectionStateID{"IDLE"};  // set in the scene

protected:
    Engine::Ref<CarSelectionContext> m_CarSelectionContext;
};

/// Right after the onboarding's first free race (step 90 with the post-race
/// track selection seen) back leads to the main menu; otherwise it ends at once.
class CarSelectionPostRaceFtuxState : public CarSelectionState {
public:
    static constexpr int POST_RACE_MODE_MAIN_MENU_STEP = 90;
    static constexpr std::string_view MAIN_MENU_ACTION = "GO_TO_RX_MAIN_MENU";

    void StartState() override;

    static void DescribeFields(Engine::FieldTable<CarSelectionPostRaceFtuxState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
