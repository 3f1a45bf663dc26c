// The state machines of a machine piece (the catapult's cycle, the gorilla,
// the shark), driven with the grid's frames: started when the piece is placed,
// and again when the race path is validated and when a race starts; in the
// builder's tray the preview runs them on the engine's own frames.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing {

class MachineContext;

/// Holds the piece's state machines and drives them from the grid-object
/// hooks; in the builder's tray the machines run by themselves.
class ContextComponent : public GridObjectComponent {
public:
    static constexpr std::string_view INITIALIZE_FOR_TRAY_PARAM = "INITIALIZE_FOR_TRAY_PARAM";

    void Initialize(GridObject* gridObject) override;
    void UpdateComponent(float deltaTime) override;
    void LateUpdateComponent(float deltaTime) override;
    void OnObjectPlacedOnGrid() override;
    void OnRaceValidated() override;
    void OnRaceModeInitialized() override;
    /// The tray's preview: every machine updates itself each frame and
    /// starts on initialisation, told by "INITIALIZE_FOR_TRAY_PARAM".
    void InitializeForTray();

    std::vector<Engine::Ref<MachineContext>>& Contexts() { return m_Contexts; }

    static void DescribeFields(Engine::FieldTable<ContextComponent>& fields);

private:
    void StartContexts(bool onlyIdle);

    std::vector<Engine::Ref<MachineContext>> m_Contexts;
};

}  // namespace Tamsel::Racing
