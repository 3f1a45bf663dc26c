// The depth-first search that fills one gap of a puzzle's race path with the
// pieces of the tray, on the real grid: each tray piece is moved to every
// candidate placement in turn, accepted candidates are chained until the gap
// is closed, within 5 seconds of the shared stopwatch per gap and a limit on
// the number of pieces. A path that comes back to a crossroad it laid crosses
// it again without a piece; one that runs off the grid or into a given piece
// of the map is cut.
#pragma once

#include <vector>

#include "game/puzzles/PathfinderTypes.h"

namespace Tamsel::Racing {

class GridHandler;
class GridObjectManager;

class PuzzlePathfinder {
public:
    /// Seconds of search per gap.
    static constexpr double SEGMENT_TIME_LIMIT = 5.0;

    /// Fills `solutions` with the distinct ways of filling the gap with at most `maximumPieces`
    /// of the tray objects (which are off the grid).
    static void FindAllSegmentSolutions(std::vector<PuzzleSegmentSolutionPtr>& solutions, PuzzleSegment& segment,
                                        const std::vector<GridObject*>& availableGridObjects,
                                        GridObjectManager* gridObjectManager, const GridHandler* gridHandler,
                                        int maximumPieces);

    /// The current gap's search ran out of time (cleared when a gap's search starts).
    static inline bool s_ReachedSegmentTimeLimit = false;
    /// Search steps taken since the counter was last reset: a clock for tests and benchmarks.
    static inline long long s_SearchSteps = 0;
};

}  // namespace Tamsel::Racing
