// The builder's editing road through the app as `rallux` boots it, at
// 320 x 180 with the onboarding done: from the main menu a new track's
// builder opens, and scripted fingers on the grid and the tray place
// straights from the start piece, drop a curve on the last one (it replaces
// it), turn the curve with the rotate button, place a loose straight, drag
// it off the grid (deleted), bring it back with the undo button (the
// history redoes and the button undoes the deletion once more), delete it
// with the delete button, and carry a placed piece off the grid and back
// (it stays). The track is then raced (named on the reels, saved), the
// one-or-two-player choice is left with back, and the back button leaves
// the named track saved. Its track file, slot record and thumbnails are
// read from the data folder, and the builder opened again on the track
// shows the same pieces on the same tiles and turns, each at its tile's
// screen point. Every piece is pulled, picked up, carried and let go, and
// every button tapped, by the fingers.
//
// The run is a second launch (the first one raced, so the onboarding is
// done), and its fingers are recorded frame by frame: the input document
// tests/app/scripts/BuilderEditing.json, beside it the reopened builder's
// pieces on the screen (BuilderEditing.pieces.json), both written again with
// RALLUX_WRITE_BUILDER_EDITING=FILE. The ctest rallux.BuilderEditing
// (tests/app/builder-editing.sh) replays the document in the app and checks
// its capture at those points. Only the redo, which the builder has no
// control for, and the undo after it stay out of the document.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/builder/BuilderModeMapNamePopupView.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/ManualRotationTutorialContext.h"
#include "game/builder/NameSlotMachine.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/UndoButton.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/Tile.h"
#include "game/grid/UndoRedoManager.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"

namespace BuilderEditing {

using namespace Tamsel::Racing;
using namespace ScreenFingers;
using Tamsel::Flow::FlowManager;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using Tamsel::Racing::Utilities::GameEventListener;

constexpr const char* kStraight = "1x1_Straight";
constexpr const char* kCurve = "1x1_Curve";
// The run's fingers as an input document, and beside it the reopened builder's pieces on the screen.
constexpr const char* kDocument = "tests/app/scripts/BuilderEditing.json";
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 180;

/// A placed piece as the grid shows it: its item, its tile, its turn in whole degrees.
struct PieceAt {
    std::string item;
    int tile = -1;
    int turn = 0;
    friend bool operator<(const PieceAt& a, const PieceAt& b) {
        return std::tie(a.item, a.tile, a.turn) < std::tie(b.item, b.tile, b.turn);
    }
    friend bool operator==(const PieceAt& a, const PieceAt& b) = default;
};

std::ostream& operator<<(std::ostream& out, const PieceAt& piece) {
    return out << piece.item << "@" << piece.tile << "/" << piece.turn;
}

int Turn(const GridObject* object) {
    const int degrees = static_cast<int>(std::lround(object->transform()->localEulerAngles().y));
    return ((degrees % 360) + 360) % 360;
}

int TileOf(const GridObject* object) {
    return object != nullptr && !object->AssociatedTiles().empty() ? object->AssociatedTiles().front()->TileIndex()
                                                                   : -1;
}

/// A placed piece by its item, its offset from the grid's first tile (whole
/// world units) and its turn.
using SavedPiece = std::tuple<std::string, int, int, int, int>;

/// Every snapped piece on the grid as a track file records it, sorted.
std::vector<SavedPiece> PieceOffsets() {
    std::vector<SavedPiece> pieces;
    const Grid* grid = RacingServices::Get<Grid>();
    if (const auto* manager = RacingServices::Get<GridObjectManager>(); manager != nullptr && grid != nullptr)
        for (const auto& object : manager->SnappingGridObjects())
            if (object.get() != nullptr) {
                const Engine::Vector3 offset = object->transform()->position() - grid->TilePosition();
                pieces.emplace_back(object->ItemID(), static_cast<int>(std::lround(offset.x)),
                                    static_cast<int>(std::lround(offset.y)), static_cast<int>(std::lround(offset.z)),
                                    Turn(object.get()));
            }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

/// Every snapped piece on the grid, sorted.
std::vector<PieceAt> PiecesOnGrid() {
    std::vector<PieceAt> pieces;
    if (const auto* manager = RacingServices::Get<GridObjectManager>())
        for (const auto& object : manager->SnappingGridObjects())
            if (object.get() != nullptr && !manager->IsQueuedForDestruction(object.get()) &&
                !manager->IsBeingDestroyed(object.get()))
                pieces.push_back({object->ItemID(), TileOf(object.get()), Turn(object.get())});
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

/// The tile `columns` and `rows` tiles away from `tile` (along +x and +z), or null.
Tile* TileBeside(const Tile* tile, int columns, int rows) {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    if (tile == nullptr || handler == nullptr) return nullptr;
    const Grid* grid = RacingServices::Get<Grid>();
    const float width = grid != nullptr ? grid->ReferenceTileSize().x : 1.0f;
    return handler->GetTileFromWorldPosition(tile->transform()->position() +
                                             Engine::Vector3(width * columns, 0.0f, width * rows));
}

GridObject* OccupantOf(const Tile* tile) { return tile != nullptr ? tile->SnappingGridObject() : nullptr; }

/// The start piece's way on the grid, in whole tiles: ahead (where the race
/// leaves the start) and aside (square to it, toward the larger part of the
/// grid). A new track's start stands where one of the device's grid set-ups,
/// drawn at random, puts it, facing +z or +x.
struct TrackFrame {
    int aheadX = 0, aheadZ = 1;
    int asideX = 1, asideZ = 0;
    /// The tile `aside` tiles across and `ahead` tiles along from `tile`, or null.
    Tile* Step(const Tile* tile, int aside, int ahead) const {
        return TileBeside(tile, aside * asideX + ahead * aheadX, aside * asideZ + ahead * aheadZ);
    }
};

TrackFrame FrameOfTheStart() {
    TrackFrame frame;
    const auto* manager = RacingServices::Get<GridObjectManager>();
    const GridObject* start = manager != nullptr ? manager->GetStartPiece() : nullptr;
    if (start == nullptr || start->AssociatedTiles().empty()) return frame;
    const Engine::Vector3 forward = start->transform()->forward();
    frame.aheadX = static_cast<int>(std::lround(forward.x));
    frame.aheadZ = static_cast<int>(std::lround(forward.z));
    frame.asideX = frame.aheadZ;  // the right-hand side, seen from above
    frame.asideZ = -frame.aheadX;
    const Tile* from = start->AssociatedTiles().front().get();
    int right = 0, left = 0;
    for (int k = 1; k <= 8; ++k) {
        right += frame.Step(from, k, 0) != nullptr ? 1 : 0;
        left += frame.Step(from, -k, 0) != nullptr ? 1 : 0;
    }
    if (left > right) {
        frame.asideX = -frame.asideX;
        frame.asideZ = -frame.asideZ;
    }
    return frame;
}

/// A placed piece's tile centre where the builder camera shows it (screen
/// pixels, y up) and the colour the screen shows there.
struct PiecePoint {
    std::string item;
    int tile = -1;
    Engine::Vector2 at;
    Engine::Color32 colour;
};

/// The pieces' points beside an input document: BuilderEditing.json's are in BuilderEditing.pieces.json.
std::filesystem::path PiecesFileBeside(const std::filesystem::path& document) {
    std::filesystem::path pieces = document;
    return pieces.replace_extension(".pieces.json");
}

/// What the run showed.
struct EditRun {
    int exitCode = -1;
    std::string summary;
    std::string failure;  // a step that could not go on, and why
    std::string trace;    // the steps run, with the pieces on the grid after each
    std::string stageId;
    std::vector<std::string> states;                            // the builder's states in the order they started
    std::vector<std::pair<std::string, std::string>> replaced;  // (previous item, new item)
    std::vector<std::string> rotated;                           // items turned with the rotate button
    std::vector<std::pair<std::string, int>> deleted;           // (item, deletion type)
    int curveTile = -1;
    int curveTurnPlaced = -1;   // as the curve turned itself to connect
    int curveTurnRotated = -1;  // after the rotate button
    int rotations = 0;          // rotate presses
    int looseTile = -1;
    bool looseGoneOffGrid = false;   // after the drag off the grid
    int undoCountBefore = -1;        // before the undo press
    int undoCountAfter = -1;         // after it
    std::string looseAfterUndo;      // the item back on the loose piece's tile
    bool looseGoneByRedo = false;    // after the history redid the deletion
    bool looseBackAgain = false;     // after the second undo
    bool looseGoneByButton = false;  // after the delete button
    int carriedTile = -1;
    int carriedTileAfter = -1;                          // after the drag off the grid and back
    bool carriedSame = false;                           // the same object, not a new one
    bool raceValid = false;                             // when the race was pressed
    std::vector<std::string> trayCellsUnderRaceButton;  // then: the tray's cells it covers
    std::string firstName;                              // the reels' first name
    std::string name;                                   // the name after a spin, saved
    int nameEdits = 0;                                  // names the reels gave after the first
    std::vector<PieceAt> left;                          // the pieces when the back button left the builder
    std::vector<SavedPiece> leftOffsets;                // the same, as a track file records them
    bool leftToMainMenu = false;
    std::vector<PieceAt> reopened;  // the pieces of the builder opened again
    std::string reopenedStage;
    long reopenedFrame = 0;          // the frame they were read at, and the screen captured
    std::vector<PiecePoint> points;  // then: each piece's tile on the screen and its colour there
    nlohmann::json document;         // the fingers played, as an input document
    int editsAtEnd = 0;
};

/// Records the builder's grid events while the run lasts.
class EventRecorder {
public:
    explicit EventRecorder(EditRun& run) : m_Run(run) {}
    void Subscribe() {
        GameEventDispatcher::AddEventHandler<GridObjectReplacedGameEvent>(Replaced());
        GameEventDispatcher::AddEventHandler<GridObjectRotatedGameEvent>(Rotated());
        GameEventDispatcher::AddEventHandler<GridObjectManualDeletionEvent>(Deleted());
        GameEventDispatcher::AddEventHandler<SlotMachine::NameSlotMachineEditGameEvent>(Renamed());
    }
    void Unsubscribe() {
        GameEventDispatcher::RemoveEventHandler<GridObjectReplacedGameEvent>(Replaced());
        GameEventDispatcher::RemoveEventHandler<GridObjectRotatedGameEvent>(Rotated());
        GameEventDispatcher::RemoveEventHandler<GridObjectManualDeletionEvent>(Deleted());
        GameEventDispatcher::RemoveEventHandler<SlotMachine::NameSlotMachineEditGameEvent>(Renamed());
    }

private:
    GameEventListener<GridObjectReplacedGameEvent>::Handler Replaced() {
        return {this, [this](GridObjectReplacedGameEvent& e) {
                    m_Run.replaced.emplace_back(e.PreviousGridObject() ? e.PreviousGridObject()->ItemID() : "",
                                                e.NewGridObject() ? e.NewGridObject()->ItemID() : "");
                }};
    }
    GameEventListener<GridObjectRotatedGameEvent>::Handler Rotated() {
        return {this, [this](GridObjectRotatedGameEvent& e) {
                    m_Run.rotated.push_back(e.GetGridObject() ? e.GetGridObject()->ItemID() : "");
                }};
    }
    GameEventListener<GridObjectManualDeletionEvent>::Handler Deleted() {
        return {this, [this](GridObjectManualDeletionEvent& e) {
                    m_Run.deleted.emplace_back(e.GetGridObject() ? e.GetGridObject()->ItemID() : "",
                                               static_cast<int>(e.DeletionType()));
                }};
    }
    GameEventListener<SlotMachine::NameSlotMachineEditGameEvent>::Handler Renamed() {
        return {this, [this](SlotMachine::NameSlotMachineEditGameEvent&) { ++m_Run.nameEdits; }};
    }
    EditRun& m_Run;
};

/// Steps run one after another, each once its frame has come: a step
/// answers how many frames to wait before the next, or kNotYet to be asked
/// again on the next frame.
class Script {
public:
    static constexpr long kNotYet = -1;
    static constexpr long kPatience = 60 * 20;
    using Act = std::function<long(long frame)>;

    /// Called after each step that ran, with its name (a trace for failures).
    std::function<void(const std::string&)> m_OnStepRan;

    void Add(std::string name, Act act) { m_Steps.push_back({std::move(name), std::move(act)}); }
    /// Drops the steps and the trace callback: they hold the script itself
    /// (a step may jump back or stop it), which would otherwise never be freed.
    void Forget() {
        m_Steps.clear();
        m_OnStepRan = nullptr;
    }
    /// Runs the step due; true once every step ran. A step still not ready
    /// kPatience frames after it was due stops the script.
    bool Advance(long frame) {
        while (m_At < m_Steps.size() && frame >= m_Next) {
            m_Stay = false;
            const long wait = m_Steps[m_At].act(frame);
            if (wait == kNotYet) {
                if (frame - m_Next > kPatience) {
                    m_TimedOut = Current();
                    Stop();
                }
                return Done();
            }
            if (m_OnStepRan && m_At < m_Steps.size()) m_OnStepRan(m_Steps[m_At].name);
            if (m_Jump < m_Steps.size())
                m_At = std::exchange(m_Jump, m_Steps.size());
            else if (!m_Stay)
                ++m_At;
            m_Next = frame + wait;
            if (wait > 0) break;
        }
        return Done();
    }
    /// The step that waited too long, or "".
    const std::string& TimedOut() const { return m_TimedOut; }
    bool Done() const { return m_At >= m_Steps.size(); }
    std::string Current() const { return m_At < m_Steps.size() ? m_Steps[m_At].name : "the end"; }
    void Stop() { m_At = m_Steps.size(); }
    /// The step running is asked again once its wait is over.
    void StayOnStep() { m_Stay = true; }
    /// The named step runs next, once the wait is over.
    void GoTo(const std::string& name) {
        for (std::size_t i = 0; i < m_Steps.size(); ++i)
            if (m_Steps[i].name == name) m_Jump = i;
    }

private:
    struct Step {
        std::string name;
        Act act;
    };
    std::vector<Step> m_Steps;
    std::size_t m_At = 0;
    long m_Next = 0;
    bool m_Stay = false;
    std::size_t m_Jump = static_cast<std::size_t>(-1);
    std::string m_TimedOut;
};

BuilderModeContext* Builder() { return Engine::FindObjectOfType<BuilderModeContext>(); }

FreePlayBuilderModeUIManager* BuilderUI() {
    BuilderModeContext* builder = Builder();
    return builder != nullptr ? dynamic_cast<FreePlayBuilderModeUIManager*>(builder->GetBuilderModeUIManager())
                              : nullptr;
}

bool InPlay() {
    BuilderModeContext* builder = Builder();
    return builder != nullptr && builder->CurrentState() != nullptr && builder->CurrentState()->StateID() == "PLAY" &&
           FlowIdle() && TopViewKey() == "BUILDER_SCENE";
}

bool RotatePanelShown() {
    FreePlayBuilderModeUIManager* ui = BuilderUI();
    return ui != nullptr && ui->m_RotatePanel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWN;
}

bool OnScreen(Engine::Vector2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(kScreenWidth) &&
           p.y < static_cast<float>(kScreenHeight);
}

/// A collider's rectangle on the screen, seen through the camera: (min x, min y), (max x, max y).
std::pair<Engine::Vector2, Engine::Vector2> ScreenRectOf(const Engine::Camera* camera, const Engine::Component* owner) {
    const auto* collider = owner->gameObject()->GetComponent<Engine::BoxCollider>();
    if (collider == nullptr) return {};
    const Engine::Bounds bounds = collider->bounds();
    return {PixelOf(camera, bounds.min()), PixelOf(camera, bounds.max())};
}

/// The items of the open tray's cells whose rectangles the button's overlaps.
std::vector<std::string> TrayCellsUnder(const Engine::Component* button) {
    std::vector<std::string> covered;
    const Engine::Camera* gui = GuiCamera();
    BuilderModeContext* builder = Builder();
    if (button == nullptr || gui == nullptr || builder == nullptr) return covered;
    const auto [low, high] = ScreenRectOf(gui, button);
    GridScrollItemController* list = builder->GetGridTrayController()->GetGridTray()->ScrollItemController();
    for (int i = 0; i < list->ItemContainerCount(); ++i) {
        auto* cell = list->GetItemContainer(i);
        if (cell == nullptr || !cell->gameObject()->activeInHierarchy() || cell->GetScrollDataItem() == nullptr)
            continue;
        const auto [cellLow, cellHigh] = ScreenRectOf(gui, cell);
        if (cellLow.x < high.x && low.x < cellHigh.x && cellLow.y < high.y && low.y < cellHigh.y)
            covered.push_back(cell->GetScrollDataItem()->ItemID());
    }
    return covered;
}

/// The empty grid's colour, between the pieces.
bool GridColour(Engine::Color32 c) {
    return std::abs(c.r - 124) <= 10 && std::abs(c.g - 129) <= 10 && std::abs(c.b - 146) <= 10;
}

/// Every placed piece's tile centre on the screen and the colour shown there,
/// sorted by tile; the screen is also written to `picture`.
std::vector<PiecePoint> PiecePoints(const std::filesystem::path& picture) {
    std::vector<PiecePoint> points;
    Engine::ScreenCapture::WriteScreenshot(picture);
    const std::shared_ptr<Engine::Texture2D> screen = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    const Engine::Camera* camera = GridCamera(Builder());
    const auto* manager = RacingServices::Get<GridObjectManager>();
    if (screen == nullptr || camera == nullptr || manager == nullptr) return points;
    for (const auto& object : manager->SnappingGridObjects()) {
        if (object.get() == nullptr || object->AssociatedTiles().empty() ||
            manager->IsQueuedForDestruction(object.get()) || manager->IsBeingDestroyed(object.get()))
            continue;
        PiecePoint point;
        point.item = object->ItemID();
        point.tile = TileOf(object.get());
        point.at = PixelOf(camera, object->AssociatedTiles().front()->transform()->position());
        const int x = static_cast<int>(std::lround(point.at.x));
        const int y = static_cast<int>(std::lround(point.at.y));
        if (x >= 0 && y >= 0 && x < screen->width() && y < screen->height())
            point.colour = Engine::Color32(screen->GetPixel(x, y));
        points.push_back(point);
    }
    std::sort(points.begin(), points.end(), [](const PiecePoint& a, const PiecePoint& b) { return a.tile < b.tile; });
    return points;
}

/// The points on the screen below its top bar (the development build's
/// frame-time display), of the pieces whose road covers their tile's centre
/// (a curve's road bends around it).
std::vector<PiecePoint> Framed(const std::vector<PiecePoint>& points) {
    std::vector<PiecePoint> framed;
    for (const PiecePoint& p : points)
        if (OnScreen(p.at) && p.at.y < kScreenHeight * 0.8f && p.item != kCurve) framed.push_back(p);
    return framed;
}

/// The pieces' points as tests/app/check-piece-colours.py reads them.
nlohmann::json PiecePointsJson(const std::vector<PiecePoint>& points, long frame) {
    nlohmann::json pieces = nlohmann::json::array();
    for (const PiecePoint& p : points)
        pieces.push_back({{"item", p.item},
                          {"tile", p.tile},
                          {"x", p.at.x},
                          {"y", p.at.y},
                          {"colour", {p.colour.r, p.colour.g, p.colour.b}}});
    return {{"about",
             "The reopened builder's pieces the camera frames: each tile's centre on the screen (pixels from the "
             "bottom left) and "
             "the colour the capture at that frame shows there."},
            {"frame", frame},
            {"pieces", std::move(pieces)}};
}

class BuilderEditingTest : public EngineTesting::EngineTest {
protected:
    static constexpr long kFrameLimit = 60 * 120;
    static constexpr int kMostPulls = 8;
    static constexpr long kSettle = 20;  // frames for a drop to land and the race to be validated

    EditRun Run() {
        auto run = std::make_shared<EditRun>();
        auto recorder = std::make_shared<EventRecorder>(*run);
        auto script = std::make_shared<Script>();
        RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.scene = "RXMainMenu";
        options.screen = {kScreenWidth, kScreenHeight};
        options.frames = kFrameLimit;
        // Every finger played, kept for the input document; a step the document
        // cannot make plays its fingers unkept.
        auto recording = std::make_shared<FingerRecording>();
        auto play = [recording](const std::vector<Engine::TouchPoint>& fingers, bool keep = true) {
            return recording->Play(fingers, keep);
        };
        auto tap = [play](Engine::Vector2 at, bool keep = true) { return play(TapFingers(at), keep); };

        // Shared by the steps.
        struct Marks {
            Engine::Ref<Tile> curveTile;
            Engine::Ref<Tile> firstStraightTile;  // the tile past the start piece
            Engine::Ref<Tile> looseTile;
            Engine::Ref<GridObject> carried;
            Engine::Ref<GridObject> curve;
            Engine::Ref<GridObject> loose;
            TrackFrame way;  // the start's, once the builder plays
            int extraPulls = 0;
        };
        auto marks = std::make_shared<Marks>();
        auto fail = [run, script](const std::string& why) {
            run->failure = script->Current() + ": " + why;
            script->Stop();
            return 0L;
        };
        auto screenOfTile = [](const Tile* tile) {
            return PixelOf(GridCamera(Builder()), tile->transform()->position());
        };
        // A piece of the tray pulled onto the tile.
        auto pull = [fail, screenOfTile, play](const char* item, const Tile* tile) -> long {
            Tamsel::UI::Scrollers::ItemContainer* cell = TrayCell(Builder(), item);
            const Engine::Camera* gui = GuiCamera();
            if (cell == nullptr || gui == nullptr || tile == nullptr)
                return fail(std::string("no cell or tile for ") + item);
            const Engine::Vector2 to = screenOfTile(tile);
            if (!OnScreen(to)) return fail("the tile is off the screen");
            const Engine::Vector2 from = PixelOf(gui, cell->transform()->position());
            if (!OnScreen(from)) return Script::kNotYet;  // the tray is still sliding in
            return play(PullFingers(from, to, static_cast<float>(kScreenWidth))) + kSettle;
        };
        // The race's open end: the tile past it.
        auto raceEnd = []() -> Tile* {
            auto* race = RacingServices::Get<RaceConfigurationManager>();
            return race != nullptr ? GridHelper::GetRaceEndNextTile(race->ValidRacePath()) : nullptr;
        };
        // A tap where the interface camera shows the button.
        auto tapButton = [fail, tap](const Engine::Transform* button, bool keep = true) -> long {
            const Engine::Camera* gui = GuiCamera();
            if (button == nullptr || gui == nullptr) return fail("no button");
            const Engine::Vector2 at = PixelOf(gui, button->position());
            if (!OnScreen(at)) return fail("the button is off the screen");
            return tap(at, keep) + kSettle;
        };
        auto tapInTopView = [tapButton](const char* path) -> long {
            const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
            return tapButton(view != nullptr ? view->transform()->Find(path) : nullptr);
        };
        // Below the grid's near edge, over the tray: off the grid.
        auto offGrid = [](Engine::Vector2 from) { return Engine::Vector2(from.x, 8.0f); };

        // What the input document cannot do, done by hand here and by tests/app/builder-editing.sh in the data
        // folder before the app's run: the theme tray's and the rotate button's lessons behind the player.
        script->Add("main menu", [run, recorder](long) {
            if (TopViewKey() != "RX_MAIN_MENU" || !FlowIdle()) return Script::kNotYet;
            for (const auto& record : GameStatus::Instance()->StageDataManager()->UserCreatedStages())
                if (record->IsEmpty) {
                    run->stageId = record->StageId;
                    break;
                }
            recorder->Subscribe();
            // A returning player: the theme tray's first-use reveal and the rotate button's lesson are behind them.
            Tamsel::Saving::SaveManager::Instance()->Save(ThemeTray::THEME_TRAY_FTUX_KEY, true);
            Tamsel::Saving::SaveManager::Instance()->Save(ManualRotationTutorialContext::COMPLETED_SAVE_KEY, true);
            GameStatus::Instance()->SetSelectedStageId(run->stageId);
            return 30L;  // the menu's buttons settle
        });
        // The Build button opens the selected track; in the app's run, where nothing selects one, a new track.
        script->Add("build", [tapInTopView](long) { return tapInTopView("BuildButton"); });
        script->Add("builder in play", [marks](long) {
            if (!InPlay()) return Script::kNotYet;
            marks->way = FrameOfTheStart();
            return 120L;
        });
        for (int i = 0; i < 3; ++i)
            script->Add("a straight at the race's end", [pull, raceEnd](long) { return pull(kStraight, raceEnd()); });
        script->Add("a curve on the last straight", [run, marks, pull, raceEnd, fail](long) {
            Tile* last = marks->way.Step(raceEnd(), 0, -1);
            if (OccupantOf(last) == nullptr || OccupantOf(last)->ItemID() != kStraight)
                return fail("the straights do not run ahead from the start");
            marks->curveTile = last;
            marks->firstStraightTile = marks->way.Step(last, 0, -2);
            run->curveTile = last->TileIndex();
            return pull(kCurve, last);
        });
        script->Add("the curve selected", [run, marks, fail, screenOfTile, tap](long) {
            GridObject* curve = OccupantOf(marks->curveTile.get());
            if (curve == nullptr || curve->ItemID() != kCurve) return fail("no curve on the tile");
            if (run->rotations == 0) run->curveTurnPlaced = Turn(curve);
            marks->curve = curve;
            return tap(screenOfTile(marks->curveTile.get())) + kSettle;
        });
        script->Add("the rotate panel shown", [](long) { return RotatePanelShown() ? 0L : Script::kNotYet; });
        script->Add("rotated", [run, tapButton](long) {
            ++run->rotations;
            return tapButton(BuilderUI()->m_RotateButton->transform());
        });
        // A tap on an empty tile drops the selected curve where it stands.
        script->Add("the curve let go", [marks, screenOfTile, tap](long) {
            return tap(screenOfTile(TileBeside(marks->firstStraightTile.get(), 6, 2))) + kSettle;
        });
        // Turned until the race runs through the curve again, the other way.
        script->Add("turned the other way", [run, marks, script, raceEnd, fail](long) {
            if (marks->curve.get() == nullptr) return fail("the curve is gone");
            const Tile* next = raceEnd();
            const bool throughCurve = next == marks->way.Step(marks->curveTile.get(), 1, 0) ||
                                      next == marks->way.Step(marks->curveTile.get(), -1, 0);
            run->curveTurnRotated = Turn(marks->curve.get());
            if ((!throughCurve || run->curveTurnRotated == run->curveTurnPlaced) && run->rotations < 4)
                script->GoTo("the curve selected");
            return 0L;
        });
        script->Add("a loose straight", [run, marks, pull](long) {
            marks->looseTile = TileBeside(marks->firstStraightTile.get(), 4, 0);
            run->looseTile = marks->looseTile ? marks->looseTile->TileIndex() : -1;
            return pull(kStraight, marks->looseTile.get());
        });
        script->Add("the loose straight off the grid", [marks, fail, screenOfTile, offGrid, play](long) {
            marks->loose = OccupantOf(marks->looseTile.get());
            if (marks->loose.get() == nullptr) return fail("the loose straight was not placed");
            const Engine::Vector2 at = screenOfTile(marks->looseTile.get());
            return play(DragFingers(at, offGrid(at))) + kSettle;
        });
        script->Add("undo", [run, marks, tapButton](long) {
            // Once the piece has shrunk away.
            const auto& parked = RacingServices::Get<GridObjectManager>()->DeletedGridObjects();
            if (marks->loose.get() != nullptr && std::find(parked.begin(), parked.end(), marks->loose) == parked.end())
                return Script::kNotYet;
            run->looseGoneOffGrid = OccupantOf(marks->looseTile.get()) == nullptr;
            run->undoCountBefore = RacingServices::Get<UndoRedoManager>()->UndoCount();
            return tapButton(BuilderUI()->m_UndoButton->m_UndoButtonVisual->transform());
        });
        // The builder shows no redo control: the history redoes the deletion, and the undo button undoes it again.
        // The input document has neither step (their net change is none).
        script->Add("redo", [run, marks](long) {
            run->undoCountAfter = RacingServices::Get<UndoRedoManager>()->UndoCount();
            if (GridObject* back = OccupantOf(marks->looseTile.get())) run->looseAfterUndo = back->ItemID();
            RacingServices::Get<UndoRedoManager>()->Redo();
            return kSettle;
        });
        script->Add("undo again", [run, marks, tapButton](long) {
            run->looseGoneByRedo = OccupantOf(marks->looseTile.get()) == nullptr;
            return tapButton(BuilderUI()->m_UndoButton->m_UndoButtonVisual->transform(), false);
        });
        script->Add("the loose straight selected", [run, marks, screenOfTile, tap](long) {
            run->looseBackAgain = OccupantOf(marks->looseTile.get()) != nullptr;
            return tap(screenOfTile(marks->looseTile.get())) + kSettle;
        });
        script->Add("the delete panel shown", [](long) { return RotatePanelShown() ? 0L : Script::kNotYet; });
        script->Add("deleted",
                    [tapButton](long) { return tapButton(BuilderUI()->m_DeleteGridObjectButton->transform()); });
        script->Add("a straight carried off the grid and back", [run, marks, screenOfTile, offGrid, play](long) {
            run->looseGoneByButton = OccupantOf(marks->looseTile.get()) == nullptr;
            const Tile* tile = marks->firstStraightTile.get();
            marks->carried = OccupantOf(tile);
            run->carriedTile = TileOf(marks->carried.get());
            const Engine::Vector2 at = screenOfTile(tile);
            std::vector<Engine::TouchPoint> fingers = DragFingers(at, offGrid(at));
            fingers.pop_back();  // still held off the grid
            const std::vector<Engine::TouchPoint> back = DragFingers(offGrid(at), at);
            fingers.insert(fingers.end(), back.begin() + 1, back.end());
            return play(fingers) + kSettle;
        });
        script->Add("straights until the race is valid", [run, marks, script, pull, raceEnd](long) {
            if (run->carriedTileAfter < 0) {
                run->carriedTileAfter = TileOf(marks->carried.get());
                run->carriedSame = marks->carried.get() != nullptr &&
                                   OccupantOf(marks->firstStraightTile.get()) == marks->carried.get();
            }
            auto* race = RacingServices::Get<RaceConfigurationManager>();
            if (race->IsRaceValid() || ++marks->extraPulls > kMostPulls) return 0L;
            script->StayOnStep();
            return pull(kStraight, raceEnd());
        });
        script->Add("race", [run, tapButton](long) {
            run->raceValid = RacingServices::Get<RaceConfigurationManager>()->IsRaceValid();
            run->trayCellsUnderRaceButton = TrayCellsUnder(BuilderUI()->m_RaceButton.get());
            return tapButton(BuilderUI()->m_RaceButton->transform());
        });
        // The reels' first name, then a spin of the spin button for another.
        auto reels = []() -> SlotMachine::NameSlotMachine* {
            if (TopViewKey() != "MAP_NAME_POPUP" || !FlowIdle()) return nullptr;
            const Tamsel::Flow::View* popup = FlowManager::Instance()->CurrentView();
            auto* machine = popup->GetComponentInChildren<SlotMachine::NameSlotMachine>();
            return machine != nullptr && !machine->IsSpinning() ? machine : nullptr;
        };
        script->Add("spun", [run, reels, tapInTopView](long) {
            SlotMachine::NameSlotMachine* machine = reels();
            if (machine == nullptr) return Script::kNotYet;
            run->firstName = machine->FullmapName();
            return tapInTopView("SlotMachine/SpinButton");
        });
        script->Add("named", [run, reels, tapInTopView](long) {
            SlotMachine::NameSlotMachine* machine = reels();
            if (machine == nullptr) return Script::kNotYet;
            run->name = machine->FullmapName();
            return tapInTopView("SaveButton");
        });
        script->Add("the one-or-two-player choice", [](long) {
            return TopViewKey() == "BUILDER_MODE_RACE_SELECTION_POPUP" && FlowIdle() ? 60L : Script::kNotYet;
        });
        script->Add("back from the choice",
                    [tapInTopView](long) { return tapInTopView("BackPanelAnchor/BackPanel/Button"); });
        script->Add("back in play", [](long) { return InPlay() ? 30L : Script::kNotYet; });
        script->Add("back button", [run, tapButton](long) {
            run->left = PiecesOnGrid();
            run->leftOffsets = PieceOffsets();
            return tapButton(BuilderUI()->m_BackButton->transform());
        });
        script->Add("main menu again", [run](long) {
            if (TopViewKey() != "RX_MAIN_MENU" || !FlowIdle()) return Script::kNotYet;
            run->leftToMainMenu = true;
            return 30L;
        });
        // The saved track is still the selected one: the Build button opens it again.
        script->Add("build again", [tapInTopView](long) { return tapInTopView("BuildButton"); });
        script->Add("reopened", [](long) { return InPlay() ? 240L : Script::kNotYet; });  // its camera frames the track
        script->Add("the reopened pieces", [this, run](long frame) {
            run->reopened = PiecesOnGrid();
            if (const IModeStage* stage = RacingServices::Get<IModeStage>()) run->reopenedStage = stage->ModeStageId();
            run->reopenedFrame = frame;
            run->points = PiecePoints(dataDir() / "reopened.png");
            return 0L;
        });

        script->m_OnStepRan = [run](const std::string& name) {
            std::ostringstream line;
            line << name << ":";
            for (const PieceAt& piece : PiecesOnGrid()) line << " " << piece;
            if (auto* race = RacingServices::Get<RaceConfigurationManager>()) {
                const Tile* next = GridHelper::GetRaceEndNextTile(race->ValidRacePath());
                line << " (race " << (race->IsRaceValid() ? "valid" : "not valid") << ", next tile "
                     << (next != nullptr ? next->TileIndex() : -1);
                if (const auto* undo = RacingServices::Get<UndoRedoManager>()) line << ", undo " << undo->UndoCount();
                line << ")";
            }
            run->trace += line.str() + "\n";
        };
        RunnerStep step;
        step.afterFrame = [run](long /*frame*/) {
            BuilderModeContext* builder = Builder();
            if (builder != nullptr && builder->CurrentState() != nullptr) {
                const std::string id = builder->CurrentState()->StateID();
                if (run->states.empty() || run->states.back() != id) run->states.push_back(id);
            }
            return RunExitCode::Ok;
        };
        RunnerStep drive;
        drive.afterFrame = [script, recording](long frame) {
            recording->now = frame;
            if (script->Advance(frame)) Engine::Application::Quit();
            return RunExitCode::Ok;
        };
        std::vector<RunnerStep> steps;
        steps.push_back(std::move(step));
        steps.push_back(std::move(drive));
        run->exitCode = AppTesting::SecondLaunch(options, std::move(steps), run->summary);
        recorder->Unsubscribe();
        if (run->failure.empty() && !script->TimedOut().empty()) run->failure = script->TimedOut() + ": timed out";
        if (run->failure.empty() && !script->Done()) run->failure = "stopped at " + script->Current();
        run->document = Engine::ScriptedInputSource::ToJson(recording->frames, false);
        run->document["moments"] = {{"reopened", run->reopenedFrame}};
        run->document["screen"] = {kScreenWidth, kScreenHeight};  // the points' screen
        script->Forget();
        return *run;
    }
};

}  // namespace BuilderEditing

using BuilderEditing::BuilderEditingTest;

namespace BuilderEditing {

/// A PNG's size and colour type as its header gives them (colour type 2: RGB, 6: RGBA).
struct PngHeader {
    int width = 0;
    int height = 0;
    int colourType = -1;
};

std::optional<PngHeader> ReadPngHeader(const std::string& bytes) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t k = 0; k < 4; ++k) value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
        return value;
    };
    return PngHeader{word(16), word(20), static_cast<unsigned char>(bytes[25])};
}

/// How many distinct colours the picture holds (a blank render holds one).
std::size_t DistinctColours(const std::string& bytes) {
    Engine::Texture2D picture(2, 2, Engine::TextureFormat::RGBA32, false);
    if (!picture.LoadImage(bytes)) return 0;
    std::set<std::uint32_t> colours;
    for (const Engine::Color32& c : picture.GetPixels32())
        colours.insert((std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a);
    return colours.size();
}

}  // namespace BuilderEditing

TEST_F(BuilderEditingTest, ATrackEditedByFingersIsSavedAndReopensTheSame) {
    using namespace BuilderEditing;
    const EditRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.summary;
    ASSERT_EQ(run.failure, "") << run.trace << run.summary;

    // The drop of a curve on the last straight replaced it.
    EXPECT_EQ(run.replaced, (std::vector<std::pair<std::string, std::string>>{{kStraight, kCurve}}));
    // Each press of the rotate button turned the curve, until the race ran through it the other way.
    EXPECT_EQ(run.rotated, std::vector<std::string>(static_cast<std::size_t>(run.rotations), kCurve));
    EXPECT_NE(run.curveTurnRotated, run.curveTurnPlaced) << run.trace;
    // Dragged off the grid, then undone, then deleted with the button.
    using Deletion = GridObjectManualDeletionEvent::eManualDeletionType;
    EXPECT_EQ(run.deleted,
              (std::vector<std::pair<std::string, int>>{{kStraight, static_cast<int>(Deletion::OUTSIDE_GRID)},
                                                        {kStraight, static_cast<int>(Deletion::UI)}}))
        << "and nothing deleted by the carry off the grid and back";
    EXPECT_TRUE(run.looseGoneOffGrid);
    EXPECT_EQ(run.undoCountAfter, run.undoCountBefore - 1);
    EXPECT_EQ(run.looseAfterUndo, kStraight) << "the undo brought the deleted straight back to its tile";
    EXPECT_TRUE(run.looseGoneByRedo) << "the redone deletion took it off again";
    EXPECT_TRUE(run.looseBackAgain);
    EXPECT_TRUE(run.looseGoneByButton);
    EXPECT_EQ(run.carriedTileAfter, run.carriedTile) << "carried off the grid and back, it stays on its tile";
    EXPECT_TRUE(run.carriedSame);

    EXPECT_TRUE(run.raceValid);
    EXPECT_EQ(run.trayCellsUnderRaceButton, std::vector<std::string>()) << "the race button keeps off the tray";
    const std::vector<std::string> road = {"PLAY", "SAVE_MAP", "RACING_SELECTION", "PLAY"};
    auto at = run.states.begin();
    for (const std::string& state : road) {
        at = std::find(at, run.states.end(), state);
        EXPECT_NE(at, run.states.end()) << state << " in order";
    }
    ASSERT_FALSE(run.firstName.empty()) << "the reels gave a name";
    ASSERT_FALSE(run.name.empty()) << "the spin gave a name";
    EXPECT_EQ(run.nameEdits, 1) << "the spun name is an edit, the first is not";
    EXPECT_TRUE(run.leftToMainMenu) << "the back button left the named track for home";

    // The slot record.
    const std::filesystem::path saves = dataDir() / "SaveFiles";
    const nlohmann::json slots = nlohmann::json::parse(
        Engine::FileUtil::ReadAll(saves / "StageDataManagerSaveFile.json").value_or("{}"), nullptr, false);
    nlohmann::json record;
    for (const auto& [key, text] : slots.items())
        if (text.is_string())
            if (nlohmann::json r = nlohmann::json::parse(text.get<std::string>(), nullptr, false);
                r.is_object() && r.value("StageId", "") == run.stageId)
                record = r;
    ASSERT_TRUE(record.is_object()) << slots.dump();
    EXPECT_EQ(record.value("StageName", ""), StageDataManager::MapNameReplaceWhiteSpaces(run.name));
    EXPECT_FALSE(record.value("IsEmpty", true));
    EXPECT_FALSE(record.value("HasDisconnectedStartTrack", true));

    // The track file holds the pieces the builder was left with.
    const nlohmann::json track = nlohmann::json::parse(
        Engine::FileUtil::ReadAll(saves / (run.stageId + ".json")).value_or("{}"), nullptr, false);
    ASSERT_TRUE(track.is_object());
    EXPECT_EQ(track.value("GridID", ""), run.stageId);
    EXPECT_TRUE(track.value("GridIsValid", false));
    std::vector<SavedPiece> saved;
    for (const auto& [key, piece] : track["SnappingGridObjects"].items()) {
        const auto& offset = piece["GridObjectOffsetPosition"];
        const int turn = static_cast<int>(std::lround(piece["GridObjectRotation"][1].get<double>())) % 360;
        saved.emplace_back(piece["GridObjectID"].get<std::string>(),
                           static_cast<int>(std::lround(offset[0].get<double>())),
                           static_cast<int>(std::lround(offset[1].get<double>())),
                           static_cast<int>(std::lround(offset[2].get<double>())), turn);
    }
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, run.leftOffsets);

    // Both thumbnails: 512 RGBA and 1024 RGB, pictures of something.
    const std::filesystem::path shots = dataDir() / "GridScreenshots";
    for (const auto& [suffix, size, colourType] : {std::tuple{"", 512, 6}, std::tuple{"_HIGH", 1024, 2}}) {
        const std::string bytes =
            Engine::FileUtil::ReadAll(shots / (run.stageId + suffix + ".png")).value_or(std::string());
        const std::optional<PngHeader> header = ReadPngHeader(bytes);
        ASSERT_TRUE(header.has_value()) << suffix;
        EXPECT_EQ(header->width, size) << suffix;
        EXPECT_EQ(header->height, size) << suffix;
        EXPECT_EQ(header->colourType, colourType) << suffix;
        EXPECT_GT(DistinctColours(bytes), 2u) << suffix << ": the thumbnail shows the track";
    }

    // Opened again, the builder shows the same pieces on the same tiles and turns.
    EXPECT_EQ(run.reopenedStage, run.stageId);
    EXPECT_EQ(run.reopened, run.left);
    EXPECT_EQ(std::count_if(run.left.begin(), run.left.end(), [](const PieceAt& p) { return p.item == kCurve; }), 1);

    // Its screen shows each piece the camera frames, not the empty grid, at its tile's centre (the camera frames
    // the start piece, so the far end of the track may be off the screen or under the top bar).
    ASSERT_EQ(run.points.size(), run.reopened.size());
    const std::vector<PiecePoint> shown = Framed(run.points);
    EXPECT_GE(shown.size(), 2u) << "the start piece and the straight after it at least";
    for (const PiecePoint& p : shown)
        EXPECT_FALSE(GridColour(p.colour)) << p.item << " on tile " << p.tile << " shows the grid";

    // The fingers are the shipped input document, and the points the ones the app's replay is checked at.
    const nlohmann::json pieces = PiecePointsJson(shown, run.reopenedFrame);
    if (const char* out = std::getenv("RALLUX_WRITE_BUILDER_EDITING"); out != nullptr && *out != '\0') {
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(out, run.document.dump(1) + "\n"));
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(PiecesFileBeside(out), pieces.dump(1) + "\n"));
    }
    const std::filesystem::path shipped = EngineTesting::SourceDir() / kDocument;
    for (const auto& [file, written] :
         {std::pair{shipped, run.document}, std::pair{PiecesFileBeside(shipped), pieces}}) {
        const auto text = Engine::FileUtil::ReadAll(file);
        ASSERT_TRUE(text.has_value()) << file;
        EXPECT_EQ(nlohmann::json::parse(*text, nullptr, false), written)
            << file << " is not this run's any more: write it again with RALLUX_WRITE_BUILDER_EDITING=$PWD/"
            << kDocument;
    }
}
