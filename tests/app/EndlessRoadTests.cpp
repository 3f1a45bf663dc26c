// The endless run as a returning player plays it through `rallux` at 320 x
// 180 with seed 6 (a first launch has raced a track, so the main menu shows
// every button; the endless onboarding is still to do: see
// ForgetEndlessOnboarding) and the won car
// Quintrel (`--unlock Quintrel`): the main menu's challenge button, the
// challenge zone's endless button, the endless car selection (Quintrel's card
// tapped, then the race button), the run's first three onboarding popups
// answered with swipes and the gauge popup with a tap on its screen button,
// the countdown, the play with its lane changes (the autopilot gathers coins
// into a boost, then drives into obstacles until a head-on hit ends the run),
// the score screen, and what follows it: the red-wheel payoff with the wheels
// won, or the challenge zone.
//
// The driver below plays the fingers and records them;
// resources/Input/EndlessRun.json is that recording (with
// RALLUX_WRITE_ENDLESS_RUN=FILE the driver writes it again), which the app
// replays with --input in the second test and in the ctest rallux.EndlessRun.
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/challenge_zone/ChallengeZoneUIManager.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless_screens/EndlessRunnerOnboardingPopupView.h"
#include "game/endless_screens/EndlessRunnerOnboardingUIManager.h"
#include "game/endless_screens/EndlessRunnerScoreSequence.h"
#include "game/endless_screens/ScoreBar.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/ObstacleCollidedGameEvent.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "tests/app/DriverStep.h"
#include "tests/app/EndlessAutopilot.h"
#include "tests/app/LandingPagePass.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ShippedRecording.h"
#include "tests/support/TestPaths.h"

namespace EndlessRoad {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

constexpr const char* kScript = "resources/Input/EndlessRun.json";
constexpr GameEnums::eVehicleID kTapped = GameEnums::eVehicleID::Quintrel;
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr long kFrameLimit = 60 * 300;
constexpr long kAnswerAfter = 30;  // frames a popup shows before it is answered

bool ViewIdle(const char* key) {
    return ScreenFingers::TopViewKey() == key && ScreenFingers::FlowIdle() && ScreenFingers::TouchesHandled();
}

EndlessRunnerContext* Runner() { return GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>(); }

template <typename T>
T* TopViewAs() {
    FlowManager* flow = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance();
    return flow != nullptr ? dynamic_cast<T*>(flow->CurrentView()) : nullptr;
}

/// The card visual of that car on screen, or null.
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

EndlessRunnerOnboardingUIManager* Shown(const EndlessRunnerOnboardingPopupView& view) {
    for (EndlessRunnerOnboardingUIManager* manager :
         {view.m_SwipeLeftUIManager.get(), view.m_SwipeRightUIManager.get(), view.m_AvoidObstacleUIManager.get(),
          view.m_UIGaugeUIManager.get()})
        if (manager != nullptr && manager->gameObject()->activeSelf()) return manager;
    return nullptr;
}

/// A swipe across the middle of the screen, `dx` pixels sideways.
std::vector<Engine::TouchPoint> SwipeFingers(float dx) {
    const Engine::Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    return ScreenFingers::DragFingers(middle, middle + Engine::Vector2(dx, 0.0f), 6);
}

/// A quick swipe during play, `dx` pixels sideways: down, across, up.
std::vector<Engine::TouchPoint> QuickSwipeFingers(float dx) {
    const Engine::Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    const Engine::Vector2 to = middle + Engine::Vector2(dx, 0.0f);
    return {ScreenFingers::Finger(middle, Engine::TouchPhase::Began), ScreenFingers::Finger(to),
            ScreenFingers::Finger(to, Engine::TouchPhase::Ended)};
}

/// The frames the pictures are taken at, and where the score screen's marker stands then.
struct Moments {
    long popup = 0;         // the first onboarding popup shows its hand
    long score = 0;         // the score screen's marker has reached the run's score
    long end = 0;           // the red-wheel payoff is open
    float markerX = 0.0f;   // the marker's pixel column at `score`
    float barX = 0.0f;      // the pixel column of the bar the score lies past
    float nextBarX = 0.0f;  // the next bar's
};

/// The driver: plays the road, then watches what the run gives.
struct Drive {
    enum class Phase { Menu, Zone, Selection, Picked, Run, Score, Payoff, Done };
    Phase phase = Phase::Menu;
    long next = 0;
    bool landingPassed = false;
    ScreenFingers::FingerRecording recording;
    Moments moments;
    std::vector<std::string> steps;  // the popups answered, by their shown manager
    long popupFrame = 0;
    long tappedAt = 0;   // the frame the tap on the gauge popup's screen button ended
    long tapClosed = 0;  // the first frame after it without the popup on top
    const EndlessRunnerOnboardingUIManager* answered = nullptr;  // the popup step last answered
    GameEnums::eVehicleID raced = GameEnums::eVehicleID::NONE;
    // The run's figures at its game over, as the context holds them.
    long gameOverFrame = 0;
    float score = 0.0f;
    int wheels = 0;
    int coins = 0;
    std::vector<std::string> pieces;
    // What the play gave: the swipes, the boosts and close calls begun, the obstacles hit (by side).
    Autopilot pilot;
    int playSwipes = 0;
    int boosts = 0;
    int closeCalls = 0;
    bool wasBoosting = false;
    bool wasCloseCall = false;
    std::vector<GameEnums::eObstacleCollisionDirection> hits;
    bool hearsHits = false;
    std::vector<std::string> seen;  // the run's states and the views on top, as they changed
    bool onboardingSaved = false;
    int savedRecord = -1;
    long markerStill = 0;
    long scoreFrame = 0;  // the score screen's first frame
    float lastMarkerX = std::numeric_limits<float>::quiet_NaN();
    float lastBarX = std::numeric_limits<float>::quiet_NaN();

    void Swipe(long frame, float dx) { next = frame + recording.Play(frame, SwipeFingers(dx)) + 2; }

    void Watch(long frame) {
        if (tappedAt != 0 && tapClosed == 0 && TopViewAs<EndlessRunnerOnboardingPopupView>() == nullptr)
            tapClosed = frame;
        std::string now = ScreenFingers::TopViewKey();
        if (const EndlessRunnerContext* run = Runner(); run != nullptr && run->CurrentState() != nullptr)
            now += "/" + run->CurrentState()->StateID();
        if (seen.empty() || seen.back().substr(seen.back().find(' ') + 1) != now)
            seen.push_back(std::to_string(frame) + " " + now);
    }

    std::string Seen() const {
        std::string text;
        for (const std::string& entry : seen) text += entry + "\n";
        return text;
    }

    void OnObstacleHit(ObstacleCollidedGameEvent& hit) { hits.push_back(hit.m_CollisionDirection); }

    void HearHits(bool hear) {
        if (hear == hearsHits) return;
        hearsHits = hear;
        if (hear)
            Utilities::GameEventDispatcher::AddEventHandler<ObstacleCollidedGameEvent>({this, &Drive::OnObstacleHit});
        else
            Utilities::GameEventDispatcher::RemoveEventHandler<ObstacleCollidedGameEvent>(
                {this, &Drive::OnObstacleHit});
    }

    /// The boosts and close calls as they begin, until the game over.
    void WatchPlay(const EndlessRunnerContext& run) {
        if (gameOverFrame != 0) return;
        const bool boosting = run.IsBoosting();
        const EndlessRunnerPlayState* play = run.m_PlayState.get();
        const bool closeCall = play != nullptr && play->PlayerState() == eEndlessRunnerPlayerState::CLOSE_CALL;
        boosts += boosting && !wasBoosting ? 1 : 0;
        closeCalls += closeCall && !wasCloseCall ? 1 : 0;
        wasBoosting = boosting;
        wasCloseCall = closeCall;
    }

    RunExitCode AfterFrame(long frame) {
        Watch(frame);
        if (EndlessRunnerContext* run = Runner(); run != nullptr && run->IsInState(eEndlessRunnerModeID::PLAY)) {
            HearHits(true);
            WatchPlay(*run);
        }
        if (EndlessRunnerContext* run = Runner(); run != nullptr && run->CurrentState() != nullptr &&
                                                  run->CurrentState()->StateID() == eEndlessRunnerModeID::GAME_OVER &&
                                                  gameOverFrame == 0) {
            gameOverFrame = frame;
            score = run->RawScore();
            wheels = run->NumberOfRedWheelsWon();
            coins = run->CoinsCollected();
            pieces = run->m_TrackSpawner ? run->m_TrackSpawner->LaidPieceIds() : std::vector<std::string>();
        }
        if (frame < next) return RunExitCode::Ok;
        switch (phase) {
            case Phase::Menu: {
                if (Engine::Transform* play = landingPassed ? nullptr : AppTesting::LandingPagePlayButton()) {
                    landingPassed = true;
                    next = frame + recording.Tap(frame, play) + 10;
                    return RunExitCode::Ok;
                }
                auto* menu = TopViewAs<RXMainMenuView>();
                const RXMainMenuContext* context = menu != nullptr ? menu->Context() : nullptr;
                const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
                if (!ViewIdle("RX_MAIN_MENU") || state == nullptr || state->StateID() != "IDLE") return RunExitCode::Ok;
                const auto* data =
                    context->GetRXUIManager()->GetUIButtonData(MainMenu::eMainMenuUIButtonType::PUZZLE_MODE);
                if (data == nullptr || data->m_UIButton.get() == nullptr) return RunExitCode::Ok;
                next = frame + recording.Tap(frame, data->m_UIButton->transform()) + 10;
                phase = Phase::Zone;
                return RunExitCode::Ok;
            }
            case Phase::Zone: {
                const auto* zone = Engine::FindObjectOfType<ChallengeZoneUIManager>();
                if (!ViewIdle("CHALLENGE_ZONE") || zone == nullptr || zone->m_EndlessRunnerButton.get() == nullptr)
                    return RunExitCode::Ok;
                next = frame + 30;  // the zone's cards settle
                if (zone->m_EndlessRunnerButton->gameObject()->activeInHierarchy()) {
                    next = frame + recording.Tap(frame, zone->m_EndlessRunnerButton->transform()) + 10;
                    phase = Phase::Selection;
                }
                return RunExitCode::Ok;
            }
            case Phase::Selection: {
                auto* screen = TopViewAs<CarSelectionView>();
                const CarSelectionUIManager* ui = screen != nullptr ? screen->PlayerUIManager(0) : nullptr;
                if (!ViewIdle("ENDLESS_RUNNER_CAR_SELECTION_SCENE") || ui == nullptr ||
                    ui->LoadedVehicleGridObject() == nullptr)
                    return RunExitCode::Ok;
                const Engine::Transform* card = CardOf(kTapped);
                if (card == nullptr) return RunExitCode::Ok;
                next = frame + recording.Tap(frame, card) + 10;
                phase = Phase::Picked;
                return RunExitCode::Ok;
            }
            case Phase::Picked: {
                auto* screen = TopViewAs<CarSelectionView>();
                const CarSelectionUIManager* ui = screen != nullptr ? screen->PlayerUIManager(0) : nullptr;
                if (screen == nullptr || ui == nullptr || ui->LoadedVehicleGridObject() == nullptr ||
                    ui->LoadedVehicleDefinition()->VehicleID() != kTapped)
                    return RunExitCode::Ok;
                raced = kTapped;
                next = frame + recording.Tap(frame, screen->transform()->Find("RaceButton")) + 10;
                phase = Phase::Run;
                return RunExitCode::Ok;
            }
            case Phase::Run: {
                EndlessRunnerContext* run = Runner();
                const MachineState* state = run != nullptr ? run->CurrentState() : nullptr;
                if (state == nullptr) return RunExitCode::Ok;
                if (auto* popup = TopViewAs<EndlessRunnerOnboardingPopupView>();
                    popup != nullptr && ScreenFingers::FlowIdle()) {
                    EndlessRunnerOnboardingUIManager* manager = Shown(*popup);
                    if (manager == nullptr || manager->IsClosingPopup() || manager == answered) return RunExitCode::Ok;
                    if (popupFrame == 0) popupFrame = frame;
                    if (steps.empty() && moments.popup == 0) moments.popup = frame + kAnswerAfter / 2;
                    if (frame < popupFrame + kAnswerAfter) return RunExitCode::Ok;
                    steps.push_back(manager->gameObject()->name());
                    answered = manager;
                    popupFrame = 0;
                    if (manager->SwipeDirectionCheck() == eSwipeDirections::RIGHT)
                        Swipe(frame, 60.0f);
                    else if (popup->m_SwipeDetectionCollider && popup->m_SwipeDetectionCollider->enabled())
                        Swipe(frame, -60.0f);
                    else if (manager->m_ScreenButton) {  // the gauge popup awaits a tap
                        const long fingers = recording.Tap(frame, manager->m_ScreenButton->transform());
                        tappedAt = frame + fingers;
                        next = tappedAt + 2;
                    }
                    return RunExitCode::Ok;
                }
                if (run->IsInState(eEndlessRunnerModeID::PLAY) && ScreenFingers::FlowIdle())
                    if (const int side = pilot.Decide(*run); side != 0) {
                        next = frame + recording.Play(frame, QuickSwipeFingers(40.0f * side)) + 1;
                        ++playSwipes;
                        return RunExitCode::Ok;
                    }
                if (ScreenFingers::TopViewKey() == "ENDLESS_RUNNER_SCORE") {
                    onboardingSaved = Tamsel::Saving::SaveManager::Instance()->Load(
                        EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, false);
                    phase = Phase::Score;
                }
                return RunExitCode::Ok;
            }
            case Phase::Score: {
                if (ScreenFingers::TopViewKey() != "ENDLESS_RUNNER_SCORE") {
                    phase = Phase::Payoff;
                    return RunExitCode::Ok;
                }
                const auto* sequence = Engine::FindObjectOfType<EndlessRunnerScoreSequence>();
                const Engine::Camera* gui = ScreenFingers::GuiCamera();
                if (moments.score != 0 || sequence == nullptr || gui == nullptr || !sequence->m_PlayerPosition)
                    return RunExitCode::Ok;
                const float x = ScreenFingers::PixelOf(gui, sequence->m_PlayerPosition->position()).x;
                const int bar = sequence->ScoreBarIndexForScore(static_cast<float>(sequence->RunScore()));
                const auto& bars = sequence->ScoreBars();
                if (bar + 1 >= static_cast<int>(bars.size()) || !bars[bar] || !bars[bar + 1]) return RunExitCode::Ok;
                // A long run's score track scrolls under the marker: both stand still before the picture.
                const float barAt = ScreenFingers::PixelOf(gui, bars[bar]->transform()->position()).x;
                markerStill = x == lastMarkerX && barAt == lastBarX ? markerStill + 1 : 0;
                lastMarkerX = x;
                lastBarX = barAt;
                if (scoreFrame == 0) scoreFrame = frame;
                const long settle = static_cast<long>(EndlessRunnerScoreSequence::FIRST_PART_TIME * 60.0f) + 10;
                if (markerStill < 5 || frame < scoreFrame + settle) return RunExitCode::Ok;
                moments.score = frame + 1;
                moments.markerX = x;
                moments.barX = ScreenFingers::PixelOf(gui, bars[bar]->transform()->position()).x;
                moments.nextBarX = ScreenFingers::PixelOf(gui, bars[bar + 1]->transform()->position()).x;
                savedRecord =
                    Tamsel::Saving::SaveManager::Instance()->Load(EndlessRunnerScoreSequence::NEW_RECORD_SAVE_KEY, -1);
                return RunExitCode::Ok;
            }
            case Phase::Payoff:
                if (ScreenFingers::TopViewKey() != "ENDLESS_RUNNER_PAYOFF_SCENE" &&
                    ScreenFingers::TopViewKey() != "CHALLENGE_ZONE")
                    return RunExitCode::Ok;
                if (!ScreenFingers::FlowIdle()) return RunExitCode::Ok;
                moments.end = frame;
                phase = Phase::Done;
                HearHits(false);
                Engine::Application::Quit();
                return RunExitCode::Ok;
            case Phase::Done:
                return RunExitCode::Ok;
        }
        return RunExitCode::Ok;
    }
};

/// The first launch's onboarding skip leaves the endless runner's own
/// onboarding to do; its mark is taken out of the preferences all the same,
/// so that this road never starts past the onboarding it drives.
void ForgetEndlessOnboarding(const std::filesystem::path& dataDir) {
    const auto file = dataDir / "prefs.json";
    const auto text = Engine::FileUtil::ReadAll(file);
    ASSERT_TRUE(text.has_value()) << file;
    nlohmann::json prefs = nlohmann::json::parse(*text);
    prefs["values"].erase("ENDLESS_RUNNER_FTUX_COMPLETE");
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(file, prefs.dump(1) + "\n"));
}

RunnerOptions Options(const std::filesystem::path& dataDir) {
    RunnerOptions options;
    options.dataDir = dataDir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.seed = 6;
    options.unlockCars = {std::string(Engine::EnumName(kTapped))};
    options.logLevel = std::getenv("ENDLESS_APP_LOG") != nullptr ? "log" : "warning";
    return options;
}

nlohmann::json ScriptOf(const Drive& drive) {
    nlohmann::json script = Engine::ScriptedInputSource::ToJson(drive.recording.frames, false);
    script["screen"] = {kWidth, kHeight};  // the points replay at the same share of any screen
    const Moments& m = drive.moments;
    script["moments"] = {{"popup", m.popup},     {"score", m.score}, {"end", m.end},
                         {"markerX", m.markerX}, {"barX", m.barX},   {"nextBarX", m.nextBarX}};
    return script;
}

/// The summary's endless lines.
std::string EndlessLines(const std::string& summary) {
    std::istringstream lines(summary);
    std::string line, found;
    bool inRun = false;
    while (std::getline(lines, line)) {
        if (line.rfind("rallux: the last endless run: ", 0) == 0)
            inRun = true, found.clear();
        else if (line.rfind("rallux:   ", 0) != 0)
            inRun = false;
        if (inRun) found += line + "\n";
    }
    return found;
}

class EndlessRoadTest : public EngineTesting::EngineTest {};

}  // namespace EndlessRoad

using EndlessRoad::EndlessRoadTest;

// The driver plays the road; the run answers its popups, ends on a hit, saves
// the onboarding and the record, and the shipped script is the road's recording.
TEST_F(EndlessRoadTest, FromTheMainMenuThroughTheEndlessCarSelectionARunWithItsOnboardingEndsOnThePayoff) {
    using namespace EndlessRoad;
    auto drive = std::make_shared<Drive>();
    RunnerOptions options = Options(dataDir());
    options.frames = kFrameLimit;
    RunnerStep step = AppTesting::DriverStep(drive);
    std::string summary;
    const auto forget = [this] { EndlessRoad::ForgetEndlessOnboarding(dataDir()); };
    ASSERT_EQ(AppTesting::SecondLaunch(options, {step}, summary, forget, false), 0) << summary;
    ASSERT_EQ(drive->phase, Drive::Phase::Done) << drive->Seen() << EndlessLines(summary);
    EXPECT_EQ(drive->steps, (std::vector<std::string>{"SwipeLeft", "SwipeRight", "AvoidObstacle", "UIGauge"}));
    EXPECT_TRUE(drive->onboardingSaved) << "ENDLESS_RUNNER_FTUX_COMPLETE once the onboarding is done";
    ASSERT_NE(drive->tappedAt, 0);
    EXPECT_LE(drive->tapClosed - drive->tappedAt, 3) << "the tap closes the gauge popup\n" << drive->Seen();
    ASSERT_NE(drive->gameOverFrame, 0);
    EXPECT_EQ(drive->savedRecord, static_cast<int>(drive->score)) << "a first run's score is the record";
    EXPECT_GT(drive->pieces.size(), 10u);

    // The play: lane changes gather the coins into a boost, and an obstacle met head-on ends the run.
    EXPECT_GT(drive->playSwipes, 0);
    EXPECT_GE(drive->coins, 10) << "the meter's ten coins";
    EXPECT_GE(drive->boosts, 1);
    EXPECT_GE(drive->closeCalls, 1) << "an obstacle met side-on once the boost is spent";
    ASSERT_FALSE(drive->hits.empty());
    EXPECT_EQ(drive->hits.back(), GameEnums::eObstacleCollisionDirection::FRONT) << "the last hit is head-on";

    // The summary's figures are the context's at the game over.
    std::ostringstream expected;
    expected.precision(std::numeric_limits<float>::max_digits10);
    expected << "rallux: the last endless run: game over in frame " << drive->gameOverFrame << ", score "
             << drive->score << ", " << drive->wheels << " red wheels, " << drive->coins << " coins, " << drive->boosts
             << " boosts, " << drive->closeCalls << " close calls\n"
             << "rallux:   " << drive->pieces.size() << " pieces laid:";
    for (const std::string& id : drive->pieces) expected << " " << id;
    expected << "\n";
    EXPECT_EQ(EndlessLines(summary), expected.str());
    const std::string end = drive->wheels > 0 ? "ENDLESS_RUNNER_PAYOFF_SCENE" : "CHALLENGE_ZONE";
    EXPECT_NE(summary.find("rallux: view '" + end + "' is open"), std::string::npos) << summary;

    EngineTesting::ExpectShippedRecording(ScriptOf(*drive), kScript, "RALLUX_WRITE_ENDLESS_RUN");
}

// The app replays the shipped script: the run ends where the driver's did,
// the first popup's capture shows its hand and the score screen's shows the
// marker (the car) at the bar of the run's score.
TEST_F(EndlessRoadTest, TheShippedScriptReplaysTheRunAndItsPicturesShowTheHandAndTheMarkerAtTheScore) {
    using namespace EndlessRoad;
    const nlohmann::json moments = EngineTesting::ShippedMoments(kScript);
    ASSERT_TRUE(moments.is_object());
    RunnerOptions options = Options(dataDir());
    options.inputFile = (EngineTesting::SourceDir() / kScript).string();
    options.frames = moments.at("end").get<long>();
    options.captures.push_back({moments.at("popup").get<long>(), "popup.png"});
    options.captures.push_back({moments.at("score").get<long>(), "score.png"});
    std::string summary;
    const auto forget = [this] { EndlessRoad::ForgetEndlessOnboarding(dataDir()); };
    ASSERT_EQ(AppTesting::SecondLaunch(options, {}, summary, forget), 0) << summary;
    const std::string endless = EndlessLines(summary);
    ASSERT_NE(endless, "") << summary;
    // With a red wheel won the run ends on the red-wheel payoff, else in the challenge zone.
    const bool wheels = endless.find(", 0 red wheels,") == std::string::npos;
    const std::string end = wheels ? "ENDLESS_RUNNER_PAYOFF_SCENE" : "CHALLENGE_ZONE";
    EXPECT_NE(summary.find("rallux: view '" + end + "' is open"), std::string::npos) << summary;

    const PictureTesting::Picture popup = PictureTesting::LoadPicture(dataDir() / "popup.png", kWidth, kHeight);
    ASSERT_FALSE(popup.empty());
    int hand = 0;  // the hand's skin colour (250, 204, 166)
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Engine::Color32 c = popup.At(x, y);
            hand += c.r > 235 && c.g > 185 && c.g < 225 && c.b > 145 && c.b < 185;
        }
    EXPECT_GT(hand, 10) << "the first popup shows its hand hint";

    // The marker is the orange car (242, 115, 26) on the score track.
    const PictureTesting::Picture score = PictureTesting::LoadPicture(dataDir() / "score.png", kWidth, kHeight);
    ASSERT_FALSE(score.empty());
    double sum = 0.0;
    int marker = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Engine::Color32 c = score.At(x, y);
            if (c.r > 220 && c.g > 90 && c.g < 140 && c.b < 60) sum += x, ++marker;
        }
    ASSERT_GT(marker, 10) << "the score screen shows its marker";
    const float at = static_cast<float>(sum / marker);
    const float markerX = moments.at("markerX").get<float>();
    EXPECT_NEAR(at, markerX, 4.0f) << "the marker stands where the score puts it";
    const float barX = moments.at("barX").get<float>();
    const float nextBarX = moments.at("nextBarX").get<float>();
    EXPECT_GE(at, barX - 2.0f) << "past the bar the score lies past";
    EXPECT_LE(at, nextBarX + 2.0f) << "and before the next";
}
