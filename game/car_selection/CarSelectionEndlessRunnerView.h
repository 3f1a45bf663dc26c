// The endless runner's car selection: one player, no computer opponents and
// no parameters for the runner, which loads the chosen car itself.
#pragma once

#include <optional>

#include "game/car_selection/CarSelectionView.h"

namespace Tamsel::Racing {

class CarSelectionEndlessRunnerView : public CarSelectionView {
public:
    bool ShouldSpawnAI() const override { return false; }
    std::optional<ParameterDictionary> SetupAndGetCustomLoadingScreenParameters() override { return std::nullopt; }

    static void DescribeFields(Engine::FieldTable<CarSelectionEndlessRunnerView>& /*f*/) {}
};

}  // namespace Tamsel::Racing
