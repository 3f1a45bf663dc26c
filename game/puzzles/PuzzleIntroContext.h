// The puzzle intro's machine: the steps that present a puzzle before the
// player gets control (the car appearing on the start piece, the camera's
// way over the rising island to the end piece and its token, the tray
// growing in). The puzzle scene's INTRO state initialises it, enters
// START_PIECE, drives it and cleans it up; the skip button brings every step
// to its end look and goes to END, except during the first puzzle's
// onboarding. Its steps and their links come from the scene.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class BuilderModeContext;
class DynamicCameraHandler;

class ePuzzleIntroStateID final : public Types::TypeSafeEnumOf<ePuzzleIntroStateID> {
public:
    TAMSEL_ENUM_VALUE(INITIALIZATION);
    TAMSEL_ENUM_VALUE(START_PIECE);
    TAMSEL_ENUM_VALUE(CAMERA_PATH);
    TAMSEL_ENUM_VALUE(FINISH_LINE);
    TAMSEL_ENUM_VALUE(FINAL);
    TAMSEL_ENUM_VALUE(END);

private:
    TAMSEL_ENUM_CLASS(ePuzzleIntroStateID);
};

class PuzzleIntroContext : public MachineContext {
public:
    /// The onboarding step at which the intro cannot be skipped (the first puzzle).
    static constexpr int UNSKIPPABLE_FTUX_STEP = 40;

    /// Every step brought to its end look (list order), then END, the default
    /// framing back and the terrain sound stopped; nothing during the first
    /// puzzle's onboarding. True when it skipped.
    bool SkipIntro();
    /// The builder camera framed with a copy of its current data whose zoom multiplier is `zoomLevel`.
    void SetupZoom(float zoomLevel);
    /// The builder camera framed with its default data again.
    void RevertZoom();

    /// The scene's builder context, or null.
    static BuilderModeContext* Builder();
    /// The builder's camera framing, or null.
    static DynamicCameraHandler* Camera();
    /// The current onboarding step, or -1 without an onboarding controller.
    static int CurrentFtuxStep();
    /// The onboarding is complete (or there is no onboarding controller).
    static bool IsFtuxCompleted();

    static void DescribeFields(Engine::FieldTable<PuzzleIntroContext>& fields);
};

/// The base of every intro step: its scene id becomes the state id.
class PuzzleIntroState : public MachineState {
public:
    /// Binds the context; the id becomes m_PuzzleIntroStateID (InvalidCastException when it names no value).
    void Initialize(MachineContext* context) override;
    /// Brings the step to its end look at once; nothing here.
    virtual void SkipState() {}

    PuzzleIntroContext* IntroContext() const { return dynamic_cast<PuzzleIntroContext*>(Context()); }
    void SetPuzzleIntroStateID(const ePuzzleIntroStateID& id) { m_PuzzleIntroStateID = id.Value(); }

    static void DescribeFields(Engine::FieldTable<PuzzleIntroState>& fields);

protected:
    /// Active and the machine's current state.
    bool IsCurrent() const;
    std::string m_PuzzleIntroStateID;  // the ePuzzleIntroStateID text, set in the scene
};

}  // namespace Tamsel::Racing
