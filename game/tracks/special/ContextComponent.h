// The holder of a piece's state machines: it initialises them with the grid
// object, advances them with the stage's frame time (so they stop while the
// race is paused), starts them when the piece is placed, and restarts them
// after every race validation and when the race begins. In the builder's
// tray the machines run by themselves on the engine's frames.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing {

class MachineContext;

class ContextComponent : public GridObjectComponent {
public:
    static constexpr std::string_view INITIALIZE_FOR_TRAY_PARAM = "INITIALIZE_FOR_TRAY_PARAM";

    /// The base, then every machine initialised without parameters.
    void Initialize(GridObject* gridObject) override;
    /// The tray's preview: every machine updates itself and starts on its initialisation, which is
    /// given INITIALIZE_FOR_TRAY_PARAM.
    void InitializeForTray();
    void UpdateComponent(float deltaTime) override;
    void LateUpdateComponent(float deltaTime) override;
    /// The base, then every machine without a current state starts.
    void OnObjectPlacedOnGrid() override;
    /// Every machine starts again from its initial state.
    void OnRaceValidated() override;
    void OnRaceModeInitialized() override;

    std::vector<Engine::Ref<MachineContext>>& Contexts() { return m_Contexts; }

    static void DescribeFields(Engine::FieldTable<ContextComponent>& f);

private:
    void StartContexts(bool onlyIdle);

    std::vector<Engine::Ref<MachineContext>> m_Contexts;
};

}  // namespace Tamsel::Racing
