// The app-wide service behind the likes of shared tracks.
// Stand-in: the like scoring of shared tracks and the quality grade of a saved track.
// It is only what start-up relies on so far: the service itself, created and
// registered with the other app-wide racing services; its initialisation and
// clean-up do nothing.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing::Grids {
class StageData;
}
namespace Tamsel::Racing {

class RacePath;

class LikeManager : public IRacingService {
public:
    LikeManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::LikeManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::LikeManager; }
    void Initialize() override {}
    void CleanUp() override {}
    /// Grades a saved track by its race path and writes the grade with its
    /// record; here the record keeps the grade it has.
    void SetMapQuality(Grids::StageData* /*stageData*/, const RacePath* /*validRacePath*/) {}
};

}  // namespace Tamsel::Racing
