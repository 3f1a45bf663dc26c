// The builder screen's visit report: the builder-mode telemetry, fed with
// what it reads of the builder scene (its snapped pieces and their trays per
// theme, the tiles, the tray tabs, how the builder was left, the saved
// track's edit count) and with the builder's own events it cannot hear from
// below (undo, the track-name generator).
#pragma once

#include "game/telemetry/BuilderModeTelemetry.h"

namespace Tamsel::Racing {

class BuilderSceneView;
namespace BuilderMode::UndoRedo {
class UndoGameEvent;
}
namespace SlotMachine {
class NameSlotMachineEditGameEvent;
}

class BuilderVisitTelemetry final : public Events::BuilderModeTelemetry {
public:
    explicit BuilderVisitTelemetry(BuilderSceneView* view);
    ~BuilderVisitTelemetry() override;

    void Clean() override;

    /// The builder scene as the report reads it when the screen closes.
    static BuilderGrid ReadBuilderGrid(const BuilderSceneView* view);
    /// Records where the builder was entered from (the view it was opened
    /// from); a screen without an entry point of its own keeps the previous one.
    static void RecordEntryPoint(std::string_view fromViewKey);

private:
    void HandleUndo(BuilderMode::UndoRedo::UndoGameEvent& event);
    void HandleNameGenerator(SlotMachine::NameSlotMachineEditGameEvent& event);
    void RemoveBuilderHandlers();
};

}  // namespace Tamsel::Racing
