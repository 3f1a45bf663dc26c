// A race chosen through car selection, as `rallux` boots it at 320 x 180
// with a shipped world track selected (`--stage <track> --scene
// CAR_SELECTION`, the onboarding completed) by a player who has won a
// second car (`--unlock Quintrel`): the screen opens on the tutorial car, a
// finger taps the other car's card, and once that car stands on the podium
// the race button; then frames only, through the race to its payoff.
//
// The driver below taps the card and the button by name (their paths in
// the scene, resolved where the screen shows them) and records the taps so;
// tests/app/scripts/CarSelectionRace.json
// is that recording (with RALLUX_WRITE_CAR_SELECTION_RACE=FILE the driver
// writes it again), which the app replays with --input in the second test
// and in the ctest rallux.CarSelectionRace.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/grid/GridObject.h"
#include "game/stage/status/GameStatus.h"
#include "tests/app/DriverStep.h"
#include "tests/app/NamedTaps.h"
#include "tests/app/RaceSeats.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ShippedRecording.h"
#include "tests/support/TestPaths.h"

namespace CarSelectionRace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

constexpr const char* kScript = "tests/app/scripts/CarSelectionRace.json";
constexpr const char* kTrack = "BASIC_Tiny_Square_2a543a1b-4670-5f94-89c5-1f28f1fd3de6";
constexpr const char* kTrackId = "2a543a1b-4670-5f94-89c5-1f28f1fd3de6";
constexpr GameEnums::eVehicleID kTapped = GameEnums::eVehicleID::Quintrel;
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr long kFrameLimit = 60 * 240;

RunnerOptions Options(const std::filesystem::path& dataDir) {
    RunnerOptions options;
    options.dataDir = dataDir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.seed = 7;
    options.stage = kTrack;
    options.viaCarSelection = true;
    options.unlockCars = {std::string(Engine::EnumName(kTapped))};  // won before: a second car to choose
    return options;
}

CarSelectionView* Screen() {
    FlowManager* flow = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance();
    return flow != nullptr ? dynamic_cast<CarSelectionView*>(flow->CurrentView()) : nullptr;
}

bool ViewIdle(const char* key) {
    return ScreenFingers::TopViewKey() == key && ScreenFingers::FlowIdle() && ScreenFingers::TouchesHandled();
}

/// The card visual showing that car, on screen, or null.
const Engine::Transform* CardOf(GameEnums::eVehicleID id) {
    const Engine::Camera* gui = ScreenFingers::GuiCamera();
    if (gui == nullptr) return nullptr;
    for (const CarCardVisual* visual : Engine::FindObjectsOfType<CarCardVisual>())
        if (const CarCardInfo* card = visual->GetCarCardInfo();
            card != nullptr && card->VehicleDefinition() && card->VehicleDefinition()->VehicleID() == id)
            if (ScreenFingers::OnScreen(ScreenFingers::PixelOf(gui, visual->transform()->position()), kWidth, kHeight))
                return visual->transform();
    return nullptr;
}

/// A car's body on the podium: the red of its paint (the placeholder cars share their paint).
bool CarBody(Engine::Color32 c) { return c.r > 190 && c.g < 80 && c.b < 80; }

/// The frames the pictures are taken at.
struct Moments {
    long selection = 0;  // the tapped car on player one's podium, at the race press
    long end = 0;        // the payoff open
};

/// The driver: taps the card, then the race button, and watches the race.
struct Drive {
    enum class Phase { Opening, Tap, Loaded, RaceScene, Payoff, Done };
    Phase phase = Phase::Opening;
    long next = 0;
    ScreenFingers::FingerRecording recording;
    Moments moments;
    GameEnums::eVehicleID openedOn = GameEnums::eVehicleID::NONE;  // the car the screen opened on
    int podiumCarId = 0;
    int raceCarId = 0;
    std::vector<std::pair<GameEnums::eVehicleID, bool>> seats;  // at the race's open, seats 1 to 6
    std::string stageId;                                        // the selected stage, at the race's open

    RunExitCode AfterFrame(long frame) {
        if (frame < next) return RunExitCode::Ok;
        CarSelectionView* screen = Screen();
        const CarSelectionUIManager* ui = screen != nullptr ? screen->PlayerUIManager(0) : nullptr;
        switch (phase) {
            case Phase::Opening:
                if (!ViewIdle("CAR_SELECTION") || ui == nullptr || ui->LoadedVehicleGridObject() == nullptr)
                    return RunExitCode::Ok;
                openedOn = ui->LoadedVehicleDefinition()->VehicleID();
                next = frame + 30;  // the list settles on its card
                phase = Phase::Tap;
                return RunExitCode::Ok;
            case Phase::Tap:
                if (const Engine::Transform* card = CardOf(kTapped)) {
                    next = frame + AppTesting::TapByName(recording, frame, card) + 10;
                    phase = Phase::Loaded;
                }
                return RunExitCode::Ok;
            case Phase::Loaded: {
                const GridObject* car = ui != nullptr ? ui->LoadedVehicleGridObject() : nullptr;
                if (car == nullptr || ui->LoadedVehicleDefinition()->VehicleID() != kTapped) return RunExitCode::Ok;
                podiumCarId = car->gameObject()->GetInstanceID();
                moments.selection = frame + 5;
                next = moments.selection + 1;
                phase = Phase::RaceScene;
                return RunExitCode::Ok;
            }
            case Phase::RaceScene:
                if (ScreenFingers::TopViewKey() == "CAR_SELECTION") {
                    if (screen != nullptr && screen->RacesLaunched() == 0)
                        next = frame +
                               AppTesting::TapByName(recording, frame, screen->transform()->Find("RaceButton")) + 30;
                    return RunExitCode::Ok;
                }
                if (!ViewIdle("GAME_SCENE")) return RunExitCode::Ok;
                raceCarId = AppTesting::PlayerOneRaceCarId();
                seats = AppTesting::RaceSeats();
                stageId = GameStatus::Instance()->SelectedStageId();
                phase = Phase::Payoff;
                return RunExitCode::Ok;
            case Phase::Payoff:
                if (!ViewIdle("RACE_PAYOFF_SCENE")) return RunExitCode::Ok;
                moments.end = frame;
                phase = Phase::Done;
                Engine::Application::Quit();
                return RunExitCode::Ok;
            case Phase::Done:
                return RunExitCode::Ok;
        }
        return RunExitCode::Ok;
    }
};

nlohmann::json ScriptOf(const Drive& drive) {
    nlohmann::json script = Engine::ScriptedInputSource::ToJson(drive.recording.frames, false);
    script["moments"] = {{"selection", drive.moments.selection}, {"end", drive.moments.end}};
    return script;
}

class CarSelectionRaceTest : public EngineTesting::EngineTest {};

}  // namespace CarSelectionRace

using CarSelectionRace::CarSelectionRaceTest;

// The driver plays the road; the race drives the tapped car and its very
// object, and the shipped script is the road's recording.
TEST_F(CarSelectionRaceTest, ATappedCardsCarIsTheOneThatRacesAgainstFiveOtherModelsToThePayoff) {
    using namespace CarSelectionRace;
    auto drive = std::make_shared<Drive>();
    RunnerOptions options = Options(dataDir());
    options.frames = kFrameLimit;
    RunnerStep step = AppTesting::DriverStep(drive);
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    runner.AddStep(std::move(step));
    ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    const std::string summary = out.str() + log.str();
    ASSERT_EQ(drive->phase, Drive::Phase::Done) << summary;
    EXPECT_NE(drive->openedOn, kTapped) << "the tap chose another car than the one the screen opened on";

    EXPECT_EQ(drive->stageId, kTrackId) << "the race runs on the shipped track";
    EXPECT_NE(drive->podiumCarId, 0);
    EXPECT_EQ(drive->raceCarId, drive->podiumCarId) << "the race drives the car object the podium showed";
    ASSERT_EQ(drive->seats.size(), 6u) << summary;
    EXPECT_EQ(drive->seats[0], std::make_pair(kTapped, true));
    std::set<GameEnums::eVehicleID> models{GameEnums::GetBaseVehicleId(kTapped)};
    for (std::size_t i = 1; i < drive->seats.size(); ++i) {
        EXPECT_FALSE(drive->seats[i].second);
        EXPECT_FALSE(GameEnums::IsMonsterTruck(drive->seats[i].first));
        models.insert(GameEnums::GetBaseVehicleId(drive->seats[i].first));
    }
    EXPECT_EQ(models.size(), 6u) << "six models";
    EXPECT_NE(summary.find("rallux: the last race on '" + std::string(kTrackId) + "', 6 racers"), std::string::npos)
        << summary;

    EngineTesting::ExpectShippedRecording(ScriptOf(*drive), kScript, "RALLUX_WRITE_CAR_SELECTION_RACE");
}

// The app replays the shipped script: the race reaches its payoff with the
// tapped car, and the capture at the race press shows that car on player
// one's podium.
TEST_F(CarSelectionRaceTest, TheScriptReplaysTheRaceAndThePodiumShowsTheTappedCar) {
    using namespace CarSelectionRace;
    const nlohmann::json moments = EngineTesting::ShippedMoments(kScript);
    ASSERT_TRUE(moments.is_object());
    RunnerOptions options = Options(dataDir());
    options.inputFile = (EngineTesting::SourceDir() / kScript).string();
    options.frames = moments.at("end").get<long>();
    options.captures.push_back({moments.at("selection").get<long>(), "selection.png"});
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    const std::string summary = out.str();
    EXPECT_NE(summary.find("rallux: view 'RACE_PAYOFF_SCENE' is open"), std::string::npos) << summary;
    EXPECT_NE(summary.find(std::string(Engine::EnumName(kTapped)) + " human"), std::string::npos) << summary;

    // The podium stands in the middle of the screen above the card list.
    const PictureTesting::Picture picture = PictureTesting::LoadPicture(dataDir() / "selection.png", kWidth, kHeight);
    ASSERT_FALSE(picture.empty());
    int body = 0;
    for (int y = kHeight / 2 - 17; y <= kHeight / 2 + 33; ++y)
        for (int x = kWidth / 2 - 30; x <= kWidth / 2 + 30; ++x) body += CarSelectionRace::CarBody(picture.At(x, y));
    EXPECT_GE(body, 40) << "the podium shows the tapped car";
}
