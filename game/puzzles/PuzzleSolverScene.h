// The level-design tool's scene for solving a puzzle map: a fresh grid of the
// default size, its handler, the grid-object register, the grid data (the
// map's bounds and tile size), the track loader and the race configuration,
// as the racing services; the map is placed by the loader and its race path
// validated, then the solver runs. One map at a time; Close leaves no service
// behind. The frames the loader needs are run by the caller's step.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonValue.h"
#include "game/puzzles/PuzzleSolver.h"

namespace Tamsel::Racing {

class Grid;
class GridHandler;
class GridObjectManager;
class RaceConfigurationManager;
namespace Grids {
class GridDataManager;
class GridLoader;
}  // namespace Grids

class PuzzleSolverScene {
public:
    /// The built-in resource folder of the puzzle maps.
    static constexpr std::string_view PUZZLES_FOLDER = "ChallengeMode/Jsons/Puzzles";
    static constexpr std::string_view LOG_TAG = "PuzzleSolver";
    /// Frames the loader may take to place a map.
    static constexpr int MAX_LOAD_FRAMES = 30;

    using FrameStep = std::function<void()>;

    explicit PuzzleSolverScene(FrameStep frame) : m_Frame(std::move(frame)) {}
    ~PuzzleSolverScene() { Close(); }
    PuzzleSolverScene(const PuzzleSolverScene&) = delete;
    PuzzleSolverScene& operator=(const PuzzleSolverScene&) = delete;

    /// The names of the built-in puzzle maps, in name order.
    static std::vector<std::string> BuiltInPuzzleNames();
    /// The built-in map's track table, or null (logged).
    static Json::JsonObjectPtr LoadBuiltInPuzzle(std::string_view name);

    /// Places the map on a fresh grid and validates its race path; false (logged) when it never loads.
    /// `cropped`: the grid is only as wide as the map's bounds and the pieces move with it, as the
    /// puzzle scene opens a map (the solver solves the uncropped map).
    bool Open(const Json::JsonObjectPtr& table, bool cropped = false);
    /// Solves the open map (which is left as the solver leaves it: reopen it to play it).
    SolvedPuzzle Solve() { return m_Solver.SolvePuzzle(); }
    void Close();

    PuzzleSolver& Solver() { return m_Solver; }
    GridHandler* Handler() const { return m_Handler; }
    GridObjectManager* GridObjects() const { return m_GridObjects; }
    RaceConfigurationManager* Race() const { return m_Race.get(); }

private:
    FrameStep m_Frame;
    PuzzleSolver m_Solver;
    Grid* m_Grid = nullptr;
    GridHandler* m_Handler = nullptr;
    GridObjectManager* m_GridObjects = nullptr;
    std::shared_ptr<Grids::GridDataManager> m_Data;
    std::shared_ptr<Grids::GridLoader> m_Loader;
    std::shared_ptr<RaceConfigurationManager> m_Race;
};

}  // namespace Tamsel::Racing
