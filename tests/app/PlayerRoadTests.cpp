// The road a player takes through the app, as `rallux` boots it at 320 x 180
// on a second launch (the first one raced, so the onboarding is done): the
// splash, the intro and the tier check to the main menu, its Build button,
// a closed track pulled out of the tray by fingers from the start piece's
// open end until the race is valid, the race button, the name the reels
// give saved, one player, the car selection's race button, the race against
// the five computer cars to the payoff, and its button back to the builder.
//
// Every touch is a scripted finger. The driver below plays them where the
// cameras show the cells, tiles and buttons, and records them frame by
// frame; tests/app/scripts/PlayerRoad.json is that recording (with
// RALLUX_WRITE_PLAYER_ROAD=FILE the driver writes it again), which the app
// replays with --input in the test below and in the ctest rallux.PlayerRoad.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeMapNamePopupView.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/NameSlotMachine.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/app/DriverStep.h"
#include "tests/app/LandingPagePass.h"
#include "tests/app/RaceSeats.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ShippedRecording.h"
#include "tests/support/TestPaths.h"

namespace PlayerRoad {

using namespace Tamsel::Racing;
using namespace ScreenFingers;
using Tamsel::Flow::FlowManager;

constexpr const char* kPiece = "1x1_Straight";
constexpr const char* kScript = "tests/app/scripts/PlayerRoad.json";
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr long kFrameLimit = 60 * 300;

/// The view is on top, its change done and touches handled again.
bool ViewIdle(const char* key) {
    return TopViewKey() == key && !FlowManager::IsInstanceNull() && !FlowManager::Instance()->IsBusy() &&
           ScreenFingers::TouchesHandled();
}

Engine::Transform* InTopView(const char* path) {
    const Tamsel::Flow::View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->transform()->Find(path) : nullptr;
}

using Recording = ScreenFingers::FingerRecording;

/// The frames the four pictures are taken at.
struct Moments {
    long builder = 0;       // the closed track on the grid, before the race button
    long carSelection = 0;  // the car selection screen with player one's car on its podium, at the race press
    long raceStart = 0;     // the race scene open, the cars on the grid
    long midRace = 0;       // the cars on their way
    long payoff = 0;        // the payoff's podium and buttons
    long end = 0;           // the builder open again on the saved track: the last frame
};

RunnerOptions RoadOptions(const std::string& dataDir) {
    RunnerOptions options;
    options.dataDir = dataDir;
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.seed = 7;
    return options;
}

/// The driver: plays the road with fingers and records them.
struct Drive {
    enum class Phase { Menu, Build, Race, Name, Choose, CarSelection, RaceScene, Payoff, Back, Done };
    Phase phase = Phase::Menu;
    long next = 0;
    long menuOpened = 0;
    bool landingPassed = false;
    long builderOpened = 0;
    int pulls = 0;
    int waits = 0;
    Recording recording;
    Moments moments;
    std::vector<std::string> views;  // the views on top, in the order they opened
    int podiumCarId = 0;             // the car object player one's podium showed at the race press
    int raceCarId = 0;               // player one's car object in the race
    std::vector<std::pair<Tamsel::Racing::GameEnums::eVehicleID, bool>> seats;  // at the race's open, seats 1 to 6
    std::string savedName;  // the name the track was saved under, as its record holds it at the race

    RunExitCode AfterFrame(long frame) {
        const std::string top = TopViewKey();
        if (!top.empty() && (views.empty() || views.back() != top)) views.push_back(top);
        if (frame < next) return RunExitCode::Ok;
        switch (phase) {
            case Phase::Menu:
                if (Engine::Transform* play = landingPassed ? nullptr : AppTesting::LandingPagePlayButton()) {
                    landingPassed = true;
                    next = frame + recording.Tap(frame, play) + 10;
                    return RunExitCode::Ok;
                }
                if (!ViewIdle("RX_MAIN_MENU")) return RunExitCode::Ok;
                if (menuOpened == 0) {
                    menuOpened = frame;
                    next = frame + 30;  // its buttons settle first
                    return RunExitCode::Ok;
                }
                next = frame + recording.Tap(frame, InTopView("BuildButton")) + 10;
                phase = Phase::Build;
                return RunExitCode::Ok;
            case Phase::Build:
                return Build(frame);
            case Phase::Race: {
                BuilderModeContext* builder = Engine::FindObjectOfType<BuilderModeContext>();
                BuilderModeUIManager* ui = builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr;
                if (ui == nullptr || ui->m_RaceButton.get() == nullptr) return RunExitCode::Ok;
                if (moments.builder == 0) {
                    moments.builder = frame + 20;  // the last piece settled
                    next = frame + 30;
                    return RunExitCode::Ok;
                }
                next = frame + recording.Tap(frame, ui->m_RaceButton->transform()) + 10;
                phase = Phase::Name;
                return RunExitCode::Ok;
            }
            case Phase::Name: {
                if (!ViewIdle("MAP_NAME_POPUP")) return RunExitCode::Ok;
                auto* popup = dynamic_cast<BuilderModeMapNamePopupView*>(FlowManager::Instance()->CurrentView());
                auto* machine =
                    popup != nullptr ? popup->GetComponentInChildren<SlotMachine::NameSlotMachine>() : nullptr;
                if (machine == nullptr || machine->IsSpinning()) return RunExitCode::Ok;
                next = frame + recording.Tap(frame, InTopView("SaveButton")) + 10;
                phase = Phase::Choose;
                return RunExitCode::Ok;
            }
            case Phase::Choose:
                if (!ViewIdle("BUILDER_MODE_RACE_SELECTION_POPUP")) return RunExitCode::Ok;
                next = frame + 60;  // its show sequence first
                phase = Phase::CarSelection;
                return RunExitCode::Ok;
            case Phase::CarSelection:
                if (TopViewKey() == "BUILDER_MODE_RACE_SELECTION_POPUP") {
                    next = frame + recording.Tap(frame, InTopView("UIHandler/SinglePlayerButton")) + 30;
                    return RunExitCode::Ok;
                }
                if (!ViewIdle("CAR_SELECTION")) return RunExitCode::Ok;
                if (const auto* screen =
                        dynamic_cast<const CarSelectionView*>(FlowManager::Instance()->CurrentView())) {
                    const GridObject* car =
                        screen->PlayerUIManager(0) ? screen->PlayerUIManager(0)->LoadedVehicleGridObject() : nullptr;
                    if (car == nullptr) return RunExitCode::Ok;  // the race press waits for the podium's car
                    podiumCarId = car->gameObject()->GetInstanceID();
                    moments.carSelection = frame;
                }
                next = frame + recording.Tap(frame, InTopView("RaceButton")) + 10;
                phase = Phase::RaceScene;
                return RunExitCode::Ok;
            case Phase::RaceScene:
                if (!ViewIdle("GAME_SCENE")) return RunExitCode::Ok;
                raceCarId = AppTesting::PlayerOneRaceCarId();
                seats = AppTesting::RaceSeats();
                if (const auto& records = GameStatus::Instance()->StageDataManager())
                    if (const auto* saved = records->GetDataById(GameStatus::Instance()->SelectedStageId()))
                        savedName = saved->StageName;
                moments.raceStart = frame + 30;
                moments.midRace = frame + 60 * 20;  // the pack on the road ahead of the camera
                phase = Phase::Payoff;
                return RunExitCode::Ok;
            case Phase::Payoff:
                if (!ViewIdle("RACE_PAYOFF_SCENE")) return RunExitCode::Ok;
                moments.payoff = frame + 240;  // the podium's entrance played
                next = moments.payoff + 10;
                phase = Phase::Back;
                return RunExitCode::Ok;
            case Phase::Back:
                if (TopViewKey() == "RACE_PAYOFF_SCENE") {
                    next = frame + recording.Tap(frame, InTopView("UI/EditTrackButton")) + 30;
                    return RunExitCode::Ok;
                }
                if (!ViewIdle("BUILDER_SCENE")) return RunExitCode::Ok;
                next = frame + 240;  // its camera frames the grid
                phase = Phase::Done;
                return RunExitCode::Ok;
            case Phase::Done:
                moments.end = frame;
                Engine::Application::Quit();
                return RunExitCode::Ok;
        }
        return RunExitCode::Ok;
    }

    // Pulls straights out of the tray onto the tile past the race path's
    // open end until the race is valid, once the builder camera frames the grid.
    RunExitCode Build(long frame) {
        BuilderModeContext* builder = Engine::FindObjectOfType<BuilderModeContext>();
        if (!ViewIdle("BUILDER_SCENE") || builder == nullptr || builder->CurrentState() == nullptr ||
            builder->CurrentState()->StateID() != "PLAY")
            return RunExitCode::Ok;
        if (builderOpened == 0) {
            builderOpened = frame;
            next = frame + 150;
            return RunExitCode::Ok;
        }
        auto* race = RacingServices::Get<RaceConfigurationManager>();
        if (race == nullptr || (race->IsRaceValid() && pulls >= 3) || pulls >= 12) {
            phase = Phase::Race;
            return RunExitCode::Ok;
        }
        const Tile* target = GridHelper::GetRaceEndNextTile(race->ValidRacePath());
        GridScrollItemController* list = builder->GetGridTrayController()->GetGridTray()->ScrollItemController();
        const Engine::Camera* gui = GuiCamera();
        const Engine::Camera* grid = builder->GetBuilderModeCameraController()->MainCamera();
        Tamsel::UI::Scrollers::ItemContainer* cell = ScreenFingers::LeftmostCellOf(list, gui, kPiece);
        if (target == nullptr || cell == nullptr || grid == nullptr) {
            phase = Phase::Race;
            return RunExitCode::Ok;
        }
        const auto w = static_cast<float>(kWidth);
        const Engine::Vector2 from = PixelOf(gui, cell->transform()->position());
        const Engine::Vector2 to = PixelOf(grid, target->transform()->position());
        if (!ScreenFingers::OnScreen(to, w, static_cast<float>(kHeight))) {
            next = frame + 30;  // a tile the builder camera does not show yet
            if (++waits > 10) phase = Phase::Race;
            return RunExitCode::Ok;
        }
        const std::vector<Engine::TouchPoint> fingers = ScreenFingers::PullFingers(from, to, w);
        ++pulls;
        next = frame + recording.Play(frame, fingers) + 20;
        return RunExitCode::Ok;
    }
};

nlohmann::json ScriptOf(const Drive& drive) {
    nlohmann::json script = Engine::ScriptedInputSource::ToJson(drive.recording.frames, false);
    script["screen"] = {kWidth, kHeight};  // the points replay at the same share of any screen
    script["moments"] = {{"builder", drive.moments.builder},     {"carSelection", drive.moments.carSelection},
                         {"raceStart", drive.moments.raceStart}, {"midRace", drive.moments.midRace},
                         {"payoff", drive.moments.payoff},       {"end", drive.moments.end}};
    return script;
}

const std::vector<std::string> kRoad = {
    "RX_MAIN_MENU",  "BUILDER_SCENE", "MAP_NAME_POPUP",    "BUILDER_MODE_RACE_SELECTION_POPUP",
    "CAR_SELECTION", "GAME_SCENE",    "RACE_PAYOFF_SCENE", "BUILDER_SCENE"};

bool Follows(const std::vector<std::string>& views, const std::vector<std::string>& road) {
    auto at = views.begin();
    for (const std::string& view : road) {
        at = std::find(at, views.end(), view);
        if (at == views.end()) return false;
        ++at;
    }
    return true;
}

std::vector<std::string> ResultLines(const std::string& summary) {
    std::vector<std::string> lines;
    std::istringstream in(summary);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("rallux: the last race on ") || line.starts_with("rallux:   place "))
            lines.push_back(line);
    return lines;
}

// --- The pictures -----------------------------------------------------------

/// Pixels of a picture below the top bar (the development build's frame-time
/// display) that the predicate accepts; above the tray with `aboveTray`.
template <typename Predicate>
int CountPixels(const Engine::Texture2D& image, Predicate accepts, bool aboveTray = false) {
    int count = 0;
    for (int y = aboveTray ? image.height() / 3 : 0; y < image.height() * 4 / 5; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (accepts(Engine::Color32(image.GetPixel(x, y)))) ++count;
    return count;
}

/// The accepted pixels of a box (columns x0..x1, rows y0..y1 from the bottom).
template <typename Predicate>
int CountPixelsIn(const Engine::Texture2D& image, Predicate accepts, int x0, int x1, int y0, int y1) {
    int count = 0;
    for (int y = std::max(y0, 0); y <= std::min(y1, image.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, image.width() - 1); ++x)
            if (accepts(Engine::Color32(image.GetPixel(x, y)))) ++count;
    return count;
}

bool Near(Engine::Color32 c, int r, int g, int b, int tolerance = 10) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
// The builder's grid and the race's ground between the roads: their grey-blue in sun or shade.
bool Terrain(Engine::Color32 c) {
    const float k = float(c.r * 124 + c.g * 129 + c.b * 146) / float(124 * 124 + 129 * 129 + 146 * 146);
    return k >= 0.3f && k <= 1.6f && Near(c, int(124 * k), int(129 * k), int(146 * k), 8);
}
// The straights' and the road's orange, in sun or shade.
bool Road(Engine::Color32 c) { return c.r > 150 && c.g >= 0.45f * c.r && c.g <= 0.9f * c.r && c.b < 0.55f * c.r; }
// The cars' red and green bodies, in sun or shade.
bool CarBody(Engine::Color32 c) {
    return (c.r > 80 && c.g < 0.4f * c.r && c.b < 0.4f * c.r) || (c.g > 80 && c.r < 0.45f * c.g && c.b < 0.6f * c.g);
}
bool Sky(Engine::Color32 c) { return Near(c, 140, 199, 242); }
// Interface text: white letters.
bool Text(Engine::Color32 c) { return c.r >= 200 && c.g >= 200 && c.b >= 200; }

std::unique_ptr<Engine::Texture2D> LoadPicture(const std::filesystem::path& file) {
    const auto bytes = Engine::FileUtil::ReadAll(file);
    if (!bytes) return nullptr;
    auto image = std::make_unique<Engine::Texture2D>(1, 1);
    if (!image->LoadImage(*bytes)) return nullptr;
    return image;
}

class PlayerRoadTest : public EngineTesting::EngineTest {};

}  // namespace PlayerRoad

using PlayerRoad::PlayerRoadTest;

// The driver plays the whole road, and the shipped script is its recording.
TEST_F(PlayerRoadTest, FingersTakeThePlayerFromTheMenuThroughARaceBackToTheBuilder) {
    auto drive = std::make_shared<PlayerRoad::Drive>();
    Tamsel::Racing::RunnerOptions options = PlayerRoad::RoadOptions(dataDir().string());
    options.frames = PlayerRoad::kFrameLimit;
    Tamsel::Racing::RunnerStep step = AppTesting::DriverStep(drive);
    std::vector<Tamsel::Racing::RunnerStep> steps;
    steps.push_back(std::move(step));
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, std::move(steps), summary, {}, false), 0) << summary;
    EXPECT_TRUE(PlayerRoad::Follows(drive->views, PlayerRoad::kRoad)) << ::testing::PrintToString(drive->views);
    EXPECT_EQ(drive->phase, PlayerRoad::Drive::Phase::Done);
    EXPECT_EQ(PlayerRoad::ResultLines(summary).size(), 7u) << "one player and five computer cars:\n" << summary;
    ASSERT_FALSE(drive->savedName.empty()) << "the raced track is the saved one";
    EXPECT_NE(summary.find("rallux: the last race on '" + drive->savedName + "', 6 racers"), std::string::npos)
        << "the summary names the track as the player saved it:\n"
        << summary;
    // The car selection seated the player's car and five computer cars of other models, none a monster
    // truck, and handed the podium's very car object to the race.
    EXPECT_NE(drive->podiumCarId, 0);
    EXPECT_EQ(drive->raceCarId, drive->podiumCarId) << "the race drives the car the podium showed";
    ASSERT_EQ(drive->seats.size(), 6u);
    using Tamsel::Racing::GameEnums;
    EXPECT_TRUE(drive->seats[0].second);
    std::set<GameEnums::eVehicleID> models{GameEnums::GetBaseVehicleId(drive->seats[0].first)};
    for (std::size_t i = 1; i < drive->seats.size(); ++i) {
        EXPECT_FALSE(drive->seats[i].second);
        EXPECT_FALSE(GameEnums::IsMonsterTruck(drive->seats[i].first));
        models.insert(GameEnums::GetBaseVehicleId(drive->seats[i].first));
    }
    EXPECT_EQ(models.size(), 6u) << "six models";

    EngineTesting::ExpectShippedRecording(PlayerRoad::ScriptOf(*drive), PlayerRoad::kScript,
                                          "RALLUX_WRITE_PLAYER_ROAD");
}

// The app replays the shipped script from a second launch: the same road,
// six racers, and pictures showing what each moment must show.
TEST_F(PlayerRoadTest, TheScriptReplaysTheRoadAndItsPicturesShowTheTrackTheCarsAndTheButtons) {
    const nlohmann::json moments = EngineTesting::ShippedMoments(PlayerRoad::kScript);
    ASSERT_TRUE(moments.is_object());
    Tamsel::Racing::RunnerOptions options = PlayerRoad::RoadOptions(dataDir().string());
    options.inputFile = (EngineTesting::SourceDir() / PlayerRoad::kScript).string();
    options.frames = moments.at("end").get<long>();
    for (const char* moment : {"builder", "carSelection", "raceStart", "midRace", "payoff", "end"})
        options.captures.push_back({moments.at(moment).get<long>(), std::string(moment).append(".png")});
    auto views = std::make_shared<std::vector<std::string>>();
    Tamsel::Racing::RunnerStep step;
    step.afterFrame = [views](long) {
        const std::string top = ScreenFingers::TopViewKey();
        if (!top.empty() && (views->empty() || views->back() != top)) views->push_back(top);
        return Tamsel::Racing::RunExitCode::Ok;
    };
    std::vector<Tamsel::Racing::RunnerStep> steps;
    steps.push_back(std::move(step));
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, std::move(steps), summary), 0) << summary;
    EXPECT_TRUE(PlayerRoad::Follows(*views, PlayerRoad::kRoad)) << ::testing::PrintToString(*views);
    EXPECT_EQ(PlayerRoad::ResultLines(summary).size(), 7u) << summary;
    EXPECT_NE(summary.find(" human "), std::string::npos) << "the player raced";

    using namespace PlayerRoad;
    struct Expect {
        const char* picture;
        bool (*colour)(Engine::Color32);
        int least;
        const char* what;
        bool aboveTray = false;
    };
    const std::vector<Expect> expects = {
        {"builder", Terrain, 5000, "the grid"},
        {"builder", Road, 100, "the pulled straights", true},
        {"builder", Text, 200, "the buttons' labels"},
        {"raceStart", Sky, 10000, "the sky over the track"},
        {"raceStart", CarBody, 200, "the cars on the grid"},
        {"midRace", Road, 1500, "the road ahead"},  // the pack of the seeded car selection spreads wider
        {"midRace", Terrain, 2000, "the ground beside it"},
        {"midRace", CarBody, 300, "the cars on their way"},
        {"payoff", Text, 60, "the payoff's buttons"},
        {"end", Terrain, 5000, "the grid of the reopened builder"},
        {"end", Road, 100, "the saved track's pieces on it", true},
    };
    // The car selection's podium, in the middle of the screen above the card list, shows player one's car
    // in its own colours.
    if (const auto selection = PlayerRoad::LoadPicture(dataDir() / "carSelection.png")) {
        const int x = PlayerRoad::kWidth / 2, y = PlayerRoad::kHeight / 2 + 8;
        EXPECT_GE(PlayerRoad::CountPixelsIn(*selection, CarBody, x - 30, x + 30, y - 25, y + 25), 40)
            << "the podium shows the tapped car";
    } else {
        ADD_FAILURE() << "no picture of the car selection";
    }
    for (const Expect& expect : expects) {
        const auto image = PlayerRoad::LoadPicture(dataDir() / (std::string(expect.picture) + ".png"));
        ASSERT_NE(image, nullptr) << expect.picture;
        EXPECT_GE(PlayerRoad::CountPixels(*image, expect.colour, expect.aboveTray), expect.least)
            << expect.picture << " shows " << expect.what;
    }
}
