// A stage that initialises the grid objects it is given, and nothing else:
// what the car register needs of a scene's stage, for the car tests and
// benchmarks.
#pragma once

#include <string>
#include <string_view>

#include "game/grid/GridObject.h"
#include "game/grid/files/IGridStage.h"

namespace VehicleTesting {

/// A stage that initialises the grid objects it is given, and nothing else.
class VehicleTestStage final : public Tamsel::Racing::Grids::IGridStage {
public:
    const std::string& GridStageId() const override { return m_Id; }
    Tamsel::Json::JsonObjectPtr GridCustomMap() const override { return nullptr; }
    void InitializeStageGridObject(Tamsel::Racing::GridObject* gridObject, bool registerToManager) override {
        if (gridObject != nullptr) gridObject->Initialize(nullptr, registerToManager);
    }
    const Tamsel::Racing::NewGridSetupDataAsset* GridSetups() const override { return nullptr; }
    bool IsGridRaceValid() const override { return false; }
    int GridMaxLaps() const override { return 3; }
    const Tamsel::Racing::Grids::StageData* FindWorldwideMap(std::string_view) const override { return nullptr; }

private:
    std::string m_Id = "VehicleTestStage";
};

}  // namespace VehicleTesting
