// The two orders in which a scene's services are brought up and torn down:
// services are initialised by ascending initialisation priority and cleaned
// up by ascending clean-up priority. Each service reports one value of each
// for its whole life.
#pragma once

#include <utility>

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

// clang-format off
#define RACING_SERVICE_INITIALIZATION_PRIORITY_LIST(X)                                                                \
    X(MaterialDuplicator, 0)                                                                                          \
    X(GridObjectManager, 1) X(GridSizeDataManager, 2) X(VehicleManager, 3) X(CollisionManager, 4)                     \
        X(RaceConfigurationManager, 5) X(GridHandler, 6) X(Grid, 7) X(StadiumLoader, 8) X(GridLoader, 9)              \
            X(StageTouchManager, 10) X(GridHint, 11) X(VFXHandler, 12) X(BuilderModeContext, 13)                      \
                X(RacingModeContext, 14) X(EndlessRunnerModeContext, 15) X(MonsterTruckStadiumModeContext, 16)        \
                    X(PuzzleModeContext, 17) X(BenchmarkModeContext, 18) X(GarbageZone, 19) X(FinishLineManager, 20)  \
                        X(GridObjectReplacementHandler, 21) X(StageScreenshotHandler, 22)                             \
                            X(SuperchargedTrackBoltsManager, 23) X(TimersHandler, 24) X(AIManager, 25)                \
                                X(TrackPropsManager, 26) X(TerrainPool, 27) X(ValidatedTimeService, 28)               \
                                    X(VehicleProgressionManager, 29) X(ChallengeProgressionManager, 30)               \
                                        X(FtuxController, 31) X(VehicleStatsTracker, 32) X(PuzzleSolutionManager, 33) \
                                            X(UndoRedoManager, 34) X(Telemetry, 35) X(ToyboxManager, 36)              \
                                                X(TrackSharingManager, 37) X(LikeManager, 38) X(SeasonalService, 39)
// clang-format on

// clang-format off
#define RACING_SERVICE_CLEAN_UP_PRIORITY_LIST(X)                                                                   \
    X(VFXHandler, 0)                                                                                               \
    X(BuilderModeContext, 1) X(EndlessRunnerModeContext, 2) X(MonsterTruckStadiumModeContext, 3)                   \
        X(RacingModeContext, 4) X(PuzzleModeContext, 5) X(BenchmarkModeContext, 6) X(RaceConfigurationManager, 7)  \
            X(GridObjects, 8) X(GridLoader, 9) X(GridHandler, 10) X(Grid, 11) X(StadiumLoader, 12)                 \
                X(CollisionManager, 13) X(VehicleManager, 14) X(UndoRedoManager, 15) X(GridObjectManager, 16)      \
                    X(GridHint, 17) X(StageTouchManager, 18) X(LiquidVisualHandler, 19) X(FinishLineManager, 20)   \
                        X(GridObjectReplacementHandler, 21) X(StageScreenshotHandler, 22) X(AIManager, 23)         \
                            X(TrackPropsManager, 24) X(TerrainPool, 25) X(GridSizeDataManager, 26)                 \
                                X(ValidatedTimeService, 27) X(VehicleProgressionManager, 28)                       \
                                    X(ChallengeProgressionManager, 29) X(PuzzleSolutionManager, 30)                \
                                        X(MaterialDuplicator, 31) X(FtuxController, 32) X(VehicleStatsTracker, 33) \
                                            X(Telemetry, 34) X(ToyboxManager, 35) X(TrackSharingManager, 36)       \
                                                X(LikeManager, 37) X(SeasonalService, 38)
// clang-format on

ENGINE_ENUM(eServiceInitializationPriority, int, RACING_SERVICE_INITIALIZATION_PRIORITY_LIST)
ENGINE_ENUM(eServiceCleanUpPriority, int, RACING_SERVICE_CLEAN_UP_PRIORITY_LIST)

}  // namespace Tamsel::Racing
