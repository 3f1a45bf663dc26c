// STATS: the stats panel is out, the nameplate shows and the edges hide,
// the camera moves to its close-up; the back button closes the panel and
// returns to the state before.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/showroom/CarShowroomState.h"

namespace Tamsel::Racing {

class CarShowroomStatsButton;

class CarShowroomStatsState : public CarShowroomState {
public:
    std::vector<Engine::Ref<CarShowroomStatsButton>> m_StatsButtons;  // set in the scene

    /// The base's, then every stats button with an empty text.
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void ShowStateUI() override;
    /// The camera reset, then the stats panel toggled back.
    void OnBackButtonFired() override;
    /// Also cleans every stats button up.
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<CarShowroomStatsState>& f);
};

}  // namespace Tamsel::Racing
