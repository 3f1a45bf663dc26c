// The builder's state ids and the base of every builder state.
// A builder state's id is written in the scene as the text of an
// eBuilderModeStateID value; Initialize binds the state to its context and
// makes that text the id the context switches by. Every builder state also
// hears when the game starts (the grid is loaded).
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class BuilderModeContext;

class eBuilderModeStateID final : public Types::TypeSafeEnumOf<eBuilderModeStateID> {
public:
    TAMSEL_ENUM_VALUE(INACTIVE);
    TAMSEL_ENUM_VALUE(START);
    TAMSEL_ENUM_VALUE(INTRO);
    TAMSEL_ENUM_VALUE(PLAY);
    TAMSEL_ENUM_VALUE(END);
    TAMSEL_ENUM_VALUE(PAINTING);
    TAMSEL_ENUM_VALUE(CAR_TRAY);
    TAMSEL_ENUM_VALUE(CAR_CAMERA);
    TAMSEL_ENUM_VALUE(TRACK_CAMERA);
    TAMSEL_ENUM_VALUE(RACE_VALIDATION);
    TAMSEL_ENUM_VALUE(SAVE_MAP);
    TAMSEL_ENUM_VALUE(RACING_SELECTION);
    TAMSEL_ENUM_VALUE(FTUX_PLAY);
    TAMSEL_ENUM_VALUE(FTUX_INTRO);
    TAMSEL_ENUM_VALUE(PUZZLE_TUTORIAL);

private:
    TAMSEL_ENUM_CLASS(eBuilderModeStateID);
};

class BuilderModeState : public MachineState {
public:
    /// Binds the state to its context; its id becomes m_BuilderModeStateID,
    /// which must name an eBuilderModeStateID value (InvalidCastException).
    void Initialize(MachineContext* context) override;
    /// Refuses a state id typed into the generic text field.
    void OnValidate() override;
    /// Called on every builder state when the game starts; nothing here.
    virtual void OnGameStart() {}

    /// The owning context as a builder context, or null.
    BuilderModeContext* CurrentBuilderModeContext() const;
    const std::string& BuilderModeStateID() const { return m_BuilderModeStateID; }
    void SetBuilderModeStateID(const eBuilderModeStateID& id) { m_BuilderModeStateID = id.Value(); }

    static void DescribeFields(Engine::FieldTable<BuilderModeState>& fields);

protected:
    /// Hides the default UI and empties and closes every tray: the states
    /// whose popup stands over the track.
    void HideBuildingUI() const;

    std::string m_BuilderModeStateID;  // the eBuilderModeStateID text, set in the scene
};

}  // namespace Tamsel::Racing
