// What the track files and the track loader ask of the scene's stage, which
// lives above the grid: its id, a track handed to it directly, how it
// initializes a new grid object, its new-grid setups, the state of the race
// path, the shared-world roster and its level-of-detail setting. The stage registers itself in
// RacingServices under this interface while it runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Racing {
class GridObject;
class LODSetting;
class NewGridSetupDataAsset;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class StageData;

class IGridStage {
public:
    virtual ~IGridStage() = default;

    virtual const std::string& GridStageId() const = 0;
    /// The track table handed to the scene as text (stage id "CustomMapStage"), or null.
    virtual Json::JsonObjectPtr GridCustomMap() const = 0;
    /// Initializes a new grid object with the scene's settings and registers it when asked.
    virtual void InitializeStageGridObject(GridObject* gridObject, bool registerToManager) = 0;
    /// The setups of a new track's start piece, or null.
    virtual const NewGridSetupDataAsset* GridSetups() const = 0;
    /// Whether the race path of the current track is valid.
    virtual bool IsGridRaceValid() const = 0;
    /// The lap count a race on the current track gets.
    virtual int GridMaxLaps() const = 0;
    /// The shared-world roster's record of that id, or null.
    virtual const StageData* FindWorldwideMap(std::string_view stageId) const = 0;
    /// The level-of-detail setting the scene's grid objects copy, or null.
    virtual const LODSetting* GridLODSetting() const { return nullptr; }
};

}  // namespace Tamsel::Racing::Grids
